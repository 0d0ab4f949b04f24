#include "engine/storage/atomic_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// A new file gets the usual mode of a user's file; a replaced one keeps its own.
mode_t modeFor(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    return 0644;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    auto folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool AtomicFile::isTemporaryOf(std::string_view fileName, std::string_view target) {
    constexpr std::size_t kUnique = 6;  // the XXXXXX of the pattern below
    if (fileName.size() != target.size() + 2 + kUnique) return false;
    if (fileName.front() != '.' || fileName.substr(1, target.size()) != target || fileName[target.size() + 1] != '.')
        return false;
    for (char c : fileName.substr(target.size() + 2))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

AtomicFile::AtomicFile(std::filesystem::path target, Console& console)
    : target_(std::move(target)), console_(console) {
    std::string pattern = (folderOf(target_) / ("." + target_.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        fail("cannot create a temporary file", errno);
        return;
    }
    fd_ = UniqueFd(fd);
    temp_ = pattern;
    ok_ = true;
    if (::fchmod(fd_.get(), modeFor(target_)) != 0) fail("cannot set the file mode", errno);
}

AtomicFile::~AtomicFile() {
    if (!committed_) discard();
}

void AtomicFile::fail(const std::string& what, int err) {
    console_.line("Cannot write \"" + target_.string() + "\": " + what + " (" + std::strerror(err) +
                  "); the old file is left as it was");
    ok_ = false;
    discard();
}

void AtomicFile::discard() {
    fd_.reset();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool AtomicFile::write(std::string_view bytes) {
    while (ok_ && !bytes.empty()) {
        ssize_t n = ::write(fd_.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail("write failed", n < 0 ? errno : EIO);
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return ok_;
}

bool AtomicFile::commit() {
    if (!ok_ || committed_) return ok_ && committed_;
    if (::fsync(fd_.get()) != 0) {
        fail("flush to disk failed", errno);
        return false;
    }
    if (!fd_.close()) {
        fail("close failed", errno);
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail("rename failed", errno);
        return false;
    }
    committed_ = true;
    temp_.clear();
    // The rename is what makes the new file visible; flushing the folder makes it survive a
    // power cut. The new contents are in place either way, so a failure here is only said.
    UniqueFd folder(::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::fsync(folder.get()) != 0)
        console_.line("Wrote \"" + target_.string() + "\" but could not flush its folder (" +
                      std::strerror(errno) + ")");
    return true;
}

bool AtomicFile::writeWhole(const std::filesystem::path& target, std::string_view bytes, Console& console) {
    AtomicFile file(target, console);
    return file.write(bytes) && file.commit();
}

bool AtomicFile::copy(const std::filesystem::path& from, const std::filesystem::path& to, Console& console) {
    UniqueFd source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source) {
        console.line("Cannot copy \"" + from.string() + "\": " + std::strerror(errno));
        return false;
    }
    AtomicFile file(to, console);
    char buffer[64 * 1024];
    while (file.ok()) {
        ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            console.line("Cannot copy \"" + from.string() + "\": " + std::strerror(errno));
            return false;
        }
        if (n == 0) return file.commit();
        file.write(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    return false;
}

}  // namespace engine
