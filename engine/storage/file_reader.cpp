#include "engine/storage/file_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/unique_fd.h"

namespace engine {

namespace {

std::string reason(const char* what, int err) { return std::string(what) + " (" + std::strerror(err) + ")"; }

// Opens a regular file for reading; on failure `check` says why, or that nothing is there.
UniqueFd openRegular(const std::filesystem::path& path, FileCheck& check) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) check = {FileState::Missing, {}};
        else check = {FileState::Unreadable, reason("open failed", errno)};
        return fd;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        check = {FileState::Unreadable, reason("stat failed", errno)};
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        check = {FileState::Unreadable, reason("not a regular file", EISDIR)};
        return {};
    }
    check = {FileState::Readable, {}};
    return fd;
}

}  // namespace

FileCheck checkFile(const std::filesystem::path& path) {
    FileCheck check;
    openRegular(path, check);
    return check;
}

FileRead readFile(const std::filesystem::path& path) {
    FileCheck check;
    UniqueFd fd = openRegular(path, check);
    if (!fd) return {std::nullopt, check.state == FileState::Missing, check.error};
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, false, reason("read failed", errno)};
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return {std::move(bytes), false, {}};
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, Console& console) {
    FileRead read = readFile(path);
    if (!read.bytes && !read.missing) console.line("Cannot read \"" + path.string() + "\": " + read.error);
    return std::move(read.bytes);
}

}  // namespace engine
