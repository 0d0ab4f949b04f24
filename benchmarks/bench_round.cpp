// The quiz round's cost: the question draw on the shipped taglines and on generated tables
// of 10,000 and 100,000 taglines, each on a documents copy in the write-ahead log.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/sqlite/database.h"
#include "quiz/question_draw.h"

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

fs::path shippedTaglines() {
    const fs::path path = benchFolder() / "taglines_shipped.sqlite";
    if (!fs::exists(path)) fs::copy_file(fs::path(PELLORIM_RESOURCES) / "taglines.sqlite", path);
    return path;
}

void drawOn(benchmark::State& state, const fs::path& path) {
    engine::Console console;
    console.capture(false);
    auto db = engine::Database::open(path, console, engine::DatabaseOptions::documents());
    if (!db) {
        state.SkipWithError("no tagline database");
        return;
    }
    for (auto _ : state) {
        auto outcome = pellorim::QuestionDraw(*db, console).draw();
        benchmark::DoNotOptimize(outcome);
        console.clearCaptured();
    }
}

void BM_QuestionDraw_Shipped(benchmark::State& state) { drawOn(state, shippedTaglines()); }
BENCHMARK(BM_QuestionDraw_Shipped)->Unit(benchmark::kMicrosecond);

void BM_QuestionDraw_Generated(benchmark::State& state) {
    drawOn(state, generatedTaglines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_QuestionDraw_Generated)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
