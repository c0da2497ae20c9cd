/*
 * Loads a patch code file into the header and code buffers. LoadPatchFile reads at most 528 bytes
 * of a regular file, and ReadPatchBytes splits them: header first, then code.
 */
#include "orvandesk/image/PatchFile.h"

#include <algorithm>
#include <vector>

#include "common/platform/file/SafeFile.h"

namespace orvan {

std::size_t ReadPatchBytes(std::span<const Byte> file, PatchHeaderBuf& header, PatchCodeBuf& code) {
    // For example, a 20-byte file gives taken 20 and inHeader 16, so 4 bytes go into code and the
    // rest of code keeps its old bytes.
    const std::size_t taken = std::min(file.size(), kPatchFileSize);
    const std::size_t inHeader = std::min(taken, header.size());
    std::copy_n(file.begin(), inHeader, header.begin());
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(inHeader), taken - inHeader,
                code.begin());
    return taken;
}

PatchFileResult LoadPatchFile(const std::filesystem::path& path, PatchHeaderBuf& header,
                              PatchCodeBuf& code) {
    PatchFileResult result;
    // Only a regular file: a folder reads as empty, a FIFO would block.
    const platform::FileRead file = platform::ReadRegularFile(path, kPatchFileSize);
    // On a read error the result stays ok false with bytes 0, and neither buffer is touched.
    if (!file.error.empty()) return result;
    const std::vector<Byte>& content = file.bytes;
    const std::size_t count = content.size();
    result.bytes = ReadPatchBytes(std::span<const Byte>(content.data(), count), header, code);
    result.ok = true;
    return result;
}

}  // namespace orvan
