#pragma once
// The banner advert as a house banner (house_banner.h): the game's name and version in gold
// over one of its own messages, moving on to the next message every refresh interval
// (engine timers). On the "iPad" branch the place is given in device pixels from the
// visible screen's top-left corner and is turned into content units here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/base/scope.h"
#include "engine/services/adverts.h"
#include "engine/services/local/house_banner.h"

namespace engine {

class LocalBannerAdverts : public BannerAdverts {
public:
    /// The engine must outlive the service.
    explicit LocalBannerAdverts(Engine& engine);
    ~LocalBannerAdverts() override;

    void init(const std::string& provider, const std::string& placement) override;
    /// Replaces any banner already shown.
    void show(const std::string& kind, float x, float y, double refreshSeconds) override;
    void hide() override;

    /// The banner on screen, or null.
    Group* banner() const { return banner_.lock().get(); }
    /// The message the banner shows now.
    const std::string& message() const { return messages_[current_]; }

private:
    void showMessage();

    Engine& engine_;
    std::vector<std::string> messages_;
    size_t current_ = 0;
    std::weak_ptr<Group> banner_;
    std::weak_ptr<Text> text_;
    std::unique_ptr<Scope> scope_;  // the shown banner's refresh timer
};

}  // namespace engine
