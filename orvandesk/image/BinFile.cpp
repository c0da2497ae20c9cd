/*
 * Saves and loads the working image as a .bin file. Saving writes the bytes through
 * WriteFileSafely to the chosen path with ".bin" appended. Loading reads the file, requires the
 * minimum size and the I2C memory-kind marker, and copies the bytes into the image; each failure
 * is reported as a BinFileError with a message.
 */
#include "orvandesk/image/BinFile.h"

#include <algorithm>
#include <vector>

#include "common/platform/file/SafeFile.h"

namespace orvan {

std::filesystem::path BinSavePath(const std::filesystem::path& chosen) {
    std::filesystem::path path = chosen;
    // The suffix is always appended: "gun" becomes "gun.bin".
    path += ".bin";
    return path;
}

BinFileResult SaveBinFile(const std::filesystem::path& chosen, std::span<const Byte> content) {
    BinFileResult result;
    result.path = BinSavePath(chosen);
    result.message = platform::WriteFileSafely(result.path, content);
    if (!result.message.empty()) {
        result.error = BinFileError::CannotWrite;
        return result;
    }
    result.ok = true;
    result.bytes = content.size();
    return result;
}

BinFileResult LoadBinFile(const std::filesystem::path& path, WorkingImage& image) {
    BinFileResult result;
    result.path = path;
    const platform::FileRead file = platform::ReadRegularFile(path, kImageSize);
    if (!file.error.empty()) {
        // notRegular separates a path that is not a regular file from one that could not be
        // opened.
        result.error = file.notRegular ? BinFileError::NotRegularFile : BinFileError::CannotOpen;
        result.message = file.error;
        return result;
    }
    const std::vector<Byte>& content = file.bytes;
    // The size check comes first, so the marker byte is only read when it lies inside the file.
    if (content.size() < kBinMinimumSize || content[field::MemoryKindMarker] != kMemoryKindI2c) {
        result.error = BinFileError::NoMarker;
        result.message = kBinLoadErrorMessage;
        return result;
    }
    // Copies to the start of the image; image bytes beyond a shorter file keep their old values.
    std::copy(content.begin(), content.end(), image.begin());
    result.ok = true;
    result.bytes = content.size();
    return result;
}

}  // namespace orvan
