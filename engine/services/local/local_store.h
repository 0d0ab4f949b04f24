#pragma once
// The store's rating pop-up and web links, handed to an opener (on the desktop, the
// system's browser). The rating pop-up opens the product's App Store page. Only http and
// https addresses are opened; anything else is refused with a console line. With opening
// switched off (tests, CI) nothing is opened and a console line says what would have been.
#include <functional>
#include <string>

#include "engine/base/console.h"
#include "engine/services/store.h"

namespace engine {

class LocalStore : public Store {
public:
    /// Opens an address; false when the system could not.
    using Opener = std::function<bool(const std::string& url)>;

    LocalStore(Console& console, Opener opener, bool opensLinks);

    void showRatingPopup(const RatingRequest& request) override;
    void openUrl(const std::string& url) override;

    /// "https://apps.apple.com/app/id<appStoreId>"; empty unless the id is all digits.
    static std::string storePage(const std::string& appStoreId);

private:
    Console& console_;
    Opener opener_;
    bool opensLinks_;
};

}  // namespace engine
