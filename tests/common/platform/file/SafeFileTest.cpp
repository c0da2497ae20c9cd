/*
 * Tests the safe writer and the regular-file reader against a fresh scratch folder for each test.
 * The writer replaces a file's content while keeping its permission bits, writes through symbolic
 * links to their final target, and gives new files the umask's rights. On failure it returns an
 * error that names the path and leaves no temporary file behind. The reader refuses FIFOs, folders
 * and devices without blocking, reports a missing file apart from a wrong type, and stops at the
 * byte limit it is given.
 */
#include "common/platform/file/SafeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named by process id and test name, so parallel runs and sibling
// tests never share files.
class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("safe-file-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that crashed with the same process id and test
        // name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // An empty returned string means success; the tests treat any other text as the error message.
    static std::string Write(const fs::path& path, const std::string& text) {
        return platform::WriteFileSafely(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // lstat reports on a link itself, not its target; the 07777 mask keeps the permission, setuid,
    // setgid and sticky bits. The return value is not checked, so a failed call leaves info zeroed
    // and gives 0.
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }
    // Every name in the folder, so a left temporary file shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename());
        // Sorted, so the result compares equal to a literal list whatever order the folder is
        // listed in.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

TEST_F(SafeFileTest, ReplacesTheFileKeepingItsModeAndLeavesNothingElse) {
    const fs::path file = dir / "store.conf";
    // The old content is longer than the new, so a replacement that failed to truncate would leave
    // a visible tail.
    std::ofstream(file) << "old content that is longer than the new";
    ::chmod(file.c_str(), 0600);
    ASSERT_EQ(Write(file, "new"), "");
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Mode(file), 0600u) << "a private file stays private";
    EXPECT_EQ(Names(), std::vector<std::string>{"store.conf"});

    // A new file gets what the umask allows, like any other program's.
    const mode_t old = ::umask(027);
    EXPECT_EQ(Write(dir / "fresh.conf", "x"), "");
    ::umask(old);
    // With umask 027 a new file gets 0666 & ~027 = 0640.
    EXPECT_EQ(Mode(dir / "fresh.conf"), 0640u);
}

// again.bin points to backup.bin, which points to real/backup.bin. Both links are relative, so
// each one resolves against the folder that holds it.
TEST_F(SafeFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
    fs::create_directories(dir / "real");
    std::ofstream(dir / "real" / "backup.bin") << "old";
    ::chmod((dir / "real" / "backup.bin").c_str(), 0640);
    fs::create_symlink("real/backup.bin", dir / "backup.bin");
    fs::create_symlink("backup.bin", dir / "again.bin");  // a chain of two

    ASSERT_EQ(Write(dir / "again.bin", "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "backup.bin"));
    EXPECT_TRUE(fs::is_symlink(dir / "again.bin"));
    EXPECT_EQ(Read(dir / "real" / "backup.bin"), "new");
    EXPECT_EQ(Mode(dir / "real" / "backup.bin"), 0640u);
    // real/ must hold exactly one entry, backup.bin, so no temporary file is left beside the
    // target.
    EXPECT_EQ(fs::directory_iterator(dir / "real")->path().filename(), "backup.bin");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

TEST_F(SafeFileTest, FailuresNameThePathAndLeaveNoTemporaryFile) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "folder" / "inside");
    std::ofstream(dir / "keep") << "kept";
    struct Case {
        fs::path target;
        const char* named;
    };
    // Covers a FIFO, a folder and a file whose parent folder is missing. The last case expects the
    // error to contain missing/file, not just the last name.
    for (const Case& c : {Case{dir / "pipe", "pipe"}, Case{dir / "folder", "folder"},
                          Case{dir / "missing" / "file", "missing/file"}}) {
        SCOPED_TRACE(c.target.string());
        const std::string error = Write(c.target, "new");
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    struct stat info {};
    ASSERT_EQ(::lstat((dir / "pipe").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "a FIFO is never replaced";
    EXPECT_TRUE(fs::is_directory(dir / "folder" / "inside"));
    // Only the three entries made above remain, so none of the failed writes left a temporary file
    // in dir.
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "keep", "pipe"}));
}

// A FIFO with no writer would block a plain open() for ever.
TEST_F(SafeFileTest, ReadingRefusesAnythingButARegularFileWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "pipe.bin").c_str(), 0600), 0);
    std::ofstream(dir / "file.bin") << "0123456789";
    for (const fs::path& path : {dir / "pipe.bin", dir.parent_path(), fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        const platform::FileRead read = platform::ReadRegularFile(path, 100);
        EXPECT_TRUE(read.notRegular);
        EXPECT_NE(read.error.find(path.string()), std::string::npos) << read.error;
    }
    EXPECT_EQ(platform::ReadRegularFile(dir / "file.bin", 4).bytes.size(), 4u);
    const platform::FileRead whole = platform::ReadRegularFile(dir / "file.bin", 100);
    EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "0123456789");
    const platform::FileRead missing = platform::ReadRegularFile(dir / "none.bin", 100);
    EXPECT_FALSE(missing.notRegular);
    EXPECT_NE(missing.error.find("none.bin"), std::string::npos);
}

}  // namespace
