#pragma once
// Writes a whole file so that a crash or a full disk never leaves a
// half-written file under the target's name: a unique temporary file in the
// same folder, fsync, rename over the target, fsync of the folder. An
// existing target keeps its permissions.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// Empty on success, otherwise what went wrong (for the user).
std::string WriteFileSafely(const std::filesystem::path& target,
                            std::span<const std::uint8_t> content);

}  // namespace platform
