#include "orvandesk/image/PatchFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace orvan {

std::size_t ReadPatchBytes(std::span<const Byte> file, PatchHeaderBuf& header, PatchCodeBuf& code) {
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
    std::error_code ec;
    // A folder opens as a stream on some systems and then reads as empty.
    if (std::filesystem::is_directory(path, ec)) return result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    std::array<Byte, kPatchFileSize> content{};
    in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
    if (in.bad()) return result;
    const auto count = static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0));
    result.bytes = ReadPatchBytes(std::span<const Byte>(content.data(), count), header, code);
    result.ok = true;
    return result;
}

}  // namespace orvan
