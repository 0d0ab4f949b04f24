#pragma once
// The social-gaming service ("gamecenter" or "openfeint"): sign-in, boards, scores and
// achievements.
#include <functional>
#include <string>

namespace engine {

struct SocialGamingInit {
    std::string provider;  ///< "gamecenter" or "openfeint"
    std::string productKey, productSecret, displayName, applicationId;
};

/// What "show" opens: "leaderboards", "achievements" or "dashboard".
struct SocialBoardRequest {
    std::string view;
    std::string leaderboardCategory;  ///< empty: all boards
    std::string timeScope;            ///< "AllTime" on Game Center, else empty
};

class SocialGaming {
public:
    virtual ~SocialGaming() = default;
    /// Signs in; the completion (may be empty) says whether a player is signed in.
    virtual void init(const SocialGamingInit& init, std::function<void(bool signedIn)> onComplete) = 0;
    virtual void show(const SocialBoardRequest& request) = 0;
    virtual void submitScore(const std::string& leaderboardId, long long value,
                             const std::string& displayText = "") = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
    /// Game Center's form of the unlock: the service also shows its own completion banner.
    /// A service without such a banner unlocks as above.
    virtual void unlockAchievementShowingBanner(const std::string& achievementId) { unlockAchievement(achievementId); }
    virtual const std::string& provider() const = 0;
};

}  // namespace engine
