#pragma once
// Social gaming kept on this machine, as "gamecenter" or "openfeint" (the provider given to
// `init`). Signing in always succeeds and is reported on the next frame. Scores and
// achievements go to the local record ("social.sqlite"); an achievement unlocks once.
// `show` opens the in-app board over the game: the best scores of each leaderboard, the
// unlocked achievements, or both for the dashboard, under the titles the game gives for
// its ids (an id without a title is shown as it is).
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/base/scope.h"
#include "engine/services/local/social_board.h"
#include "engine/services/local/social_store.h"
#include "engine/services/local/utc_timestamp.h"
#include "engine/services/social_gaming.h"
#include "engine/storage/storage.h"

namespace engine {

/// Readable names of the game's ids (board id -> "Arcade - 10 Questions").
using TitleMap = std::map<std::string, std::string>;

class LocalSocialGaming : public SocialGaming {
public:
    /// Scores shown of each leaderboard: when one board is asked for, when all are, and on
    /// the dashboard (what does not fit the panel is summed up in a last line).
    static constexpr size_t kOneBoardScores = 5, kAllBoardsScores = 3, kDashboardScores = 1;

    /// The engine must outlive the service.
    LocalSocialGaming(Engine& engine, const Storage& storage, WallClock clock = systemWallClock());
    ~LocalSocialGaming() override;

    void init(const SocialGamingInit& init, std::function<void(bool signedIn)> onComplete) override;
    void show(const SocialBoardRequest& request) override;
    void submitScore(const std::string& leaderboardId, long long value, const std::string& displayText = "") override;
    void unlockAchievement(const std::string& achievementId) override;
    const std::string& provider() const override { return provider_; }

    void setLeaderboardTitles(TitleMap titles) { boardTitles_ = std::move(titles); }
    void setAchievementTitles(TitleMap titles) { achievementTitles_ = std::move(titles); }

    bool signedIn() const { return signedIn_; }
    /// The board on screen, or null.
    SocialBoard* board() const;

private:
    void addScores(BoardPage& page, size_t perBoard, const std::string& onlyBoard);
    void addBestOfEachBoard(BoardPage& page);
    void addAchievements(BoardPage& page);
    std::string subtitle() const;

    Engine& engine_;
    SocialStore store_;
    WallClock clock_;
    Scope scope_;
    std::unique_ptr<SceneKit> overlayKit_;  ///< the board outlives every scene
    std::string provider_;
    std::string playerName_;
    bool signedIn_ = false;
    TitleMap boardTitles_, achievementTitles_;
    std::weak_ptr<SocialBoard> board_;
};

}  // namespace engine
