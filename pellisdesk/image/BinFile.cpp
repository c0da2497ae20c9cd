/*
 * Saves and loads the image as one flat file in the default data's layout. A save joins the parts
 * and writes them under the chosen name plus ".bin". A load reads the file, capped one byte past
 * that layout, and lets SplitPellisData accept or refuse it; a refused file gets the size message.
 */
#include "pellisdesk/image/BinFile.h"

#include <vector>

#include "common/platform/file/SafeFile.h"

namespace pellis {

std::filesystem::path BinSavePath(const std::filesystem::path& chosen) {
    std::filesystem::path path = chosen;
    path += ".bin";
    return path;
}

BinFileResult SaveBinFile(const std::filesystem::path& chosen, const PellisDataParts& parts) {
    BinFileResult result;
    result.path = BinSavePath(chosen);
    const std::vector<Byte> bytes = JoinPellisData(parts);
    // The writer reports success with an empty message, and any text it returns becomes the user's
    // error.
    result.message = platform::WriteFileSafely(result.path, bytes);
    result.ok = result.message.empty();
    return result;
}

std::optional<PellisDataParts> ParseBinBytes(std::span<const Byte> bytes) {
    return SplitPellisData(bytes);
}

BinLoad LoadBinFile(const std::filesystem::path& path) {
    BinLoad load;
    load.result.path = path;
    // One byte more than the layout is enough to tell a longer file.
    const platform::FileRead file = platform::ReadRegularFile(path, kPellisDataSize + 1);
    if (!file.error.empty()) {
        load.result.message = file.error;
        return load;
    }
    const std::vector<Byte>& bytes = file.bytes;
    load.parts = ParseBinBytes(bytes);
    if (!load.parts) {
        load.result.message = kBinSizeMessage;
        return load;
    }
    load.result.ok = true;
    return load;
}

}  // namespace pellis
