#pragma once
// The Facebook post that shares a score, and how the share listener reads the network's
// answers. The post goes to "me/feed" with "POST" and five fields built on the studio's
// web address (a scheme and a host, no path).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/facebook.h"

namespace pellorim {

inline constexpr std::string_view kSharePath = "me/feed", kShareMethod = "POST",
                                  kSharePermission = "publish_stream";

/// message, name, caption, link and picture of the post for `totalScore`.
std::map<std::string, std::string> sharePostFields(std::int64_t totalScore, std::string_view studioWebAddress);

/// What the share listener does with one answer of the network.
enum class ShareStep {
    ShowError,    ///< any answer with the error flag: the "ERROR" alert with the response
    SendPost,     ///< the login succeeded: send the post
    ShowSuccess,  ///< the post was made: the button goes, then the "Success" alert
    Nothing,      ///< any other session phase
};

ShareStep shareStepFor(const engine::FacebookEvent& event);

}  // namespace pellorim
