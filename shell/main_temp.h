#pragma once
// The alternative start-up script `main_temp`, kept beside the live one (startup.h) and
// started by nothing in the game. It sets the game up with other outside services:
// OpenFeint on every platform, the game-analytics service in place of analytics, and the
// advert-mediation facility in place of the banner and full-screen adverts. It keeps the
// screen awake and restores no settings file, so `soundValue` stays unset until a screen
// reads "sound.txt". Its other steps are the live script's.
#include "engine/services/advert_mediation.h"
#include "shell/app.h"

namespace pellorim {

/// How often the mediation asks for a new advert.
inline constexpr double kMediationRefreshSeconds = 60;

/// Runs the script once, top to bottom; it ends by asking for `menu`.
void runMainTemp(App& app);

/// The mediation's set-up: its place at x 0 and `bannerY`, the refresh, the replace
/// animation and the three networks inneractive, InMobi and the house adverts.
engine::MediationConfig mediationConfig(const App& app, float bannerY);

}  // namespace pellorim
