#pragma once
// A whole-file replacement that never leaves a half-written file under the target's name.
// The bytes go to a temporary file in the target's folder; `commit` flushes it to the disk,
// renames it over the target and flushes the folder. Until then the old file stays as it
// was; an AtomicFile that ends without a commit (an error, an early return) removes its
// temporary file.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/storage/unique_fd.h"

namespace engine {

class AtomicFile {
public:
    /// Opens a fresh temporary file beside `target`; a console line when that fails.
    AtomicFile(std::filesystem::path target, Console& console);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// False once anything has failed; every later call then does nothing.
    bool ok() const { return ok_; }
    /// Appends bytes to the temporary file.
    bool write(std::string_view bytes);
    /// Flushes, renames over the target and flushes the folder; true when the new file is in place.
    bool commit();
    /// The temporary file's path (empty when it could not be made).
    const std::filesystem::path& tempPath() const { return temp_; }

    /// Whether `fileName` is the name of a temporary file made for a target named `target`:
    /// "." + target + "." + six letters or digits.
    static bool isTemporaryOf(std::string_view fileName, std::string_view target);

    /// Replaces `target` with exactly `bytes`.
    static bool writeWhole(const std::filesystem::path& target, std::string_view bytes, Console& console);
    /// Replaces `to` with a byte-for-byte copy of `from`.
    static bool copy(const std::filesystem::path& from, const std::filesystem::path& to, Console& console);

private:
    void fail(const std::string& what, int err);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    Console& console_;
    UniqueFd fd_;
    bool ok_ = false;
    bool committed_ = false;
};

}  // namespace engine
