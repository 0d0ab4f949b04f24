#include "engine/services/local/local_social_gaming.h"

namespace engine {

namespace {

const std::string& titleOf(const TitleMap& titles, const std::string& id) {
    auto it = titles.find(id);
    return it != titles.end() && !it->second.empty() ? it->second : id;
}

// The service shows a score as the game submitted it; a bare value where no text came.
std::string shownValue(const BoardScore& s) { return s.displayText.empty() ? std::to_string(s.value) : s.displayText; }

}  // namespace

LocalSocialGaming::LocalSocialGaming(Engine& engine, const Storage& storage, WallClock clock)
    : engine_(engine), store_(storage, engine.console()), clock_(std::move(clock)), overlayKit_(engine.makeKit()) {}

LocalSocialGaming::~LocalSocialGaming() {
    if (auto* b = board()) b->close();
}

void LocalSocialGaming::init(const SocialGamingInit& init, std::function<void(bool)> onComplete) {
    provider_ = init.provider;
    playerName_ = init.displayName;
    if (provider_ != "gamecenter" && provider_ != "openfeint")
        engine_.console().line("Social gaming: unknown provider \"" + provider_ + "\", kept locally all the same");
    // A sign-in answers later, as the phone's does; the product key and secret stay unused.
    engine_.timers.after(
        0,
        [this, done = std::move(onComplete)] {
            signedIn_ = true;
            if (done) done(true);
        },
        1, &scope_);
}

void LocalSocialGaming::submitScore(const std::string& leaderboardId, long long value, const std::string& displayText) {
    store_.submitScore(leaderboardId, value, displayText, utcTimestamp(clock_()));
}

void LocalSocialGaming::unlockAchievement(const std::string& achievementId) {
    if (store_.unlock(achievementId, utcTimestamp(clock_())))
        engine_.console().line("Achievement unlocked: " + titleOf(achievementTitles_, achievementId));
}

SocialBoard* LocalSocialGaming::board() const {
    auto b = board_.lock();
    return b && b->isOpen() ? b.get() : nullptr;
}

std::string LocalSocialGaming::subtitle() const {
    std::string s = provider_ == "gamecenter" ? "Game Center" : provider_ == "openfeint" ? "OpenFeint" : "Local";
    s += " on this computer";
    if (!playerName_.empty()) s += " - " + playerName_;
    return s;
}

void LocalSocialGaming::addScores(BoardPage& page, size_t perBoard, const std::string& onlyBoard) {
    const auto scores = store_.bestScores(perBoard, onlyBoard);
    if (scores.empty()) {
        page.lines.push_back({BoardLine::Kind::Note, "No scores yet", ""});
        return;
    }
    std::string board;
    int place = 0;
    for (const auto& s : scores) {
        if (place == 0 || s.board != board) {
            board = s.board;
            place = 0;
            page.lines.push_back({BoardLine::Kind::Heading, titleOf(boardTitles_, board), ""});
        }
        ++place;
        page.lines.push_back({BoardLine::Kind::Row, std::to_string(place) + ".",
                              shownValue(s)});
    }
}

void LocalSocialGaming::addBestOfEachBoard(BoardPage& page) {
    const auto scores = store_.bestScores(kDashboardScores);
    if (scores.empty()) page.lines.push_back({BoardLine::Kind::Note, "No scores yet", ""});
    for (const auto& s : scores)
        page.lines.push_back({BoardLine::Kind::Row, titleOf(boardTitles_, s.board), shownValue(s)});
}

void LocalSocialGaming::addAchievements(BoardPage& page) {
    const auto unlocked = store_.unlocked();
    if (unlocked.empty()) {
        page.lines.push_back({BoardLine::Kind::Note, "No achievements unlocked yet", ""});
        return;
    }
    for (const auto& a : unlocked)
        page.lines.push_back({BoardLine::Kind::Row, titleOf(achievementTitles_, a.id), a.when.substr(0, 10)});
}

void LocalSocialGaming::show(const SocialBoardRequest& request) {
    BoardPage page;
    page.subtitle = subtitle();
    if (request.view == "leaderboards") {
        page.title = "LEADERBOARDS";
        addScores(page, request.leaderboardCategory.empty() ? kAllBoardsScores : kOneBoardScores,
                  request.leaderboardCategory);
    } else if (request.view == "achievements") {
        page.title = "ACHIEVEMENTS";
        addAchievements(page);
    } else if (request.view == "dashboard") {
        page.title = "DASHBOARD";
        page.lines.push_back({BoardLine::Kind::Heading, "Best scores", ""});
        addBestOfEachBoard(page);
        page.lines.push_back({BoardLine::Kind::Heading, "Achievements", ""});
        addAchievements(page);
    } else {
        engine_.console().line("Social gaming: no view \"" + request.view + "\" to show");
        return;
    }
    if (auto* open = board()) open->close();
    board_ = SocialBoard::show(*overlayKit_, std::move(page));
}

}  // namespace engine
