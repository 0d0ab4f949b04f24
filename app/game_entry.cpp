#include "app/game_entry.h"

#include <SDL.h>

#include "engine/audio/headless_audio.h"
#include "menus/register_menus.h"
#include "quiz/register_quiz.h"
#include "records/register_records.h"
#include "shell/local_service_setup.h"
#include "shell/register_shell.h"

namespace {

bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void registerScenes(pellorim::App& app) {
    pellorim::registerShellScenes(app);
    pellorim::registerMenuScenes(app);
    pellorim::registerQuizScenes(app);
    pellorim::registerRecordsScenes(app);
}

}  // namespace

std::unique_ptr<pellorim::GameHost> startGame(engine::Engine& engine, const GameOptions& options) {
    auto audio = options.openAudio ? options.openAudio() : nullptr;
    if (!audio) audio = std::make_unique<engine::HeadlessAudio>(options.resources, engine.console(), engine.now());
    auto host = std::make_unique<pellorim::GameHost>(
        engine, options.documents, options.resources, std::move(audio),
        [](engine::Engine& e, const engine::Storage& storage, const pellorim::ServiceSettings& settings) {
            return pellorim::makeGameServices(e, storage, settings, openInBrowser);
        });
    host->start(registerScenes);
    return host;
}
