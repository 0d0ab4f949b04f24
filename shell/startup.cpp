#include "shell/startup.h"

#include "shell/settings_files.h"

namespace pellorim {

namespace {

void signInToSocialGaming(App& app) {
    auto* social = app.services.socialGaming.get();
    if (!social) return;
    if (app.onIPhoneOS()) {
        // Game Center signs in when the system says the app has started.
        app.appKit().onSystemEvent([&app, social](const engine::SystemEvent& e) {
            if (e.type != engine::SystemEventType::ApplicationStart) return;
            social->init({.provider = "gamecenter"}, [&app](bool signedIn) { app.socialSignedIn = signedIn; });
        });
        return;
    }
    social->init(openFeintInit(app.settings), nullptr);
}

void startAnalytics(App& app) {
    if (app.services.analytics)
        app.services.analytics->init(app.settings.get(app.onAndroid() ? "analytics.key.android" : "analytics.key.other"));
}

void startBannerAdverts(App& app) {
    if (app.services.banner)
        app.services.banner->init(app.settings.getOr("banner.provider", "inneractive"),
                                  app.settings.get(bannerPlacementKey(app.platformName(), app.model())));
}

void startFullscreenAdverts(App& app) {
    if (app.services.fullscreen)
        app.services.fullscreen->init({{"Android", app.settings.get("fullscreen.appId.android")},
                                       {"iPhone OS", app.settings.get("fullscreen.appId.iphone")}});
}

}  // namespace

engine::SocialGamingInit openFeintInit(const ServiceSettings& s) {
    return {.provider = "openfeint",
            .productKey = s.get("social.productKey"),
            .productSecret = s.get("social.productSecret"),
            .displayName = s.getOr("social.displayName", "Pellorim"),
            .applicationId = s.get("social.applicationId")};
}

void showBanner(App& app) {
    if (!app.services.banner) return;
    const double refresh = app.settings.positiveNumber("banner.refreshSeconds", kBannerRefreshSeconds);
    app.services.banner->show("banner", 0, app.banner.forDevice(app.platformName(), app.model()), refresh);
}

void copyDatabasesOnFirstRun(App& app) {
    for (const char* name : kDatabases) {
        const engine::FileCheck found = app.storage.check(name, engine::Folder::Documents);
        if (found.state == engine::FileState::Readable) continue;
        if (found.state == engine::FileState::Unreadable) {
            // Only a missing copy is made: one that is there holds the player's records.
            app.console.line(std::string(name) + " in the documents folder cannot be opened: " + found.error +
                             "; it is left as it is");
            continue;
        }
        if (app.storage.copyToDocuments(name, engine::Folder::Resources))
            app.console.line(std::string("First run: copied ") + name + " to the documents folder");
        else
            app.console.line(std::string("Could not copy ") + name + " to the documents folder");
    }
}

void removeLeftoverTemporaries(App& app) {
    const std::string_view ours[] = {kDatabases[0], kDatabases[1], kDatabases[2],
                                     kSoundFile,    kHowToPlayFile, kReviewFile};
    if (const int removed = app.storage.removeLeftoverTemporaries(ours); removed > 0)
        app.console.line("Removed " + std::to_string(removed) +
                         " temporary files that interrupted writes left in the documents folder");
}

void runStartup(App& app) {
    // The order is fixed. The desktop has no status bar to hide; the banner positions come
    // first, worked out from the content height before anything reports the visible height.
    auto& stage = app.stage();
    app.banner = BannerPositions::compute(stage.screenOriginY(), 1.0f / stage.pixelsPerUnit());
    signInToSocialGaming(app);
    // The engine's facilities are up before the game runs; no database is opened here.
    startAnalytics(app);
    startBannerAdverts(app);
    showBanner(app);
    startFullscreenAdverts(app);
    app.root();  // the game's own group, made before any scene's view goes into it
    // A write cut short (the process killed before its rename) leaves its temporary file;
    // the file it was to replace is intact, so the leftover is only clutter.
    removeLeftoverTemporaries(app);
    copyDatabasesOnFirstRun(app);
    app.sound.restore();
    readFlagFile(app.storage, kHowToPlayFile);  // only made where missing: the pickers read it
    app.startScenes("menu");
}

}  // namespace pellorim
