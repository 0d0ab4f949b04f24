#pragma once
// A text file in the documents folder that grows by one line at a time (the analytics log,
// the Facebook outbox). Each line is appended and flushed at once, so a crash loses at most
// the line being written. A file that cannot be written is reported on the console the
// first time only; later failures stay quiet but are still returned.
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/storage/storage.h"

namespace engine {

class LineLog {
public:
    LineLog(const Storage& storage, std::string fileName, Console& console);

    /// Appends `line` and a line end; false when the file could not be written.
    bool append(std::string_view line);
    const std::string& fileName() const { return fileName_; }

private:
    const Storage& storage_;
    std::string fileName_;
    Console& console_;
    bool reported_ = false;
};

/// The text with every control character (line ends and tabs included) turned into a
/// space, so that it stays on its own line and in its own field.
std::string oneLine(std::string_view text);

}  // namespace engine
