#pragma once
// A whole game for the high-score tables and the badge grid: prepared databases in the
// documents folder, entry to a screen, and look-ups of what the screens show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sqlite/database.h"
#include "records/high_score_store.h"
#include "tests/support/game_fixture.h"

namespace records_tests {

struct RecordsScreenFixture : testing_support::GameFixture {
    RecordsScreenFixture() { launch(); }

    /// Changes to a scene as a button would, and lets its transition end.
    void enter(const std::string& scene) {
        eng->scenes.gotoScene(scene);
        settle();
    }
    void settle() { drive->advanceMs(1000); }
    const std::string& current() const { return eng->scenes.currentName(); }

    std::filesystem::path doc(const std::string& name) const { return documents / name; }
    /// Runs statements on a documents database, on a connection of the test's own.
    void sql(const std::string& file, const std::string& statements) {
        auto db = engine::Database::open(doc(file), console, engine::DatabaseOptions{});
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->exec(statements)) << statements;
    }
    void damage(const std::string& file) {
        std::ofstream(doc(file), std::ios::binary | std::ios::trunc) << "not a database at all, only words";
    }
    std::string bytesOf(const std::string& file) const {
        std::ifstream in(doc(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void addScore(std::int64_t gameType, std::int64_t length, std::int64_t score, const std::string& name = "") {
        auto store = pellorim::HighScoreStore::open(app().storage, console);
        ASSERT_TRUE(store.insert({.score = score, .name = name, .table = {gameType, length, 1}}));
    }

    /// Every rectangle on screen, back to front.
    std::vector<engine::Rect*> rects() const {
        std::vector<engine::Rect*> out;
        walk(eng->stage.root(), [&](engine::DisplayObject& o) {
            if (o.kind() == engine::DisplayObject::Kind::Rect) out.push_back(static_cast<engine::Rect*>(&o));
        });
        return out;
    }
    static void walk(const engine::Group& group, const std::function<void(engine::DisplayObject&)>& fn) {
        for (const auto& child : group.children()) {
            fn(*child);
            if (child->kind() == engine::DisplayObject::Kind::Group)
                walk(static_cast<const engine::Group&>(*child), fn);
        }
    }
    static bool at(const engine::DisplayObject& object, float x, float y) {
        const auto p = testing_support::HeadlessDriver::contentPosition(object);
        return std::abs(p.x - x) < 0.01f && std::abs(p.y - y) < 0.01f;
    }
};

}  // namespace records_tests
