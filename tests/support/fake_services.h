#pragma once
// Recording fakes of every outside service: each remembers what it was asked, and the
// full-screen advert and Facebook fakes answer as a test tells them to.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/services.h"

namespace testing_support {

class FakeAnalytics : public engine::Analytics {
public:
    void init(const std::string& key) override { keys.push_back(key); }
    void logEvent(const std::string& name) override { events.push_back(name); }
    std::vector<std::string> keys, events;
};

class FakeSocialGaming : public engine::SocialGaming {
public:
    void init(const engine::SocialGamingInit& i, std::function<void(bool)> done) override {
        inits.push_back(i);
        provider_ = i.provider;
        onComplete = std::move(done);
    }
    void show(const engine::SocialBoardRequest& r) override { shown.push_back(r); }
    void submitScore(const std::string& board, long long value, const std::string& displayText) override {
        scores.emplace_back(board, value);
        displayTexts.push_back(displayText);
    }
    void unlockAchievement(const std::string& id) override { achievements.push_back(id); }
    void unlockAchievementShowingBanner(const std::string& id) override {
        achievements.push_back(id);
        bannerAchievements.push_back(id);
    }
    const std::string& provider() const override { return provider_; }

    std::vector<engine::SocialGamingInit> inits;
    std::vector<engine::SocialBoardRequest> shown;
    std::vector<std::pair<std::string, long long>> scores;
    std::vector<std::string> displayTexts;  ///< one per score; empty where none was given
    std::vector<std::string> achievements;
    std::vector<std::string> bannerAchievements;  ///< those asked with the service's banner
    std::function<void(bool)> onComplete;

private:
    std::string provider_;
};

class FakeBannerAdverts : public engine::BannerAdverts {
public:
    struct Shown {
        std::string kind;
        float x, y;
        double refresh;
    };
    void init(const std::string& p, const std::string& placement) override { inits.emplace_back(p, placement); }
    void show(const std::string& kind, float x, float y, double refresh) override {
        shown.push_back({kind, x, y, refresh});
        visible = true;
    }
    void hide() override {
        ++hides;
        visible = false;
    }
    std::vector<std::pair<std::string, std::string>> inits;
    std::vector<Shown> shown;
    int hides = 0;
    bool visible = false;
};

class FakeFullscreenAdverts : public engine::FullscreenAdverts {
public:
    void init(const std::map<std::string, std::string>& ids) override { appIds = ids; }
    void request(std::function<void(const engine::FullscreenAdEvent&)> l) override {
        ++requests;
        listener = std::move(l);
    }
    /// Sends the waiting listener an event ("adClosed", "adNotReceived", ...).
    void answer(const std::string& type) {
        if (listener) listener({type});
    }
    std::map<std::string, std::string> appIds;
    int requests = 0;
    std::function<void(const engine::FullscreenAdEvent&)> listener;
};

class FakeFacebook : public engine::Facebook {
public:
    struct Request {
        std::string path, method;
        std::map<std::string, std::string> params;
    };
    void login(const std::string& id, std::function<void(const engine::FacebookEvent&)> l,
               const std::vector<std::string>& perms) override {
        appId = id;
        permissions = perms;
        listener = std::move(l);
        ++logins;
    }
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& params) override {
        requests.push_back({path, method, params});
    }
    void logout() override { ++logouts; }
    void send(const engine::FacebookEvent& e) {
        if (listener) listener(e);
    }
    std::string appId;
    std::vector<std::string> permissions;
    std::vector<Request> requests;
    std::function<void(const engine::FacebookEvent&)> listener;
    int logins = 0, logouts = 0;
};

class FakeStore : public engine::Store {
public:
    void showRatingPopup(const engine::RatingRequest& r) override { ratings.push_back(r); }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<engine::RatingRequest> ratings;
    std::vector<std::string> urls;
};

class FakeGameAnalytics : public engine::GameAnalytics {
public:
    void init(const engine::GameAnalyticsKeys& k) override { keys.push_back(k); }
    void customEvent(const std::string& name) override { customEvents.push_back(name); }
    std::vector<engine::GameAnalyticsKeys> keys;
    std::vector<std::string> customEvents;
};

class FakeAdvertMediation : public engine::AdvertMediation {
public:
    void configure(const engine::MediationConfig& c) override { configs.push_back(c); }
    void start() override { ++starts; }
    std::vector<engine::MediationConfig> configs;
    int starts = 0;
};

/// A bundle of fakes, with typed access for the test.
struct FakeServices {
    FakeAnalytics* analytics;
    FakeSocialGaming* social;
    FakeBannerAdverts* banner;
    FakeFullscreenAdverts* fullscreen;
    FakeFacebook* facebook;
    FakeStore* store;
    FakeGameAnalytics* gameAnalytics;
    FakeAdvertMediation* mediation;
    /// Makes the fakes, hands their ownership to `out` and keeps typed pointers.
    static FakeServices install(engine::Services& out);
};

inline FakeServices FakeServices::install(engine::Services& out) {
    FakeServices f{};
    auto a = std::make_unique<FakeAnalytics>();
    auto s = std::make_unique<FakeSocialGaming>();
    auto b = std::make_unique<FakeBannerAdverts>();
    auto fs = std::make_unique<FakeFullscreenAdverts>();
    auto fb = std::make_unique<FakeFacebook>();
    auto st = std::make_unique<FakeStore>();
    auto ga = std::make_unique<FakeGameAnalytics>();
    auto m = std::make_unique<FakeAdvertMediation>();
    f = {a.get(), s.get(), b.get(), fs.get(), fb.get(), st.get(), ga.get(), m.get()};
    out.analytics = std::move(a);
    out.socialGaming = std::move(s);
    out.banner = std::move(b);
    out.fullscreen = std::move(fs);
    out.facebook = std::move(fb);
    out.store = std::move(st);
    out.gameAnalytics = std::move(ga);
    out.mediation = std::move(m);
    return f;
}

}  // namespace testing_support
