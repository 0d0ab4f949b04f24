#include "engine/storage/storage.h"

#include <system_error>

#include "engine/storage/atomic_file.h"
#include "engine/storage/file_name.h"

namespace engine {

Storage::Storage(std::filesystem::path documents, std::filesystem::path resources, Console& console)
    : documents_(std::move(documents)), resources_(std::move(resources)), console_(console) {
    std::error_code ec;
    std::filesystem::create_directories(documents_, ec);
    if (ec)
        console_.line("Cannot create the documents folder \"" + documents_.string() + "\": " + ec.message());
}

const std::filesystem::path& Storage::folder(Folder which) const {
    return which == Folder::Documents ? documents_ : resources_;
}

std::filesystem::path Storage::pathFor(std::string_view name, Folder which) const {
    if (!isPlainFileName(name)) {
        // The name may hold anything, NUL included; say it printably.
        std::string shown;
        for (char c : name) shown += (c == '\0') ? std::string("\\0") : std::string(1, c);
        console_.line("Refused the file name \"" + shown + "\": only plain names inside the folder are allowed");
        return {};
    }
    return folder(which) / std::string(name);
}

std::optional<std::string> Storage::read(std::string_view name, Folder which) const {
    auto path = pathFor(name, which);
    if (path.empty()) return std::nullopt;
    return readWholeFile(path, console_);
}

FileRead Storage::load(std::string_view name, Folder which) const {
    auto path = pathFor(name, which);
    if (path.empty()) return {std::nullopt, false, "not a plain file name"};
    return readFile(path);
}

FileCheck Storage::check(std::string_view name, Folder which) const {
    auto path = pathFor(name, which);
    if (path.empty()) return {FileState::Unreadable, "not a plain file name"};
    return checkFile(path);
}

bool Storage::write(std::string_view name, std::string_view contents) const {
    auto path = pathFor(name, Folder::Documents);
    return !path.empty() && AtomicFile::writeWhole(path, contents, console_);
}

bool Storage::exists(std::string_view name, Folder which) const {
    return check(name, which).state == FileState::Readable;
}

int Storage::removeLeftoverTemporaries(std::span<const std::string_view> names) const {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(documents_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string file = it->path().filename().string();
        bool ours = false;
        for (std::string_view name : names) ours = ours || AtomicFile::isTemporaryOf(file, name);
        // A temporary file is a plain file of its own; a folder or a link of that name is not one.
        std::error_code kind;
        if (!ours || !it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) ++removed;
        else console_.line("Cannot remove the leftover \"" + it->path().string() + "\": " + gone.message());
    }
    return removed;
}

bool Storage::copyToDocuments(std::string_view name, Folder from) const {
    auto source = pathFor(name, from);
    auto target = pathFor(name, Folder::Documents);
    if (source.empty() || target.empty()) return false;
    if (source == target) return true;
    return AtomicFile::copy(source, target, console_);
}

}  // namespace engine
