#pragma once
// Writes a whole file so that a crash or a full disk never leaves a half
// backup where a good one was: a unique temp file beside the target, fsync,
// rename over the target, fsync of the folder. An existing file keeps its
// permissions.

#include <cstdint>
#include <span>
#include <string>

namespace orvanctl {

// Empty on success, else what went wrong (for the user).
std::string WriteFileSafely(const std::string& path, std::span<const std::uint8_t> content);

}  // namespace orvanctl
