// A process that keeps replacing one file through the safe writer is killed
// with SIGKILL at random moments: every time, the file holds one whole
// content or the other, never a mix, a cut or nothing.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "common/platform/file/SafeFile.h"
#include "tests/common/platform/file/SafeFileRewriter.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SafeFileKillTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("safe-file-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.conf";
    const auto first = rewriter::Content(0);
    const auto second = rewriter::Content(1);
    ASSERT_EQ(platform::WriteFileSafely(file, first), "");

    std::mt19937 random(std::random_device{}());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    int changes = 0;
    std::vector<std::uint8_t> previous = first;
    for (; kills < 300 && std::chrono::steady_clock::now() < deadline; ++kills) {
        std::string path = file.string();
        char* argv[] = {const_cast<char*>(SAFE_FILE_REWRITER), path.data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(::posix_spawn(&child, SAFE_FILE_REWRITER, nullptr, nullptr, argv, environ), 0);
        // Up to 30 ms, longer while no write has finished yet (a slow machine).
        const int longest = 30000 + (changes == 0 ? kills * 2000 : 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, longest)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the rewriter stopped by itself";

        const auto now = ReadAll(file);
        ASSERT_TRUE(now == first || now == second)
            << "after kill " << kills << ": " << now.size() << " bytes";
        if (now != previous) ++changes;
        previous = now;
        // A kill between naming and renaming the temporary file may leave it.
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) fs::remove(entry.path());
    }
    EXPECT_GT(changes, 0) << "the rewriter never finished a write in " << kills << " runs";
    fs::remove_all(dir);
}

}  // namespace
