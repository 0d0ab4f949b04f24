#pragma once
// Whole-file reads of regular files. A file that is not there is an ordinary answer (the
// settings files are missing on a first run), so only other failures are reported. A file
// that is there but does not open (no permission, another owner, not a plain file) is a
// third answer of its own: it is a player's file all the same, so no caller may take it
// for a missing one and make it anew.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/console.h"

namespace engine {

enum class FileState { Readable, Missing, Unreadable };

struct FileCheck {
    FileState state = FileState::Missing;
    std::string error;  ///< why an existing file does not open
};

struct FileRead {
    std::optional<std::string> bytes;
    bool missing = false;  ///< nothing of that name is there
    std::string error;     ///< why an existing file could not be read
};

/// Whether a regular file opens for reading; reads nothing and says nothing itself.
FileCheck checkFile(const std::filesystem::path& path);

/// The bytes of a regular file, or why not; says nothing itself.
FileRead readFile(const std::filesystem::path& path);

/// The bytes of a regular file; nullopt when it cannot be opened or read (a console line
/// unless the file simply does not exist).
std::optional<std::string> readWholeFile(const std::filesystem::path& path, Console& console);

}  // namespace engine
