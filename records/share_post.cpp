#include "records/share_post.h"

#include "shell/format_score.h"

namespace pellorim {

std::map<std::string, std::string> sharePostFields(std::int64_t totalScore, std::string_view studioWebAddress) {
    std::string_view host = studioWebAddress;
    if (const auto scheme = host.find("://"); scheme != std::string_view::npos) host.remove_prefix(scheme + 3);
    host = host.substr(0, host.find('/'));
    const std::string address(studioWebAddress);
    return {
        {"message", ""},
        {"name", "I just scored " + formatScore(totalScore) + " points in Pellorim!"},
        {"caption", std::string(host)},
        {"link", address + "/pellorim/"},
        {"picture", address + "/images/PLM-Icon-Thumb.png"},
    };
}

ShareStep shareStepFor(const engine::FacebookEvent& event) {
    if (event.isError) return ShareStep::ShowError;
    if (event.type == "session") return event.phase == "login" ? ShareStep::SendPost : ShareStep::Nothing;
    if (event.type == "request") return ShareStep::ShowSuccess;
    return ShareStep::Nothing;
}

}  // namespace pellorim
