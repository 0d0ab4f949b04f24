// The quiz round's cost. The question draw alone, then the whole build of a question
// (draw, decoys, texts, layout, scene objects) in the game, on the shipped taglines and on
// generated tables of 10,000 and 100,000 taglines, each on a documents copy in the
// write-ahead log; and one frame of a question whose clock and points run, updated and
// drawn at twice the content size on SDL's software and accelerated renderers. Run it under
// Xvfb for the window figures (xvfb-run -a -s "-screen 0 1280x1024x24" build/benchmarks/bench_round).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "benchmarks/quiet_console.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/engine.h"
#include "engine/sdl/display_renderer.h"
#include "engine/sdl/ttf_font_metrics.h"
#include "engine/sqlite/database.h"
#include "menus/register_menus.h"
#include "quiz/question_draw.h"
#include "quiz/question_scene.h"
#include "quiz/register_quiz.h"
#include "shell/game_host.h"

namespace {

namespace fs = std::filesystem;

// Generated tables are kept in the build tree and made only once.
fs::path benchFolder() {
    const fs::path dir(PELLORIM_BENCH_DATA);
    fs::create_directories(dir);
    return dir;
}

// A table shaped like the shipped one: 16 genres, movies of one to three taglines, titles
// and taglines of the shipped lengths.
fs::path generatedTaglines(int taglines) {
    const fs::path path = benchFolder() / ("taglines_" + std::to_string(taglines) + ".sqlite");
    if (fs::exists(path)) return path;
    engine::Console console;
    auto db = engine::Database::open(path, console, {.access = engine::DatabaseOptions::Access::ReadWriteCreate});
    db->exec("CREATE TABLE taglines (Tag_ID INTEGER PRIMARY KEY, Movie_ID INTEGER NOT NULL, Title TEXT NOT NULL, "
             "Tagline TEXT NOT NULL, Category INTEGER NOT NULL, Played TEXT NOT NULL DEFAULT '0')");
    db->exec("BEGIN");
    auto insert = db->prepare("INSERT INTO taglines VALUES (?1, ?2, ?3, ?4, ?5, '0')");
    int movie = 0;
    for (int tag = 1; tag <= taglines; ++tag) {
        if (tag % 3 != 2) ++movie;  // two taglines for every movie, give or take
        insert.reset();
        insert.bind(1, tag);
        insert.bind(2, movie);
        insert.bind(3, "Generated Movie " + std::to_string(movie));
        insert.bind(4, "A tagline of about forty-three characters " + std::to_string(tag));
        insert.bind(5, movie % 16 + 1);
        insert.run();
    }
    db->exec("COMMIT");
    return path;
}

fs::path shippedTaglines() { return fs::path(PELLORIM_RESOURCES) / "taglines.sqlite"; }

/// A copy to play on, fresh for each benchmark.
fs::path playCopy(const fs::path& source, const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path copy = folder / "taglines.sqlite";
    for (const char* extra : {"", "-wal", "-shm"}) fs::remove(copy.string() + extra);
    fs::copy_file(source, copy);
    return copy;
}

void drawOn(benchmark::State& state, const fs::path& source) {
    bench::QuietConsole console;
    const fs::path path = playCopy(source, benchFolder() / "draw");
    auto db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    if (!db) {
        state.SkipWithError("no tagline database");
        return;
    }
    for (auto _ : state) {
        auto outcome = pellorim::QuestionDraw(*db, console).draw();
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_QuestionDraw_Shipped(benchmark::State& state) { drawOn(state, shippedTaglines()); }
BENCHMARK(BM_QuestionDraw_Shipped)->Unit(benchmark::kMicrosecond);

void BM_QuestionDraw_Generated(benchmark::State& state) {
    drawOn(state, generatedTaglines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_QuestionDraw_Generated)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The game as it runs, with no outside services, on a documents folder of its own.
struct Game {
    bench::QuietConsole console;
    engine::Engine engine{{}, console};
    std::unique_ptr<pellorim::GameHost> host;
    int question = 0;

    explicit Game(const fs::path& taglines) {
        const fs::path documents = benchFolder() / "documents";
        fs::remove_all(documents);
        playCopy(taglines, documents);
        host = std::make_unique<pellorim::GameHost>(
            engine, documents, PELLORIM_RESOURCES,
            std::make_unique<engine::HeadlessAudio>(PELLORIM_RESOURCES, console),
            [](engine::Engine&, const engine::Storage&, const pellorim::ServiceSettings&) { return engine::Services{}; });
        host->start([](pellorim::App& app) {
            pellorim::registerMenuScenes(app);
            pellorim::registerQuizScenes(app);
        });
        engine.stepFrame();
        auto& s = host->app().session;
        s.gameTypeValue = 1;
        s.gameQuestionsTotal = 0;  // never ends: the benchmark never reaches a last question
        s.gameQuestionsType = 1;
        s.gameTimer = 1;
    }
    /// Builds the next question (the change is applied, and the question built, in one frame).
    void nextQuestion() {
        engine.scenes.gotoScene(++question % 2 ? "playArcade" : "playArcade1");
        engine.stepFrame();
    }
    const pellorim::QuestionState* state() {
        auto* scene = dynamic_cast<pellorim::QuestionScene*>(engine.scenes.current());
        return scene ? &scene->state() : nullptr;
    }
};

void buildOn(benchmark::State& state, const fs::path& source) {
    Game game(source);
    for (auto _ : state) game.nextQuestion();
    if (!game.state()) state.SkipWithError("no question was built");
}

void BM_QuestionBuild_Shipped(benchmark::State& state) { buildOn(state, shippedTaglines()); }
BENCHMARK(BM_QuestionBuild_Shipped)->Unit(benchmark::kMicrosecond);

void BM_QuestionBuild_Generated(benchmark::State& state) {
    buildOn(state, generatedTaglines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_QuestionBuild_Generated)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One frame of a question between its lead-in and its countdown, drawn at 640 by 960.
void questionFrames(benchmark::State& state, bool accelerated) {
    constexpr int kWidth = 640, kHeight = 960;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE)
               : nullptr;
    if (!renderer) {
        state.SkipWithError("no renderer of this kind here");
    } else {
        Game game(shippedTaglines());
        auto fonts = std::make_shared<engine::sdl::FontLibrary>(fs::path(PELLORIM_RESOURCES) / "fonts", game.console);
        game.engine.stage.setMetrics(std::make_shared<engine::sdl::TtfFontMetrics>(fonts, game.engine.stage));
        const auto box = engine::sdl::Letterbox::fit(kWidth, kHeight);
        game.engine.stage.setScreen(box.originX, box.originY, box.pixelsPerUnit);
        engine::sdl::ImageCache images(renderer, PELLORIM_RESOURCES, game.console);
        engine::sdl::TextCache texts(renderer, fonts);
        engine::sdl::DisplayRenderer display(renderer, images, texts);
        auto restart = [&] {
            game.nextQuestion();
            for (int f = 0; f < 200; ++f) game.engine.stepFrame();  // past the lead-in
        };
        restart();
        for (auto _ : state) {
            game.engine.stepFrame();
            display.draw(game.engine.stage, box);
            SDL_RenderPresent(renderer);
            if (game.state()->secondsLeft <= 11) {  // before the countdown sounds: start again
                state.PauseTiming();
                restart();
                state.ResumeTiming();
            }
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name ? info.name : "?");
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_QuestionFrameAt2xSoftware(benchmark::State& state) { questionFrames(state, false); }
void BM_QuestionFrameAt2xAccelerated(benchmark::State& state) { questionFrames(state, true); }
BENCHMARK(BM_QuestionFrameAt2xSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QuestionFrameAt2xAccelerated)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
