#pragma once
// The BIN file of pellisdesk: exactly the layout of the default data (the
// 256-byte parameter block, the name table, the 32 macro blocks), no header
// and no marker. The window runs the dialogs; these functions move bytes.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "pellisdesk/image/PellisData.h"

namespace pellis {

struct BinFileResult {
    bool ok = false;
    std::string message;  // for the user when !ok
    std::filesystem::path path;
};

// The file a save writes: ".bin" is always appended to the chosen name.
std::filesystem::path BinSavePath(const std::filesystem::path& chosen);

// Writes the parts to BinSavePath(chosen), replacing an existing file only
// once the new one is complete.
BinFileResult SaveBinFile(const std::filesystem::path& chosen, const PellisDataParts& parts);

// The file's three parts. A file that is not exactly 34,048 bytes long is
// refused: a shorter one would leave parts of the working data mixed with
// the file's, a longer one is not a file of this layout.
struct BinLoad {
    BinFileResult result;
    std::optional<PellisDataParts> parts;
};
BinLoad LoadBinFile(const std::filesystem::path& path);
// The same check on bytes already in memory (the file reader's core).
std::optional<PellisDataParts> ParseBinBytes(std::span<const Byte> bytes);

inline constexpr char kBinSizeMessage[] =
    "The file is not a pellisdesk BIN file (34048 bytes expected).";

}  // namespace pellis
