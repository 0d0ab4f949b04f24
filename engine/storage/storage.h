#pragma once
// The game's files, by plain name, in the documents folder or the resource folder. A name
// that could reach outside its folder ("../x", "a/b", ".", "..") is refused with a console
// line, so no caller can touch a file elsewhere. Writes go to the documents folder only
// and are atomic: a reader sees the old file or the new one, never a part.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/storage/file_reader.h"
#include "engine/storage/folder.h"

namespace engine {

class Storage {
public:
    /// Creates the documents folder where it is missing (a console line if that fails).
    Storage(std::filesystem::path documents, std::filesystem::path resources, Console& console);

    /// Where the storage says what went wrong.
    Console& console() const { return console_; }
    /// The folder itself.
    const std::filesystem::path& folder(Folder which) const;
    /// The path of `name` in a folder; empty (and a console line) for a name that is not plain.
    std::filesystem::path pathFor(std::string_view name, Folder which) const;
    /// The whole file; nullopt when it is missing or cannot be read (a console line for the latter).
    std::optional<std::string> read(std::string_view name, Folder which) const;
    /// The whole file, that it is missing, or why it cannot be read; says nothing itself.
    FileRead load(std::string_view name, Folder which) const;
    /// Whether the file opens for reading, without reading it; says nothing itself.
    FileCheck check(std::string_view name, Folder which) const;
    /// Replaces (or creates) the documents file `name` with `contents`; false when the old file stayed.
    bool write(std::string_view name, std::string_view contents) const;
    /// True when `name` is there as a regular file that opens for reading.
    bool exists(std::string_view name, Folder which) const;
    /// Copies `name` byte for byte from one folder into the documents folder, atomically.
    bool copyToDocuments(std::string_view name, Folder from) const;
    /// Removes from the documents folder the temporary files that writes of `names` left
    /// when the process ended before their rename, and nothing else; returns how many.
    int removeLeftoverTemporaries(std::span<const std::string_view> names) const;

private:
    std::filesystem::path documents_;
    std::filesystem::path resources_;
    Console& console_;
};

}  // namespace engine
