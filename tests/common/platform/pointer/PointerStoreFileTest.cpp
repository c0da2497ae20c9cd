/*
 * Checks on disk that the store replaces its file whole. The first write creates the missing
 * "orvandesk" folder and the file. A mode set afterwards with chmod survives five more rewrites.
 * After them the folder holds only the one file, and that file has both groups' last values.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/platform/pointer/PointerStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(PointerStoreFile, ReplacedWholeKeepingItsRightsAndLeavingNoTemporaryFiles) {
    char name[] = "/tmp/pointer-store-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const fs::path dir = name;
    const fs::path file = dir / "orvandesk" / "pointer.conf";

    PointerStore store(file);
    ASSERT_TRUE(store.write(PointerGroup::Mouse, {{"MouseSensitivity", "14"}}));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // Five rewrites in a row: a temporary file left by any of them would raise the entry count
    // checked below above one.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(store.write(PointerGroup::Desktop, {{"WheelScrollLines", std::to_string(i)}}));

    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits, so 0640 is compared alone.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_NE(text.str().find("MouseSensitivity=14\n"), std::string::npos);
    EXPECT_NE(text.str().find("WheelScrollLines=5\n"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
