#include "common/platform/file/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string Failure(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::span<const std::uint8_t> content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file gets from open(): 0666 less the umask. Read, not set
// and restored, so other threads never see a changed umask.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        unsigned mask = 0;
        if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) return 0666 & ~mask & 0777;
    }
    return 0644;
}

std::string UniqueName(const fs::path& file) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    return "." + file.filename().string() + "." + suffix + ".tmp";
}

// Gives the unnamed file `fd` a unique name in the folder. O_EXCL semantics:
// linkat never follows or replaces what is already there.
bool NameTempFile(int fd, int dir, const fs::path& file, std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = UniqueName(file);
        if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

int CreateNamedTempFile(int dir, const fs::path& file, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = UniqueName(file);
        // O_EXCL: a link planted at the name is never followed.
        const int fd =
            ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

struct Existing {
    bool present = false;
    struct stat info {};
};

// Fills and names one temporary file; false with errno set and nothing left
// behind on failure.
bool WriteTemp(int dir, const fs::path& file, const Existing& existing, mode_t mode,
               std::span<const std::uint8_t> content, bool unnamed, std::string& name) {
    int fd = -1;
    name.clear();
    if (unnamed) {
        // Never seen under any name until it is whole: a kill leaves nothing.
        fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    } else {
        fd = CreateNamedTempFile(dir, file, name);
    }
    if (fd < 0) return false;
    if (existing.present && ::fchown(fd, existing.info.st_uid, existing.info.st_gid) != 0) {
        // Only root or the group's member may; the mode is what matters.
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    if (ok && unnamed) ok = NameTempFile(fd, dir, file, name);
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (!name.empty()) ::unlinkat(dir, name.c_str(), 0);
        errno = error;
    }
    return ok;
}

}  // namespace

fs::path ResolveWriteTarget(const fs::path& target) {
    fs::path path = target;
    // As many links as the kernel follows.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code ec;
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) return path;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

std::string WriteFileSafely(const fs::path& target, std::span<const std::uint8_t> content) {
    const fs::path file = ResolveWriteTarget(target);
    if (file.filename().empty()) return Failure("Cannot write", target, EISDIR);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    Existing existing;
    if (::lstat(file.c_str(), &existing.info) == 0) {
        existing.present = true;
        // Renaming over a device, a FIFO or a folder would replace it, not write it.
        if (!S_ISREG(existing.info.st_mode))
            return "Cannot write " + target.string() + ": not a regular file";
    } else if (errno != ENOENT) {
        return Failure("Cannot write", target, errno);
    }
    const mode_t mode = existing.present ? (existing.info.st_mode & 07777) : NewFileMode();

    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Failure("Cannot write", target, errno);
    std::string temp;
    bool ok = WriteTemp(dir, file, existing, mode, content, true, temp);
    // File systems without unnamed files, or no /proc to name one: a named one.
    if (!ok) ok = WriteTemp(dir, file, existing, mode, content, false, temp);
    if (!ok) {
        const int error = errno;
        ::close(dir);
        return Failure("Cannot write", target, error);
    }
    if (::renameat(dir, temp.c_str(), dir, file.filename().c_str()) != 0) {
        const int error = errno;
        ::unlinkat(dir, temp.c_str(), 0);
        ::close(dir);
        return Failure("Cannot replace", target, error);
    }
    // The rename itself reaches the disk.
    ::fsync(dir);
    ::close(dir);
    return {};
}

FileRead ReadRegularFile(const fs::path& path, std::size_t limit) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = Failure("Cannot open", path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.notRegular = true;
        result.error = "Cannot open " + path.string() + ": not a regular file";
        ::close(fd);
        return result;
    }
    result.bytes.resize(limit);
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, result.bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = Failure("Cannot read", path, errno);
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.bytes.resize(result.error.empty() ? done : 0);
    return result;
}

}  // namespace platform
