#pragma once
// Diagnostic lines of the game. Every line goes to stdout as plain text; a test can
// also keep them to look at what was said.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console {
public:
    /// Writes one line (no line end needed) to stdout and to the capture, if on.
    void line(std::string_view text);

    /// Keeps every later line in `captured()`; `echo` false keeps stdout quiet.
    void capture(bool echo = true);
    const std::vector<std::string>& captured() const { return captured_; }
    bool saw(std::string_view fragment) const;   ///< any captured line contains it
    void clearCaptured() { captured_.clear(); }

private:
    bool capturing_ = false;
    bool echo_ = true;
    std::vector<std::string> captured_;
};

}  // namespace engine
