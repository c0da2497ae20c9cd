#pragma once
// The patch code file: the 16-byte patch header followed by the 512 bytes of
// code, 528 bytes in all. Header bytes 0..7 are recomputed before a write
// (CheckEEPatchCodeSection); bytes 8..15 and the code go to the mouse as read.

#include <cstddef>
#include <filesystem>
#include <span>

#include "orvandesk/image/ImageBuffers.h"

namespace orvan {

inline constexpr std::size_t kPatchFileSize = region::PatchHeader.length + region::PatchCode.length;

// Copies the file's bytes into the header and code buffers. A shorter file
// fills only what it covers and the rest keeps what the buffers held (the
// patch read from the mouse); bytes past 527 are ignored. Returns how many
// bytes were taken.
std::size_t ReadPatchBytes(std::span<const Byte> file, PatchHeaderBuf& header, PatchCodeBuf& code);

struct PatchFileResult {
    bool ok = false;  // false: the file could not be opened or read
    std::size_t bytes = 0;
};

// Reads the first 528 bytes of `path` into the buffers as ReadPatchBytes
// does. A file that cannot be read leaves both buffers untouched.
PatchFileResult LoadPatchFile(const std::filesystem::path& path, PatchHeaderBuf& header,
                              PatchCodeBuf& code);

}  // namespace orvan
