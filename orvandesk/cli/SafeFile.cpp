/*
 * Replaces a file by writing its content into a temp file made by mkstemp in the target's own
 * folder. The temp file is given the target's permissions or the umask default, written fully and
 * fsynced, then renamed over the target. Being in the same folder keeps the rename within one
 * filesystem. Every failure removes the temp file and returns a message built by Failure, and an
 * empty string means success.
 */
#include "orvandesk/cli/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace orvanctl {

namespace {

// For example "Cannot write /x/b.bin: No space left on device".
std::string Failure(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

}  // namespace

std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> content) {
    const std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    // A bare name such as "b.bin" gives the pattern "./.b.bin.XXXXXX".
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp rewrites the XXXXXX in place, which is why the pattern is copied into a writable,
    // NUL-terminated buffer.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Failure("Cannot write in the folder of", path, errno);
    const std::string temp(name.data());

    auto abandon = [&](const std::string& what) {
        // errno is saved first because close and unlink may overwrite it.
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Failure(what, path, error);
    };

    struct stat existing {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &existing) == 0) {
        // All permission bits are kept, including the setuid, setgid and sticky bits.
        mode = existing.st_mode & 07777;
    } else {
        // A new file gets the usual permissions, less the user's umask.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return abandon("Cannot set the permissions of");

    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            // An interrupted write is retried, and a partial write continues from done.
            if (errno == EINTR) continue;
            return abandon("Cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename, so the target is never replaced by a file that
    // is not yet written.
    if (::fsync(fd) != 0) return abandon("Cannot write");
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("Cannot write", path, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("Cannot replace", path, error);
    }
    // Syncing the folder makes the rename itself durable. A failure here is ignored because the
    // target has already been replaced.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace orvanctl
