#include "shell/app.h"

namespace pellorim {

App::App(engine::EngineLink engine, engine::Storage& storage, engine::Audio& audio,
         engine::Services& services, engine::CharsetRegistry& charsets, ServiceSettings settings)
    : storage(storage), audio(audio), services(services), charsets(charsets), console(engine.facilities.console),
      settings(std::move(settings)), sound(session, storage), engine_(std::move(engine)),
      stage_(engine_.facilities.stage), platform_(engine_.facilities.platform), appKit_(makeOwnerKit()) {}

App::~App() = default;

engine::Group& App::root() {
    if (!root_) root_ = stage_.newGroup(stage_.root());
    return *root_;
}

std::unique_ptr<engine::SceneKit> App::makeOwnerKit() {
    return std::make_unique<engine::SceneKit>(engine_.facilities);
}

void App::registerScene(const std::string& name, SceneFactory factory) {
    engine_.scenes.registerScene(name, std::move(factory));
}

bool App::isSceneRegistered(const std::string& name) const { return engine_.scenes.isRegistered(name); }

void App::startScenes(const std::string& first) {
    root().insert(engine_.scenes.view());
    engine_.scenes.gotoScene(first);
}

void App::setIdleTimer(bool on) {
    if (engine_.setIdleTimer) engine_.setIdleTimer(on);
}

void App::logEvent(const std::string& name) {
    if (services.analytics) services.analytics->logEvent(name);
}

std::shared_ptr<engine::ImageRect> App::newObject(engine::Group& group, const std::string& file,
                                                  float width, float height, float cx, float cy) {
    return stage_.newImage(group, file, width, height, cx, cy);
}

std::shared_ptr<engine::Text> App::newRetinaText(engine::Group& group, const std::string& text, float x,
                                                 float y, const std::string& font, float size,
                                                 engine::TextAlign align, engine::Color color) {
    return stage_.newText(group, text, x, y, font, size, align, color);
}

}  // namespace pellorim
