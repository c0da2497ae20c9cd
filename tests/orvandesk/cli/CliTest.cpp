// orvanctl's commands on the session against the simulated mouse, on the
// virtual clock: the bytes the mouse ends up holding and the reports that
// reached it.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvandesk/cli/Arguments.h"
#include "orvandesk/cli/Commands.h"
#include "orvandesk/image/ImageLayout.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

// Reads the bundled default image number n from the Qt resources; a missing resource gives an
// empty vector.
std::vector<uint8_t> Resource(int n) {
    QFile file(QStringLiteral(":/res/ORVANDATA_CFG%1").arg(n));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// A file that cannot be opened reads as empty, so a missing backup compares unequal to any image.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A copy of n bytes starting at offset; the caller keeps offset + n within the memory.
std::vector<uint8_t> Bytes(const std::vector<uint8_t>& memory, std::size_t offset, std::size_t n) {
    return {memory.begin() + static_cast<long>(offset),
            memory.begin() + static_cast<long>(offset + n)};
}

// Each test starts with the simulated mouse holding image 1 and a fresh temporary directory for
// files.
class CliTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        plugMouse(Resource(1));
        ASSERT_TRUE(dir.isValid());
    }

    // The command line as main() runs it: parsed first, then carried out.
    int run(const std::vector<std::string>& args) {
        // Emptied first so out and err hold only this run's output.
        out.str({});
        err.str({});
        const auto parsed = orvanctl::ParseArguments(args);
        // A parse failure returns at once, before the environment and so the mouse are used.
        if (!parsed.request) {
            err << parsed.error;
            return orvanctl::kExitUsage;
        }
        orvanctl::Environment env{hid, &clock};
        return orvanctl::RunRequest(*parsed.request, env, out, err);
    }
    std::string path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    QTemporaryDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

// Key sets are one-based on the command line and zero-based in offsets, while buttons pass through
// unchanged: "--key-set 2" and button 4 give KeyEntryOffset(1, 4).
TEST_F(CliTest, CtrlCOnButton4OfModeBIsStoredWithTheWindowsWriteProfilesReports) {
    ASSERT_EQ(run({"set", "button", "4", "--key-set", "2", "Ctrl+C"}), 0) << err.str();
    EXPECT_EQ(Bytes(mouse->memory(), orvan::KeyEntryOffset(1, 4), 4),
              (std::vector<uint8_t>{0x02, 0x01, 0x06, 0x00}));

    // WriteProfiles as the window runs it: one memory write of the three key
    // tables in 21 chunks, the user section fetched back, the key set
    // reloaded (0x0F, then the real value); then our check of what was stored.
    const auto sent = this->sent();
    // The report that starts the memory write; everything after it is checked in order.
    const auto write = std::find(sent.begin(), sent.end(), "40 07 00 C0 00 93 00 00");
    ASSERT_NE(write, sent.end());
    std::vector<std::string> after(write + 1, sent.end());
    // 25 reports: 21 chunks, the user section fetch, the two key set reloads and the final report.
    ASSERT_EQ(after.size(), 25u);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(after[static_cast<std::size_t>(i)].substr(0, 2), "41");
    EXPECT_EQ(after[21], "40 06 00 A4 00 1C 00 00");
    EXPECT_EQ(after[22].substr(0, 14), "40 05 00 A4 0F");
    EXPECT_EQ(after[23].substr(0, 11), "40 05 00 A4");
    EXPECT_NE(after[23].substr(0, 14), "40 05 00 A4 0F");
    EXPECT_EQ(after[24], "40 09 00 C0 00 93 00 00");
    // Nothing else was written: only the one memory write.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& r) { return r.starts_with("40 07"); }),
              1);
}

// Each text form, whether a function name in any letter case, a key combination with or without
// spaces, or raw hex, is stored as four bytes.
TEST_F(CliTest, FunctionsByNameCombinationOrCode) {
    struct Case {
        const char* text;
        std::vector<uint8_t> code;
    };
    const Case cases[] = {
        {"Right Key", {0x01, 0x02, 0x00, 0x00}},    {"dpi up", {0x09, 0x01, 0x00, 0x00}},
        {"Volume +", {0x03, 0x00, 0xE9, 0x00}},     {"KB Switch Loop", {0x07, 0x00, 0x00, 0x00}},
        {"Shift+Alt+F5", {0x02, 0x06, 0x3E, 0x00}}, {"ctrl + left arrow", {0x02, 0x01, 0x50, 0x00}},
        {"A+B", {0x02, 0x00, 0x04, 0x05}},          {"0b8f0000", {0x0B, 0x8F, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run({"set", "button", "5", "--key-set", "3", c.text}), 0) << c.text << err.str();
        EXPECT_EQ(Bytes(mouse->memory(), orvan::KeyEntryOffset(2, 5), 4), c.code) << c.text;
    }
    // The name comes back as the window shows it.
    ASSERT_EQ(run({"get", "button", "5", "--key-set", "3"}), 0);
    // The get prints the function's name followed by its four code bytes as hex in brackets, so
    // the raw code "0b8f0000" comes back as "Fire Macro Off [0B8F0000]".
    EXPECT_EQ(out.str(), "button 5 --key-set 3: Fire Macro Off [0B8F0000]\n");
}

// Both changes to button 1 in key set 1 are refused with kExitRule: the button keeps its bytes and
// no memory write report is sent.
TEST_F(CliTest, TheLastLeftKeyOfModeAStays) {
    ASSERT_EQ(run({"set", "button", "1", "--key-set", "1", "Ctrl+C"}), orvanctl::kExitRule);
    EXPECT_NE(err.str().find("Please keep a Left Key"), std::string::npos) << err.str();
    ASSERT_EQ(run({"set", "button", "1", "--key-set", "1", "Right Key"}), orvanctl::kExitRule);
    EXPECT_EQ(Bytes(mouse->memory(), orvan::KeyEntryOffset(0, 1), 4),
              (std::vector<uint8_t>{0x01, 0x01, 0x00, 0x00}));
    EXPECT_TRUE(sent("40 07").empty());
    // With a second Left Key the first may go; the third mode has no rule.
    ASSERT_EQ(run({"set", "button", "2", "--key-set", "1", "Left Key"}), 0) << err.str();
    EXPECT_EQ(run({"set", "button", "1", "--key-set", "1", "Right Key"}), 0) << err.str();
    EXPECT_EQ(run({"set", "button", "1", "--key-set", "3", "Key Off"}), 0) << err.str();
}

// Each case must fail parsing with kExitUsage and an error message, while the mouse's traffic log
// stays empty.
TEST_F(CliTest, BadArgumentsAreRefusedBeforeAnyReport) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"dump"},
        {"reset", "4"},
        {"set", "dpi", "9", "400"},
        {"set", "dpi", "1", "500"},
        {"set", "report-rate", "300"},
        {"set", "led-colour", "1", "GG0000"},
        {"set", "led-effect", "Disco"},
        {"set", "button", "13", "Left Key"},
        {"set", "button", "4", "--key-set", "4", "Left Key"},
        {"set", "button", "4", "Ctrl+Nope"},
        {"set", "button", "4", "Stop"},  // media and browser Stop share the name
        {"set", "button", "4", "Ctrl+A+B+C"},
        {"get", "dpi", "0"},
        {"get", "--key-set", "2", "dpi"},
        {"--json", "set", "dpi", "1", "400"},
        {"info", "--bogus"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_EQ(run(args), orvanctl::kExitUsage) << line;
        EXPECT_FALSE(err.str().empty()) << line;
        EXPECT_TRUE(log().empty()) << line << "touched the mouse";
    }
}

// The dump holds exactly the mouse's memory and is written to the given name, with no ".bin"
// added.
TEST_F(CliTest, DumpThenLoadRoundTrips) {
    const std::string backup = path("backup.bin");
    ASSERT_EQ(run({"dump", backup}), 0) << err.str();
    const auto saved = ReadFile(backup);
    EXPECT_EQ(saved, mouse->memory());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(backup + ".bin")));

    ASSERT_EQ(run({"set", "button", "4", "--key-set", "2", "Ctrl+C"}), 0);
    ASSERT_NE(mouse->memory(), saved);
    ASSERT_EQ(run({"load", backup}), 0) << err.str();
    EXPECT_EQ(mouse->memory(), saved);
    // Written whole, then the mouse restarted.
    EXPECT_EQ(sent("40 07 00 00 08 00").size(), 1u);
    EXPECT_EQ(sent("40 0E").size(), 1u);

    ASSERT_EQ(run({"dump", backup}), 0);
    EXPECT_EQ(ReadFile(backup), saved);
}

// A failed read leaves the existing file as it was, and when the read is refused no new file is
// created.
TEST_F(CliTest, ADumpAfterAFailedReadWritesNothing) {
    const std::string backup = path("backup.bin");
    WriteFile(backup, {1, 2, 3});
    mouse->loseChunks({.every = 0, .first = 10, .count = 1});
    EXPECT_EQ(run({"dump", backup}), orvanctl::kExitDeviceFailed);
    EXPECT_EQ(ReadFile(backup), (std::vector<uint8_t>{1, 2, 3})) << "the old file stays";
    mouse->clearFaults();
    mouse->refuseCommand(0x09);
    EXPECT_EQ(run({"dump", path("other.bin")}), orvanctl::kExitDeviceFailed);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("other.bin"))));
}

// A changed marker, a one-byte file and a missing file each give kExitFile before any report, so
// the memory stays image 1.
TEST_F(CliTest, AFileWithoutTheMarkerIsNotLoaded) {
    auto image = Resource(2);
    image[orvan::field::MemoryKindMarker] = 0xFF;
    WriteFile(path("bad.bin"), image);
    WriteFile(path("short.bin"), {0xE0});
    for (const char* name : {"bad.bin", "short.bin", "missing.bin"}) {
        EXPECT_EQ(run({"load", path(name)}), orvanctl::kExitFile) << name;
        EXPECT_FALSE(err.str().empty());
    }
    EXPECT_TRUE(log().empty()) << "the mouse was not touched";
    EXPECT_EQ(mouse->memory(), Resource(1));
}

// Reset 2 replaces the changed button with the whole of default image 2.
TEST_F(CliTest, ResetWritesTheDefaultImage) {
    ASSERT_EQ(run({"set", "button", "4", "--key-set", "2", "Ctrl+C"}), 0);
    ASSERT_EQ(run({"reset", "2"}), 0) << err.str();
    EXPECT_EQ(mouse->memory(), Resource(2));
}

// The working copy stores counts and positions zero-based: 4 levels become CpiSteps 3 and current
// DPI 2 becomes CurrentCpi 1; the Fixed effect becomes 3 in LedMode's low nibble, and colours go
// in as three bytes R, G, B.
TEST_F(CliTest, LiveSettingsReachTheWorkingCopyAndGetShowsThem) {
    ASSERT_EQ(run({"set", "dpi-levels", "4"}), 0) << err.str();
    ASSERT_EQ(run({"set", "dpi", "2", "1600"}), 0) << err.str();
    ASSERT_EQ(run({"set", "current-dpi", "2"}), 0) << err.str();
    ASSERT_EQ(run({"set", "led-effect", "Fixed"}), 0) << err.str();
    ASSERT_EQ(run({"set", "led-colour", "3", "#12ab34"}), 0) << err.str();
    ASSERT_EQ(run({"set", "dpi-colour", "8", "0000FF"}), 0) << err.str();
    const auto live = mouse->workingCopy();
    EXPECT_EQ(live[orvan::field::CpiSteps], 3);
    EXPECT_EQ(live[orvan::field::CurrentCpi], 1);
    EXPECT_EQ(live[orvan::field::CpiLevels] >> 4, 6) << "level 2: high nibble, 1600 DPI";
    EXPECT_EQ(live[orvan::field::LedMode] & 0x0F, 3);
    EXPECT_EQ(Bytes(live, orvan::ColourOffset(3), 3), (std::vector<uint8_t>{0x12, 0xAB, 0x34}));
    EXPECT_EQ(Bytes(live, orvan::CpiColourOffset(8), 3), (std::vector<uint8_t>{0, 0, 0xFF}));

    ASSERT_EQ(run({"get", "dpi", "2"}), 0);
    EXPECT_EQ(out.str(), "dpi 2: 1600\n");
    // The JSON arrays are zero-based, so colour 3 is at index 2, and its RGB is upper-case hex
    // without the hash.
    ASSERT_EQ(run({"--json", "get"}), 0);
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    EXPECT_EQ(json["dpiLevels"].toInt(), 4);
    EXPECT_EQ(json["currentDpi"].toInt(), 2);
    EXPECT_EQ(json["ledEffect"].toObject()["name"].toString(), "Fixed");
    EXPECT_EQ(json["ledColours"].toArray()[2].toObject()["rgb"].toString(), "12AB34");
    EXPECT_EQ(json["keySets"].toArray().size(), 3);
    EXPECT_EQ(json["keySets"]
                  .toArray()[0]
                  .toObject()["buttons"]
                  .toArray()[0]
                  .toObject()["name"]
                  .toString(),
              "Left Key");

    // Refused by the settings the mouse holds.
    EXPECT_EQ(run({"set", "current-dpi", "6"}), orvanctl::kExitRule);
}

// Rate 500 is stored as 2 in bits 4 and 5 of Option0, in both the memory and the working copy, and
// one restart report follows.
TEST_F(CliTest, ANewReportRateOutlivesTheRestart) {
    ASSERT_EQ(run({"set", "report-rate", "500"}), 0) << err.str();
    EXPECT_EQ((mouse->memory()[orvan::field::Option0] >> 4) & 3, 2);
    EXPECT_EQ((mouse->workingCopy()[orvan::field::Option0] >> 4) & 3, 2);
    EXPECT_EQ(sent("40 0E").size(), 1u);
    // The image stays whole: the vendor section's check still holds, so the
    // next read does not replace it with defaults.
    clearTraffic();
    ASSERT_EQ(run({"get", "report-rate"}), 0);
    EXPECT_EQ(out.str(), "report-rate: 500\n");
    // The same rate again: one live write, no restart.
    clearTraffic();
    ASSERT_EQ(run({"set", "report-rate", "500"}), 0);
    EXPECT_TRUE(sent("40 0E").empty());
}

// The list line shows the ids in lower-case hex, the memory kind and whether the node can be
// opened.
TEST_F(CliTest, ListAndInfo) {
    ASSERT_EQ(run({"list"}), 0) << err.str();
    EXPECT_NE(out.str().find("1bcf:08b8  I2C  accessible"), std::string::npos) << out.str();
    ASSERT_EQ(run({"--json", "info"}), 0) << err.str();
    const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    EXPECT_EQ(info["memoryKind"].toString(), "I2C");
    EXPECT_EQ(info["keySet"].toInt(), 1);
    EXPECT_EQ(info["keySetName"].toString(), "Mode A");
    EXPECT_EQ(info["vendorId"].toString(), "1bcf");
    EXPECT_FALSE(info["node"].toString().isEmpty());
}

// With no mouse plugged, each command exits with kExitNoMouse and "No mouse found", and the dump
// creates no file.
TEST_F(CliTest, WithoutAMouseEachCommandSaysSo) {
    hid->unplug(mouse.get());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"info"}, {"get"}, {"dump", path("x.bin")}}) {
        EXPECT_EQ(run(args), orvanctl::kExitNoMouse) << args.front();
        EXPECT_NE(err.str().find("No mouse found"), std::string::npos) << err.str();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.bin"))));
}

// Other bytes at the manufacturer id make info exit with kExitRefused.
TEST_F(CliTest, AMouseWithOtherIdsIsNotServed) {
    const std::vector<uint8_t> wrong{1, 2};
    mouse->writeMemory(orvan::field::ManufacturerId, wrong);
    EXPECT_EQ(run({"info"}), orvanctl::kExitRefused);
    EXPECT_NE(err.str().find("manufacturer or product id"), std::string::npos) << err.str();
}

}  // namespace

// The Qt core application is created before any test runs and lasts until all tests have finished.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
