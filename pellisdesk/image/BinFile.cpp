#include "pellisdesk/image/BinFile.h"

#include <fstream>
#include <iterator>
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        load.result.message = "Cannot open " + path.string();
        return load;
    }
    // One byte more than the layout is enough to tell a longer file.
    std::vector<Byte> bytes(kPellisDataSize + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    load.parts = ParseBinBytes(bytes);
    if (!load.parts) {
        load.result.message = kBinSizeMessage;
        return load;
    }
    load.result.ok = true;
    return load;
}

}  // namespace pellis
