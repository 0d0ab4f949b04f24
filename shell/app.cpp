#include "shell/app.h"

namespace pellorim {

App::App(engine::Engine& engine, engine::Storage& storage, engine::Audio& audio,
         engine::Services& services, engine::CharsetRegistry& charsets, ServiceSettings settings)
    : engine(engine), storage(storage), audio(audio), services(services), charsets(charsets),
      console(engine.console()),
      settings(std::move(settings)), sound(session, storage) {}

engine::Group& App::root() {
    if (!root_) root_ = engine.stage.newGroup(engine.stage.root());
    return *root_;
}

void App::logEvent(const std::string& name) {
    if (services.analytics) services.analytics->logEvent(name);
}

std::shared_ptr<engine::ImageRect> App::newObject(engine::Group& group, const std::string& file,
                                                  float width, float height, float cx, float cy) {
    return engine.stage.newImage(group, file, width, height, cx, cy);
}

std::shared_ptr<engine::Text> App::newRetinaText(engine::Group& group, const std::string& text, float x,
                                                 float y, const std::string& font, float size,
                                                 engine::TextAlign align, engine::Color color) {
    return engine.stage.newText(group, text, x, y, font, size, align, color);
}

}  // namespace pellorim
