// libFuzzer: any file content read as a patch code file.

#include <cstddef>
#include <cstdint>
#include <span>

#include "orvandesk/image/PatchFile.h"
#include "orvandesk/image/SectionCheck.h"

// Reads arbitrary bytes as a patch file into zeroed header and code buffers. It traps if
// ReadPatchBytes reports taking more than kPatchFileSize bytes. It then rebuilds the header check
// and traps unless header bytes 0 and 5 come out as 0x04 and 0x1A.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvan::PatchHeaderBuf header{};
    orvan::PatchCodeBuf code{};
    const std::size_t taken = orvan::ReadPatchBytes(std::span(data, size), header, code);
    if (taken > orvan::kPatchFileSize) __builtin_trap();
    orvan::CheckEEPatchCodeSection(header, code);
    if (header[0] != 0x04 || header[5] != 0x1A) __builtin_trap();
    return 0;
}
