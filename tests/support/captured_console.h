#pragma once
// A console whose lines a test can look at. Until `capture` it writes to stdout as the
// game's does; from then on it keeps every line, and after `capture(false)` says nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/console.h"

namespace testing_support {

class LineCapture : public engine::ConsoleSink {
public:
    void line(std::string_view text) override;

    /// Keeps every later line in `captured()`; `echo` false keeps stdout quiet.
    void capture(bool echo = true);
    const std::vector<std::string>& captured() const { return captured_; }
    bool saw(std::string_view fragment) const;  ///< any captured line contains it
    void clearCaptured() { captured_.clear(); }

private:
    bool capturing_ = false;
    bool echo_ = true;
    std::vector<std::string> captured_;
};

// The capture comes first among the bases, so it is there before the console that writes to it.
class CapturedConsole : private LineCapture, public engine::Console {
public:
    CapturedConsole() : engine::Console(static_cast<engine::ConsoleSink&>(*this)) {}

    using engine::Console::line;
    using LineCapture::capture;
    using LineCapture::captured;
    using LineCapture::clearCaptured;
    using LineCapture::saw;
};

}  // namespace testing_support
