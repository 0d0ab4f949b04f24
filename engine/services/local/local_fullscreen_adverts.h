#pragma once
// The full-screen advert client as house adverts. A request is answered on the next frame:
// with "adNotReceived" when adverts are switched off, before the session has started, or
// while another advert is still on screen; otherwise the interstitial shows ("adReceived",
// "adDisplayed") and ends as "adClosed" (its close mark) or "adClicked" (the advert
// itself). Every request gets exactly one of those final events.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/base/scope.h"
#include "engine/services/adverts.h"
#include "engine/services/local/interstitial_advert.h"

namespace engine {

class LocalFullscreenAdverts : public FullscreenAdverts {
public:
    using Listener = std::function<void(const FullscreenAdEvent&)>;

    /// The engine must outlive the service.
    LocalFullscreenAdverts(Engine& engine, bool advertsEnabled);
    ~LocalFullscreenAdverts() override;

    void init(const std::map<std::string, std::string>& appIds) override;
    void request(Listener listener) override;

    /// The id of the running platform chosen by `init` (empty before).
    const std::string& appId() const { return appId_; }
    /// The advert on screen, or null.
    InterstitialAdvert* advert() const;

private:
    void answer(Listener listener);

    Engine& engine_;
    bool enabled_;
    bool started_ = false;
    std::string appId_;
    std::weak_ptr<InterstitialAdvert> advert_;
    Scope scope_;
};

}  // namespace engine
