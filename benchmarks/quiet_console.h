#pragma once
// A console that says nothing: a benchmark measures the work, not the printing of its lines.
#include <string_view>

#include "engine/base/console.h"

namespace bench {

class Silence : public engine::ConsoleSink {
public:
    void line(std::string_view) override {}
};

// The silence comes first among the bases, so it is there before the console that writes to it.
class QuietConsole : private Silence, public engine::Console {
public:
    QuietConsole() : engine::Console(static_cast<engine::ConsoleSink&>(*this)) {}
    using engine::Console::line;
};

}  // namespace bench
