#pragma once
// Diagnostic lines of the game: plain text, one line each, to stdout, or to a sink given
// in its place (a test keeps the lines to look at what was said).
#include <string_view>

namespace engine {

/// Where a console's lines go in place of stdout.
class ConsoleSink {
public:
    virtual ~ConsoleSink() = default;
    virtual void line(std::string_view text) = 0;
};

class Console {
public:
    /// Lines go to stdout.
    Console() = default;
    /// Lines go to `sink`, which outlives the console.
    explicit Console(ConsoleSink& sink) : sink_(&sink) {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// Writes one line (no line end needed).
    void line(std::string_view text);

private:
    ConsoleSink* sink_ = nullptr;
};

/// Writes one line to stdout, as a console without a sink does.
void printLine(std::string_view text);

}  // namespace engine
