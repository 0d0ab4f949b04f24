#include "shell/game_host.h"

#include "shell/startup.h"

namespace pellorim {

GameHost::GameHost(engine::Engine& engine, std::filesystem::path documents, std::filesystem::path resources,
                   std::unique_ptr<engine::Audio> audio, const ServicesFactory& makeServices)
    : engine_(engine), storage_(std::move(documents), std::move(resources), engine.console()),
      audio_(std::move(audio)), descriptors_(storage_.folder(engine::Folder::Resources)),
      charsets_(descriptors_, engine.console()) {
    auto settings = ServiceSettings::load(storage_, engine.console());
    if (makeServices) services_ = makeServices(engine, storage_, settings);
    app_ = std::make_unique<App>(engine.link(), storage_, *audio_, services_, charsets_, std::move(settings));
    engine.addClockHook([audio = audio_.get()](double now) { audio->update(now); });
}

GameHost::~GameHost() {
    // The scenes go first: they hold on to the app, the services and the sounds.
    engine_.scenes.shutdown();
    engine_.clearClockHooks();
}

void GameHost::start(const std::function<void(App&)>& registerScenes, const std::function<void(App&)>& startup) {
    if (registerScenes) registerScenes(*app_);
    if (startup) startup(*app_);
    else runStartup(*app_);
}

}  // namespace pellorim
