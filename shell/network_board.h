#pragma once
// The social-gaming service's logo and boards, the store's rating pop-up and outside links.
#include <memory>
#include <string>

#include "shell/app.h"

namespace pellorim {

/// "gamecenter_logo.png" on "iPhone OS", "openfeint_logo.png" elsewhere.
std::string networkLogoFile(const App& app);

/// Logs the text and asks the service to show a view: "leaderboards" (with the time scope
/// "AllTime" on Game Center), "achievements" or "dashboard".
void showNetworkBoard(App& app, const std::string& view, const std::string& analyticsText);

/// The store's rating pop-up of the product.
void openRatingPopup(App& app);

/// Hands a web or store address to the platform and goes on; whether it opened is the
/// platform's business.
void openAddress(App& app, const std::string& url);

}  // namespace pellorim
