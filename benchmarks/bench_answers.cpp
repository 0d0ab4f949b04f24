// What a right answer costs the frame it lands in: the twelve badge reads and the writes of
// the badges it counts into, on a documents copy of "badges.sqlite" in its write-ahead log,
// as the round runs them (one connection per question, statements prepared once).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "benchmarks/quiet_console.h"
#include "engine/sqlite/database.h"
#include "engine/storage/storage.h"
#include "quiz/badge_progress.h"

namespace {

namespace fs = std::filesystem;

struct Documents {
    fs::path dir = fs::temp_directory_path() / "pellorim_bench_answers";
    bench::QuietConsole console;
    std::unique_ptr<engine::Storage> storage;

    Documents() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(fs::path(PELLORIM_RESOURCES) / "badges.sqlite", dir / "badges.sqlite");
        storage = std::make_unique<engine::Storage>(dir, PELLORIM_RESOURCES, console);
        // Goals out of reach: every answer writes its seven counting badges, none unlocks.
        auto db = engine::Database::open(dir / "badges.sqlite", console, engine::DatabaseOptions::documents());
        db->exec("UPDATE badges SET Total_Unlock = 1000000000");
    }
    ~Documents() { fs::remove_all(dir); }
};

void BM_AdvanceBadgeProgress(benchmark::State& state) {
    Documents docs;
    auto store = pellorim::BadgeStore::open(*docs.storage, docs.console);
    const pellorim::UnlockReport report;
    std::int64_t streak = 0;
    for (auto _ : state) {
        auto unlocked = pellorim::advanceBadgeProgress(store, report, ++streak, 1);
        benchmark::DoNotOptimize(unlocked);
    }
    state.SetLabel("12 reads, 7 writes");
}
BENCHMARK(BM_AdvanceBadgeProgress)->Unit(benchmark::kMicrosecond);

// The same on a fresh connection each time: a question's first answer prepares its
// statements at the build, so this is the build's share plus the answer.
void BM_OpenAndAdvance(benchmark::State& state) {
    Documents docs;
    const pellorim::UnlockReport report;
    for (auto _ : state) {
        auto store = pellorim::BadgeStore::open(*docs.storage, docs.console);
        auto unlocked = pellorim::advanceBadgeProgress(store, report, 1, 1);
        benchmark::DoNotOptimize(unlocked);
    }
}
BENCHMARK(BM_OpenAndAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
