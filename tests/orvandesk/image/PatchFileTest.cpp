// The patch code file reader: what a file of each length fills.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "orvandesk/image/PatchFile.h"

namespace orvan {
namespace {

// Returns n bytes counting up from 1 and wrapping modulo 256, so each file position has a
// recognisable value.
std::vector<Byte> Counting(std::size_t n) {
    std::vector<Byte> v(n);
    std::iota(v.begin(), v.end(), Byte{1});
    return v;
}

TEST(OrvanPatchFile, AFileFillsWhatItCoversAndTheRestKeepsThePatchHeld) {
    // The sizes cover an empty file, one inside the 16-byte header, exactly the header, partway
    // into the code, exactly kPatchFileSize and more than it.
    for (const std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{16},
                                   std::size_t{300}, kPatchFileSize, std::size_t{2000}}) {
        const std::vector<Byte> file = Counting(size);
        PatchHeaderBuf header;
        header.fill(0xEE);
        PatchCodeBuf code;
        code.fill(0xDD);
        const std::size_t taken = ReadPatchBytes(file, header, code);
        EXPECT_EQ(taken, std::min(size, kPatchFileSize)) << size;
        for (std::size_t i = 0; i < kPatchFileSize; ++i) {
            // File byte i goes to header[i] for the first 16 bytes and to code[i − 16] after that.
            // Positions past the file's end keep the 0xEE or 0xDD fill.
            const Byte got = i < 16 ? header[i] : code[i - 16];
            const Byte kept = i < 16 ? Byte{0xEE} : Byte{0xDD};
            ASSERT_EQ(got, i < size ? file[i] : kept) << size << " at " << i;
        }
    }
}

TEST(OrvanPatchFile, AFileThatCannotBeReadLeavesTheBuffersAlone) {
    const auto dir = std::filesystem::temp_directory_path() / "orvan-patch-file-test";
    std::filesystem::create_directories(dir);
    PatchHeaderBuf header;
    header.fill(0xEE);
    PatchCodeBuf code;
    code.fill(0xDD);
    EXPECT_FALSE(LoadPatchFile(dir / "missing.bin", header, code).ok);
    // A directory path fails as well.
    EXPECT_FALSE(LoadPatchFile(dir, header, code).ok);
    // A FIFO with no writer is refused, not waited on.
    std::filesystem::remove(dir / "pipe.bin");
    ASSERT_EQ(::mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
    EXPECT_FALSE(LoadPatchFile(dir / "pipe.bin", header, code).ok);
    // None of the failed loads touched either buffer.
    EXPECT_EQ(header[0], 0xEE);
    EXPECT_EQ(code[0], 0xDD);

    {
        std::ofstream out(dir / "patch.bin", std::ios::binary);
        const auto bytes = Counting(600);
        out.write(reinterpret_cast<const char*>(bytes.data()), 600);
    }
    const PatchFileResult r = LoadPatchFile(dir / "patch.bin", header, code);
    EXPECT_TRUE(r.ok);
    // A 600-byte file is read only up to kPatchFileSize.
    EXPECT_EQ(r.bytes, kPatchFileSize);
    EXPECT_EQ(header[0], 1);
    // code[511] is file byte 527, which Counting set to 528 truncated to a byte.
    EXPECT_EQ(code[511], static_cast<Byte>(528));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace orvan
