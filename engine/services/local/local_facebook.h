#pragma once
// Facebook kept on this machine. A login answers on the engine's next timer pass with a
// "session" event of the phase "login", or, when the service is set to fail, with an error
// of the phase "loginFailed". A post to "me/feed" after a login is appended to
// "facebook_outbox.txt" in the documents folder, one JSON object a line (the UTC time, the
// path, the method and the fields), and answered once with a "request" event; it is an
// error when the service is set to fail, before a login, for any other request, or when
// the outbox cannot be written. The application id and any token are never written.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/base/scope.h"
#include "engine/services/facebook.h"
#include "engine/services/local/line_log.h"
#include "engine/services/local/utc_timestamp.h"
#include "engine/storage/storage.h"

namespace engine {

class LocalFacebook : public Facebook {
public:
    using Listener = std::function<void(const FacebookEvent&)>;
    static constexpr const char* kOutboxFile = "facebook_outbox.txt";

    /// The engine must outlive the service.
    LocalFacebook(Engine& engine, const Storage& storage, bool fails, WallClock clock = systemWallClock());

    void login(const std::string& appId, Listener listener, const std::vector<std::string>& permissions) override;
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& params) override;
    void logout() override;

    bool loggedIn() const { return loggedIn_; }

private:
    /// Sends the event to `listener` on the next timer pass.
    void answer(Listener listener, FacebookEvent event);
    FacebookEvent post(const std::string& path, const std::string& method,
                       const std::map<std::string, std::string>& params);

    Engine& engine_;
    LineLog outbox_;
    bool fails_;
    WallClock clock_;
    Listener listener_;
    std::string appId_;
    bool loggedIn_ = false;
    int posts_ = 0;
    Scope scope_;
};

}  // namespace engine
