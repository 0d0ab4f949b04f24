// The badge grid and its detail pop-up on prepared "badges.sqlite" files: what the grid
// shows, the opening with its bounce, the close (also during the opening), what the veil
// holds back, where the controls lead, and what a file that cannot serve leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <ostream>

#include "quiz/badge_catalogue.h"
#include "quiz/badge_progress.h"
#include "quiz/badge_store.h"
#include "records/badge_grid_layout.h"
#include "tests/records/records_screen_fixture.h"
#include "tests/support/test_name.h"

namespace {

using pellorim::badgeCatalogue;
using records_tests::RecordsScreenFixture;

struct BadgeGrid : RecordsScreenFixture {
    /// The art an icon shows: the visible 50 by 50 image at its place.
    std::string iconArt(int badgeId) {
        const auto place = pellorim::badgeIconPlace(badgeId);
        for (const std::string& file : allArts())
            for (auto* image : drive->images(file, true))
                if (image->width == 50 && at(*image, place.x, place.y)) return file;
        return "<none>";
    }
    std::string caption(int badgeId) {
        const auto place = pellorim::badgeCaptionPlace(badgeId);
        for (auto* text : drive->allTexts())
            if (at(*text, place.x, place.y)) return text->text();
        return "<none>";
    }
    static std::vector<std::string> allArts() {
        std::vector<std::string> files{std::string(pellorim::kLockedBadgeArt)};
        for (const auto& badge : badgeCatalogue) files.emplace_back(badge.art);
        return files;
    }
    void tapIcon(int badgeId) {
        const auto place = pellorim::badgeIconPlace(badgeId);
        drive->tap(place.x, place.y);
    }
    /// A tap on the close area wherever it stands (it moves to its place during the opening).
    void tapClose() { drive->tapObject(*closeArea()); }
    void tapAchievements() { drive->tap(285, 28); }

    // The pop-up's pieces.
    engine::Text* textIn(const std::string& font, float size) {
        for (auto* text : drive->allTexts())
            if (text->font() == font && text->size() == size) return text;
        return nullptr;
    }
    /// The only Impact text; it may be shown smaller than its size to fit the frame.
    engine::Text* title() {
        for (auto* text : drive->allTexts())
            if (text->font() == "Impact") return text;
        return nullptr;
    }
    engine::Text* status() { return textIn("Verdana", pellorim::kStatusSize); }
    std::vector<std::string> descriptionLines() {
        std::vector<std::string> lines;
        for (auto* text : drive->allTexts(true))
            if (text->font() == "Verdana-Bold") lines.push_back(text->text());
        return lines;
    }
    engine::Group* description() {
        for (auto* text : drive->allTexts())
            if (text->font() == "Verdana-Bold") return text->parent();
        return nullptr;
    }
    engine::ImageRect* frame() { return drive->image("backDropGrayBorderXmark.png"); }
    engine::ImageRect* closeArea() { return drive->image("empty.png"); }
    /// The big arts that show.
    std::vector<std::string> bigArtsShown() {
        std::vector<std::string> out;
        for (const std::string& file : allArts())
            for (auto* image : drive->images(file, true))
                if (image->width == pellorim::kBigArtSize) out.push_back(file);
        return out;
    }
    engine::Rect* veil() {
        for (auto* rect : rects())
            if (rect->width >= 320 && rect->height >= 480) return rect;
        return nullptr;
    }

    pellorim::BadgeStore badges() { return pellorim::BadgeStore::open(app().storage, console); }
    void unlock(int badgeId) { ASSERT_TRUE(badges().recordUnlock(badgeId, 1)); }

    /// The closed state: nothing of the pop-up shows, the veil is down and takes no touch.
    void expectClosed() {
        EXPECT_EQ(veil()->alpha, 0.0f);
        EXPECT_EQ(frame()->alpha, 0.0f);
        EXPECT_EQ(closeArea()->alpha, 0.0f);
        EXPECT_TRUE(bigArtsShown().empty());
        EXPECT_EQ(title()->text(), "");
        EXPECT_EQ(status()->text(), "");
        EXPECT_TRUE(descriptionLines().empty());
    }
};

TEST_F(BadgeGrid, EveryBadgeShowsItsArtWhenUnlockedAndItsNameEitherWay) {
    unlock(4);
    unlock(9);
    unlock(14);
    ASSERT_TRUE(badges().recordProgress(5, 400));  // progress alone unlocks nothing
    sql("badges.sqlite", "UPDATE badges SET Unlocked = 2 WHERE Badge_ID = 6");  // only 1 counts
    console.clearCaptured();
    enter("badges");
    auto store = badges();
    for (const auto& badge : badgeCatalogue) {
        const bool unlocked = badge.badgeId == 4 || badge.badgeId == 9 || badge.badgeId == 14;
        EXPECT_EQ(iconArt(badge.badgeId), unlocked ? badge.art : pellorim::kLockedBadgeArt) << badge.badgeId;
        EXPECT_EQ(caption(badge.badgeId), store.readBadge(badge.badgeId)->tagName) << badge.badgeId;
    }
    EXPECT_TRUE(console.captured().empty()) << testing::PrintToString(console.captured());
}

TEST_F(BadgeGrid, ABadgeUnlockedDuringAGameShowsItsArtOnTheNextEntry) {
    enter("badges");
    EXPECT_EQ(iconArt(3), "badge.png");
    drive->pressKey(engine::Key::Menu);
    settle();
    ASSERT_EQ(current(), "menu");

    // A right answer that brings "Movie Newbie" to its goal.
    auto store = badges();
    const auto row = store.readBadge(3);
    ASSERT_TRUE(store.recordProgress(3, row->totalUnlock - 1));
    EXPECT_EQ(pellorim::advanceBadgeProgress(store, {}, 1, 0), (std::vector<int>{3}));

    enter("badges");
    EXPECT_EQ(iconArt(3), "badge10.png");
}

struct OpeningCase {
    std::string name;
    int badgeId;
    bool unlocked;
};
std::ostream& operator<<(std::ostream& os, const OpeningCase& c) { return os << c.name; }

class BadgeOpening : public BadgeGrid, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(BadgeOpening, ShowsTheArtNameDescriptionAndStatus) {
    const auto& c = GetParam();
    if (c.unlocked) unlock(c.badgeId);
    enter("badges");
    const auto row = badges().readBadge(c.badgeId);
    tapIcon(c.badgeId);
    drive->advanceMs(800);
    const std::string art(c.unlocked ? pellorim::findBadge(c.badgeId)->art : pellorim::kLockedBadgeArt);
    EXPECT_EQ(bigArtsShown(), (std::vector<std::string>{art}));
    EXPECT_EQ(title()->text(), row->tagName);
    EXPECT_EQ(status()->text(), c.unlocked ? "Status: Unlocked" : "Status: Locked");
    std::string joined;
    for (const auto& line : descriptionLines()) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, row->tagDesc);
    EXPECT_FLOAT_EQ(veil()->alpha, pellorim::kVeilOpacity);
    EXPECT_TRUE(at(*title(), 160, 110));
    EXPECT_TRUE(at(*status(), 160, 396));
    EXPECT_TRUE(at(*description(), 160, 343));
    EXPECT_TRUE(at(*closeArea(), 289, 77));
    EXPECT_EQ(frame()->xScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Badges, BadgeOpening,
                         ::testing::Values(OpeningCase{"LockedFirst", 3, false}, OpeningCase{"UnlockedFirst", 3, true},
                                           OpeningCase{"LockedStreak", 7, false},
                                           OpeningCase{"UnlockedLast", 14, true}),
                         testing_support::ByCaseName{});

struct Sample {
    float scale, y;
};

/// Where a piece's scale turns back, and where it ends.
std::vector<Sample> turningPoints(const std::vector<Sample>& s) {
    std::vector<Sample> out;
    for (size_t i = 1; i + 1 < s.size(); ++i)
        if ((s[i].scale - s[i - 1].scale) * (s[i + 1].scale - s[i].scale) < 0) out.push_back(s[i]);
    out.push_back(s.back());
    return out;
}

TEST_F(BadgeGrid, TheOpeningBouncesWithTheTextsKeepingTheirPlacesOnTheFrame) {
    enter("badges");
    tapIcon(8);
    std::map<std::string, std::vector<Sample>> samples;
    for (int i = 0; i < 60; ++i) {
        drive->frames(1);
        samples["frame"].push_back({frame()->xScale, frame()->y});
        samples["title"].push_back({title()->xScale, title()->y});
        samples["description"].push_back({description()->xScale, description()->y});
        samples["status"].push_back({status()->xScale, status()->y});
    }
    const std::vector<float> steps{1, 0.8f, 1, 0.9f, 1};
    const std::map<std::string, std::vector<float>> ys{{"frame", {240, 240, 240, 240, 240}},
                                                       {"title", {110, 136, 110, 123, 110}},
                                                       {"description", {343, 322, 343, 333, 343}},
                                                       {"status", {396, 365, 396, 380, 396}}};
    for (const auto& [piece, expectedY] : ys) {
        const auto points = turningPoints(samples[piece]);
        ASSERT_EQ(points.size(), steps.size()) << piece;
        for (size_t k = 0; k < steps.size(); ++k) {
            EXPECT_FLOAT_EQ(points[k].scale, steps[k]) << piece << " step " << k + 1;
            EXPECT_FLOAT_EQ(points[k].y, expectedY[k]) << piece << " step " << k + 1;
        }
        for (const auto& sample : samples[piece]) EXPECT_LE(sample.scale, 1.0f) << piece;
    }
    EXPECT_FLOAT_EQ(veil()->alpha, pellorim::kVeilOpacity);
}

TEST_F(BadgeGrid, OpeningTheSameBadgeTwiceShowsOneDescription) {
    enter("badges");
    for (int opening = 1; opening <= 2; ++opening) {
        tapIcon(5);
        drive->advanceMs(800);
        tapClose();
        drive->advanceMs(400);
    }
    tapIcon(5);
    drive->advanceMs(800);
    const auto lines = descriptionLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(drive->texts(lines.front()).size(), 1u) << "earlier openings leave no paragraph behind";
}

class CloseDuringOpening : public BadgeGrid, public ::testing::WithParamInterface<double> {};

TEST_P(CloseDuringOpening, EndsClosedWithTheGridLive) {
    enter("badges");
    tapIcon(10);
    drive->advanceMs(GetParam());
    tapClose();
    drive->advanceMs(350);
    expectClosed();
    drive->advanceMs(1000);  // nothing of the opening comes back later
    expectClosed();
    EXPECT_FLOAT_EQ(frame()->xScale, pellorim::kPopupRestScale);

    tapAchievements();
    EXPECT_EQ(fakes.social->shown.size(), 1u) << "the achievements button acts again";
    tapIcon(11);
    drive->advanceMs(800);
    EXPECT_EQ(title()->text(), badges().readBadge(11)->tagName) << "the icons act again";
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseDuringOpening, ::testing::Values(150.0, 290.0, 320.0, 450.0, 600.0, 700.0, 740.0, 1000.0),
                         [](const auto& info) { return "After" + std::to_string(static_cast<int>(info.param)) + "ms"; });

TEST_F(BadgeGrid, ASecondTapOnTheCloseAreaWhileItClosesStillEndsClosed) {
    enter("badges");
    tapIcon(12);
    drive->advanceMs(800);
    tapClose();
    drive->advanceMs(40);
    tapClose();
    drive->advanceMs(200);
    EXPECT_EQ(frame()->alpha, 1.0f) << "the second tap starts the close again from where it stands";
    drive->advanceMs(150);
    expectClosed();
}

TEST_F(BadgeGrid, UnderAnOpenPopupTheGridAndButtonsDoNothing) {
    enter("badges");
    tapIcon(3);
    drive->advanceMs(800);
    const std::string shown = title()->text();
    fakes.analytics->events.clear();

    tapIcon(13);          // an icon under the veil
    drive->tap(39, 398);  // the back arrow
    tapAchievements();
    settle();
    EXPECT_EQ(current(), "badges");
    EXPECT_EQ(title()->text(), shown);
    EXPECT_TRUE(fakes.social->shown.empty());
    EXPECT_TRUE(fakes.analytics->events.empty());
    EXPECT_FALSE(anySoundPlaying()) << "no click from anything under the veil";
}

struct KeyCase {
    std::string name;
    engine::Key key;
    std::string scene;
};
std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.name; }

class BadgeKeys : public BadgeGrid, public ::testing::WithParamInterface<std::tuple<KeyCase, bool>> {};

TEST_P(BadgeKeys, LeaveWithOrWithoutAPopup) {
    const auto& [c, popupOpen] = GetParam();
    enter("badges");
    if (popupOpen) {
        tapIcon(6);
        drive->advanceMs(400);
    }
    drive->pressKey(c.key);
    settle();
    EXPECT_EQ(current(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Keys, BadgeKeys,
                         ::testing::Combine(::testing::Values(KeyCase{"Back", engine::Key::Back, "highscores"},
                                                              KeyCase{"Menu", engine::Key::Menu, "menu"}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) ? "UnderAPopup" : "");
                         });

TEST_F(BadgeGrid, TheBackArrowLeadsToTheTables) {
    enter("badges");
    drive->tap(39, 398);
    settle();
    EXPECT_EQ(current(), "highscores");
}

struct BoardCase {
    std::string platform, event;
};
std::ostream& operator<<(std::ostream& os, const BoardCase& c) { return os << c.platform; }

class BadgeBoard : public BadgeGrid, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BadgeBoard, TheLogoOpensTheAchievements) {
    launch(GetParam().platform);
    enter("badges");
    fakes.analytics->events.clear();
    tapAchievements();
    ASSERT_EQ(fakes.social->shown.size(), 1u);
    EXPECT_EQ(fakes.social->shown[0].view, "achievements");
    EXPECT_EQ(fakes.analytics->events, (std::vector<std::string>{GetParam().event}));
    EXPECT_FALSE(anySoundPlaying());
}

INSTANTIATE_TEST_SUITE_P(Platforms, BadgeBoard,
                         ::testing::Values(BoardCase{"Linux", "Press OpenFeint Button"},
                                           BoardCase{"iPhone OS", "Press GameCenter Button"}),
                         [](const auto& info) { return testing_support::testNameOf(info.param.platform); });

TEST_F(BadgeGrid, ABadgeWithoutARowShowsLockedAndNamelessAndOpensNothing) {
    unlock(8);
    sql("badges.sqlite", "DELETE FROM badges WHERE Badge_ID = 7");
    enter("badges");
    EXPECT_TRUE(console.saw("Badge 7 has no row in badges.sqlite"));
    EXPECT_EQ(iconArt(7), "badge.png");
    EXPECT_EQ(caption(7), "");
    EXPECT_EQ(iconArt(8), "badge100b.png");
    tapIcon(7);
    drive->advanceMs(800);
    expectClosed();
    tapIcon(8);
    drive->advanceMs(800);
    EXPECT_EQ(status()->text(), "Status: Unlocked");
}

struct FileCase {
    std::string name;
    std::function<void(RecordsScreenFixture&)> prepare;
    bool opens = false;  ///< a database without the table still opens (and takes its log mode)
};
std::ostream& operator<<(std::ostream& os, const FileCase& c) { return os << c.name; }

class UnusableBadges : public BadgeGrid, public ::testing::WithParamInterface<FileCase> {};

TEST_P(UnusableBadges, ShowEveryBadgeLockedAndNamelessAndSayWhy) {
    GetParam().prepare(*this);
    const std::string before = bytesOf("badges.sqlite");
    console.clearCaptured();
    enter("badges");
    ASSERT_EQ(current(), "badges");
    EXPECT_FALSE(console.captured().empty());
    for (const auto& badge : badgeCatalogue) {
        EXPECT_EQ(iconArt(badge.badgeId), "badge.png") << badge.badgeId;
        EXPECT_EQ(caption(badge.badgeId), "") << badge.badgeId;
    }
    tapIcon(3);
    drive->advanceMs(800);
    expectClosed();
    if (!GetParam().opens) {
        EXPECT_TRUE(bytesOf("badges.sqlite") == before) << "the player's file is left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableBadges,
    ::testing::Values(FileCase{"Damaged", [](RecordsScreenFixture& f) { f.damage("badges.sqlite"); }},
                      FileCase{"NoTable",
                               [](RecordsScreenFixture& f) {
                                   f.sql("badges.sqlite", "DROP TABLE badges; CREATE TABLE other (x);");
                               },
                               true},
                      FileCase{"Missing",
                               [](RecordsScreenFixture& f) { std::filesystem::remove(f.doc("badges.sqlite")); }}),
    testing_support::ByCaseName{});

}  // namespace
