#include "tests/support/captured_console.h"

namespace testing_support {

void LineCapture::line(std::string_view text) {
    if (echo_) engine::printLine(text);
    if (capturing_) captured_.emplace_back(text);
}

void LineCapture::capture(bool echo) {
    capturing_ = true;
    echo_ = echo;
}

bool LineCapture::saw(std::string_view fragment) const {
    for (const auto& l : captured_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
