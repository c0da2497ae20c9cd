#pragma once
// Writes a whole file so that a crash, a kill or a full disk never leaves a
// half-written file under the target's name: a new unnamed (or uniquely
// named, created exclusively) temporary file in the target's folder, fsync,
// rename over the target, fsync of the folder. An existing target keeps its
// permissions; a target that is a symbolic link stays a link and the file it
// points to is replaced. No temporary file is left on any failure.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Empty on success, otherwise what went wrong, naming the path (for the user).
std::string WriteFileSafely(const std::filesystem::path& target,
                            std::span<const std::uint8_t> content);

// The file a write to `target` replaces: `target` itself, or where its chain
// of symbolic links ends (which need not exist yet).
std::filesystem::path ResolveWriteTarget(const std::filesystem::path& target);

struct FileRead {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when read, otherwise naming the path
    bool notRegular = false;
};

// Up to `limit` bytes from the start of a regular file. Opened without
// blocking and checked before reading, so a FIFO or a device never hangs the
// caller: it is refused with notRegular.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace platform
