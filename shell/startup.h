#pragma once
// The start-up sequence, run once per process: services, the first-run copy of the
// databases, the settings files, then the main menu.
#include "shell/app.h"

namespace pellorim {

/// The three databases in the order of their first-run copy.
inline constexpr const char* kDatabases[] = {"taglines.sqlite", "highscores.sqlite", "badges.sqlite"};

/// How often the banner changes; the service settings may say otherwise.
inline constexpr double kBannerRefreshSeconds = 45;

void runStartup(App& app);

/// The social-gaming start where the platform is not "iPhone OS": OpenFeint with the
/// product's key, secret, display name and application id.
engine::SocialGamingInit openFeintInit(const ServiceSettings& settings);

/// Shows the banner advert at x 0 and the running device's y, refreshed every 45 s.
void showBanner(App& app);

/// Copies each shipped database into the documents folder where it is missing there; a
/// copy that exists is never replaced, whatever it holds, and also when it does not open.
void copyDatabasesOnFirstRun(App& app);

/// Removes the temporary files that interrupted writes of the game's own files left in the
/// documents folder; any other file stays, whatever its name.
void removeLeftoverTemporaries(App& app);

}  // namespace pellorim
