/*
 * Checks the tracing wrapper that a HID system is wrapped in. It expects the trace file to be
 * created with mode 0600 whatever the umask, and never to be written through or created via a
 * symbolic link at its path. It also expects the trace to stop at its byte cap with a closing
 * "trace stopped" line. The fake system and handle succeed at every call, so only the tracing
 * layer decides what reaches the file.
 */
#include "common/platform/hid/HidTrace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// One interface that accepts every report.
class QuietHandle final : public platform::HidHandle {
public:
    bool attributes(platform::HidAttributes&) override { return true; }
    bool capabilities(platform::HidCaps&) override { return true; }
    bool setFeature(std::span<const uint8_t>) override { return true; }
    bool getFeature(std::span<uint8_t>) override { return true; }
    bool readInput(std::span<uint8_t>) override { return true; }
    void cancelRead() override {}
};

class QuietSystem final : public platform::HidSystem {
public:
    std::vector<std::string> enumerate() override { return {"quiet"}; }
    platform::HidHandlePtr open(const std::string&, platform::HidAccess) override {
        return std::make_shared<QuietHandle>();
    }
};

class HidTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hid-trace-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Sends `reports` feature reports through a trace to `path`.
    static void Trace(const fs::path& path, int reports, std::size_t cap = platform::kHidTraceCap) {
        // Each call builds a new tracing system over the same path, so a second call on one path
        // acts as a second run.
        auto system = platform::makeTracingHidSystem(std::make_shared<QuietSystem>(), path, cap);
        auto handle = system->open("quiet", platform::HidAccess::ReadWrite);
        const std::vector<uint8_t> report(8, 0x40);
        for (int i = 0; i < reports; ++i) handle->setFeature(report);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    fs::path dir;
};

TEST_F(HidTraceTest, TheTraceIsPrivateAndNeverWrittenThroughALink) {
    // Umask 0 removes no bits, so a 0600 result can only come from the trace code itself.
    const mode_t old = ::umask(0);
    Trace(dir / "trace.txt", 2);
    ::umask(old);
    EXPECT_EQ(Mode(dir / "trace.txt"), 0600u);
    // All 8 report bytes are 0x40: the first is shown as the report id and the rest as data bytes.
    EXPECT_NE(Read(dir / "trace.txt").find("host->dev feature id=40 40 40"), std::string::npos);

    // A link planted at the name, to a file of the user's or to nowhere.
    std::ofstream(dir / "precious") << "kept";
    fs::create_symlink(dir / "precious", dir / "link.txt");
    fs::create_symlink(dir / "nowhere", dir / "dangling.txt");
    // Neither the link to an existing file nor the dangling link may be followed. The checks below
    // confirm the target is unchanged and the dangling target was never created.
    Trace(dir / "link.txt", 2);
    Trace(dir / "dangling.txt", 2);
    EXPECT_EQ(Read(dir / "precious"), "kept");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST_F(HidTraceTest, TheTraceStopsAtItsCapWithALineThatSaysSo) {
    const fs::path trace = dir / "trace.txt";
    Trace(trace, 1000, 2000);
    const std::string text = Read(trace);
    // 1000 reports would far exceed the 2000-byte cap; the 100-byte margin leaves room for the
    // closing line.
    EXPECT_LE(text.size(), 2100u);
    EXPECT_NE(text.rfind("trace stopped"), std::string::npos);
    // A later run appends nothing to a full file but the same last line.
    Trace(trace, 10, 2000);
    // A second run on a full file adds exactly one more copy of the closing line: the text from
    // the last "trace stopped" to the end.
    EXPECT_EQ(Read(trace).size(), text.size() + text.substr(text.rfind("trace stopped")).size());
}

}  // namespace
