// The patch code update without a window: the file read into the patch
// buffers, the header computed, header and code written, the mouse restarted
// and found again, on the virtual clock against the simulated mouse.

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/session/OrvanSession.h"
#include "tests/support/orvan/OrvanRig.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the shipped image without padding; a resource that cannot be opened gives an empty vector.
// SetUp copies no more than each slot's size.
Bytes ShippedImage() {
    QFile file(QStringLiteral(":/res/ORVANDATA_CFG1"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// 512 code bytes that sum to 0x2740, as the shipped patch does.
Bytes CodeSumming2740() {
    // Worked sum: the fill covers the 39 bytes from end-40 up to end-1, so 39 * 0xFF = 9945. The
    // last byte, 0x67 = 103, brings the total to 10048 = 0x2740.
    Bytes code(512, 0);
    std::fill(code.end() - 40, code.end() - 1, uint8_t{0xFF});
    code.back() = 0x67;
    return code;
}

// A patch file: header bytes 0..7 that must not reach the mouse, 8..15 that must.
Bytes PatchFile(const Bytes& code) {
    // Bytes 0..7 stay 0xAA, bytes 8..15 become 0x10..0x17, and the code follows from byte 16. The
    // mouse header later shows 0x10..0x17 at 1016 and none of the 0xAA bytes.
    Bytes file(16 + code.size(), 0xAA);
    for (uint8_t i = 8; i < 16; ++i) file[i] = static_cast<uint8_t>(0x08 + i);
    std::copy(code.begin(), code.end(), file.begin() + 16);
    return file;
}

struct Recorder : orvan::SessionHost, orvan::SessionObserver {
    std::vector<std::string> events;
    std::function<void()> duringWaits;
    void showBusy() override {
        // Consecutive showBusy calls record a single "busy", so each busy window appears once in
        // the event list.
        if (events.empty() || events.back() != "busy") events.push_back("busy");
    }
    void hideBusy() override { events.push_back("unbusy"); }
    // Runs duringWaits each time the session pumps events while waiting, which lets a test call
    // back into the session in the middle of an update.
    void processPendingEvents() override {
        if (duringWaits) duringWaits();
    }
    void setPagesBlocked(bool b) override { events.push_back(b ? "block" : "unblock"); }
    void closeMenus() override { events.push_back("menus"); }
    void imageDistributed(orvan::ImageEvent e, bool) override {
        if (e == orvan::ImageEvent::ReadFromMouse) events.push_back("image read");
    }
    void mouseLost() override { events.push_back("lost"); }
};

class PatchUpdateTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        session.setHost(&recorder);
        session.addObserver(&recorder);
        orvan::DefaultImages defaults;
        // Each default slot is first set to 0xFF, then gets as much of the shipped image as fits.
        for (auto& image : defaults) {
            image.fill(0xFF);
            std::copy_n(shipped.begin(), std::min(shipped.size(), image.size()), image.begin());
        }
        session.configure(defaults, 0, 0);
    }
    void TearDown() override { session.close(); }

    // Plugs the shipped image and lets one tick find it. It then clears both the recorder's events
    // and the traffic, so a test sees only what follows.
    void connect(sim::OrvanMouse::Options options = {}) {
        plugMouse(shipped, options);
        session.DevTimerTimer();
        ASSERT_TRUE(session.connectionUsable());
        recorder.events.clear();
        clearTraffic();
    }
    // Writes the bytes to a file in the temporary folder and returns its path, for LoadPatchFile
    // to read.
    std::string write(const std::string& name, const Bytes& bytes) {
        const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    Bytes mouseBytes(std::size_t from, std::size_t count) const {
        const auto memory = mouse->memory();
        return {memory.begin() + static_cast<long>(from),
                memory.begin() + static_cast<long>(from + count)};
    }
    // Where the first report starting with `prefix` was sent, or -1.
    long indexOf(const std::string& prefix) const {
        const auto s = sent();
        const auto it = std::find_if(s.begin(), s.end(),
                                     [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
        return it == s.end() ? -1 : it - s.begin();
    }

    const Bytes shipped = ShippedImage();
    QTemporaryDir dir;
    Recorder recorder;
    orvan::OrvanSession session{hid, clock, 3600 * 1000};
};

TEST_F(PatchUpdateTest, HeaderAndCodeAreWrittenThenTheMouseRestartsAndIsReadAgain) {
    connect();
    const Bytes code = CodeSumming2740();
    ASSERT_TRUE(session.LoadPatchFile(write("patch.bin", PatchFile(code))).ok);
    EXPECT_TRUE(sent().empty()) << "loading only reads the file";
    const uint64_t start = clock.nowMs();

    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::Reconnected);

    // The exact write commands and the header's three data chunks (the short
    // last chunk keeps the previous chunk's bytes behind the data).
    EXPECT_EQ(sent("40 07"),
              (std::vector<std::string>{"40 07 03 F0 00 10 00 00", "40 07 04 00 02 00 00 00"}));
    const auto s = sent();
    const long header = indexOf("40 07 03 F0");
    ASSERT_GE(header, 0);
    // Each 41 report carries seven data bytes after its two-byte prefix. The 16 header bytes go as
    // 7 + 7 + 2, and the third report repeats 0x11..0x15 from the second behind 0x16 0x17.
    EXPECT_EQ(std::vector<std::string>(s.begin() + header + 1, s.begin() + header + 4),
              (std::vector<std::string>{"41 04 00 02 00 00 1A 26", "41 1A 10 11 12 13 14 15",
                                        "41 16 17 11 12 13 14 15"}));
    // The 512 code bytes, seven per report, need 74 reports (73 * 7 = 511), plus the header's 3.
    EXPECT_EQ(sent("41").size(), 3u + 74u);
    // Reset after both writes, then identification and the read of the whole image.
    const long reset = indexOf("40 0E");
    ASSERT_GT(reset, indexOf("40 07 04 00"));
    EXPECT_EQ(sent("40 0E").size(), 1u);
    EXPECT_GT(indexOf("40 0D"), reset);
    EXPECT_GE(clock.nowMs() - start, 17000u) << "the restart's waits on the virtual clock";

    // The computed header: bytes 6 and 7 hold the check 0x2740 ^ 0x015A = 0x261A, and bytes 8..15
    // are the file's 0x10..0x17.
    EXPECT_EQ(mouseBytes(1008, 16), (Bytes{0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, 0x26, 0x1A, 0x10,
                                           0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
    EXPECT_EQ(mouseBytes(1024, 512), code);
    // The busy window and the blocked pages last until the read after the restart.
    const auto& e = recorder.events;
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], "block");
    EXPECT_EQ(e[1], "busy");
    // No "unbusy" may come before "image read", so the busy window spans the restart and the read
    // after it.
    const auto read = std::find(e.begin(), e.end(), "image read");
    ASSERT_NE(read, e.end());
    EXPECT_EQ(std::find(e.begin(), read, "unbusy"), read) << "busy window up through the restart";
    EXPECT_EQ(e.back(), "unblock");
    EXPECT_TRUE(session.connectionUsable());
    EXPECT_FALSE(session.loading());
    EXPECT_FALSE(session.patchWriting());
    EXPECT_TRUE(session.DevTimer().isActive());
    EXPECT_EQ(session.image().patchHeader[6], 0x26) << "the buffers hold what the mouse now holds";
}

struct FileCase {
    const char* name;
    Bytes file;
    Bytes header;              // expected at 1008
    std::size_t codeFromFile;  // leading code bytes that come from the file
};

class PatchFileCaseTest : public PatchUpdateTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PatchFileCaseTest, TheMouseGetsTheComputedHeaderAndWhatTheFileCovers) {
    const FileCase& c = GetParam();
    connect();
    // The 1040 bytes from 1008 are 16 header bytes, 512 code bytes and 512 bytes past the code;
    // each part is compared separately below.
    const Bytes before = mouseBytes(1008, 1040);
    ASSERT_TRUE(session.LoadPatchFile(write("patch.bin", c.file)).ok);
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::Reconnected);
    EXPECT_EQ(mouseBytes(1008, 16), c.header);
    // The expected code is the old code with its first codeFromFile bytes replaced by the file's
    // bytes from offset 16.
    Bytes code(before.begin() + 16, before.begin() + 528);
    std::copy_n(c.file.begin() + 16, c.codeFromFile, code.begin());
    EXPECT_EQ(mouseBytes(1024, 512), code);
    EXPECT_EQ(mouseBytes(1536, 512), Bytes(before.begin() + 528, before.end()))
        << "nothing past the code";
}

Bytes Repeated(std::size_t n, uint8_t b) {
    return Bytes(n, b);
}

// Worked checks: the all-zero file sums to 0, so bytes 6 and 7 are 0x015A, and its bytes 8..15 are
// zero too. The long file's 512 bytes of 0x01 sum to 0x0200, and 0x0200 ^ 0x015A = 0x035A.
INSTANTIATE_TEST_SUITE_P(
    Files, PatchFileCaseTest,
    ::testing::Values(
        // 512 zero bytes sum to 0: the check is the mask itself.
        FileCase{"zeros",
                 Repeated(528, 0),
                 {0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, 0x01, 0x5A, 0, 0, 0, 0, 0, 0, 0, 0},
                 512},
        // Bytes past 527 are not written anywhere.
        FileCase{"long",
                 [] {
                     // A full 528-byte PatchFile grown to 700 bytes with 0xEE; the extra 172 bytes
                     // must reach neither header nor code.
                     Bytes f = PatchFile(Repeated(512, 0x01));
                     f.resize(700, 0xEE);
                     return f;
                 }(),
                 {0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, 0x03, 0x5A, 0x10, 0x11, 0x12, 0x13, 0x14,
                  0x15, 0x16, 0x17},
                 512}),
    [](const ::testing::TestParamInfo<FileCase>& p) { return std::string(p.param.name); });

TEST_F(PatchUpdateTest, AShortFileReplacesOnlyWhatItCoversAndTheCheckFollowsTheWholeCode) {
    connect();
    const Bytes oldCode = mouseBytes(1024, 512);
    // The file is 16 header bytes plus 100 code bytes, so only the first 100 of the 512 code bytes
    // change.
    Bytes file = PatchFile(Repeated(100, 0x02));  // 116 bytes
    ASSERT_TRUE(session.LoadPatchFile(write("short.bin", file)).ok);
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::Reconnected);
    Bytes code = oldCode;
    std::fill_n(code.begin(), 100, uint8_t{0x02});
    EXPECT_EQ(mouseBytes(1024, 512), code);
    // The check covers all 512 code bytes on the mouse, the 412 old ones included. It is the low
    // 16 bits of the sum XORed with 0x015A, stored high byte first at 1014.
    const unsigned check = (std::accumulate(code.begin(), code.end(), 0u) & 0xFFFF) ^ 0x015A;
    EXPECT_EQ(mouseBytes(1014, 2),
              (Bytes{static_cast<uint8_t>(check >> 8), static_cast<uint8_t>(check & 0xFF)}));
    // The file's bytes 8..15 still reach 1016..1023 even when the file is short.
    EXPECT_EQ(mouseBytes(1016, 8), Bytes(file.begin() + 8, file.begin() + 16));
}

TEST_F(PatchUpdateTest, AnotherMemoryKindWritesNothingButStillRestarts) {
    plugMouse(shipped);
    // Not the identity of the I2C kind: the mouse opens, but nothing is read.
    mouse->setIdentity({0x15, 0x00, 0x00, 0x08, 0x00, 0x01, 0x03});
    session.DevTimerTimer();
    ASSERT_TRUE(session.connectionUsable());
    ASSERT_FALSE(session.detectedI2c());
    recorder.events.clear();
    clearTraffic();
    const auto before = session.image().patchCode;
    const Bytes memory = mouse->memory();

    // The load succeeds but takes 0 bytes, and the patch code buffer keeps its old contents.
    const auto loaded = session.LoadPatchFile(write("patch.bin", PatchFile(Repeated(512, 7))));
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.bytes, 0u);
    EXPECT_EQ(session.image().patchCode, before);
    // The update still reports Reconnected after one reset, yet sends no memory write and leaves
    // the mouse memory as it was.
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::Reconnected);
    EXPECT_TRUE(sent("40 07").empty());
    EXPECT_EQ(sent("40 0E").size(), 1u);
    EXPECT_EQ(mouse->memory(), memory);
    // No read after the restart, so the sequence itself ends the busy time.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"block", "busy", "unbusy", "unblock"}));
    EXPECT_FALSE(session.loading());
    EXPECT_TRUE(session.DevTimer().isActive());
}

TEST_F(PatchUpdateTest, AMouseThatStaysAwayIsReportedAndLeftToTheNoDeviceView) {
    sim::OrvanMouse::Options slow;
    slow.resetDelayMs = 60000;  // longer than the restart waits
    connect(slow);
    ASSERT_TRUE(session.LoadPatchFile(write("patch.bin", PatchFile(CodeSumming2740()))).ok);
    // The mouse stays away past the restart waits, so the result is MouseNotBack. mouseLost fires
    // once, closing the busy window is the last event, and the pages stay blocked.
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::MouseNotBack);
    const auto& e = recorder.events;
    EXPECT_EQ(std::count(e.begin(), e.end(), "lost"), 1);
    EXPECT_EQ(e.back(), "unbusy");
    EXPECT_EQ(std::count(e.begin(), e.end(), "unblock"), 0) << "the no-device view keeps them";
    EXPECT_FALSE(session.loading());
    EXPECT_FALSE(session.patchWriting());
    EXPECT_TRUE(session.DevTimer().isActive()) << "detection finds it when it comes back";
}

TEST_F(PatchUpdateTest, NoUpdateStartsWithoutAMouseOrWhileOneRuns) {
    // Without a connection nothing starts: the host sees no event and no report goes out.
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::NotStarted);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(sent().empty());

    connect();
    ASSERT_TRUE(session.LoadPatchFile(write("patch.bin", PatchFile(CodeSumming2740()))).ok);
    std::vector<orvan::PatchUpdate> nested;
    // During the outer update's first pump, a second update and a load-and-write are tried once,
    // guarded by nested.empty(). Both must return NotStarted.
    recorder.duringWaits = [&] {
        if (nested.empty() && session.patchWriting()) {
            nested.push_back(session.WritePatchCode());
            nested.push_back(session.LoadAndWritePatchCode("any.bin"));
        }
    };
    EXPECT_EQ(session.WritePatchCode(), orvan::PatchUpdate::Reconnected);
    EXPECT_EQ(nested, (std::vector<orvan::PatchUpdate>{orvan::PatchUpdate::NotStarted,
                                                       orvan::PatchUpdate::NotStarted}));
    // Only the outer update's two writes and its one reset went out.
    EXPECT_EQ(sent("40 07").size(), 2u);
    EXPECT_EQ(sent("40 0E").size(), 1u);
}

TEST_F(PatchUpdateTest, LoadAndWriteDoesBothInOneStepAndAnUnreadableFileSendsNothing) {
    connect();
    // A missing file gives Unreadable with no report sent. Menus are closed first and pages
    // unblocked last, and the connection stays usable.
    EXPECT_EQ(session.LoadAndWritePatchCode(dir.filePath("missing.bin").toStdString()),
              orvan::PatchUpdate::Unreadable);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(recorder.events.front(), "menus");
    EXPECT_EQ(recorder.events.back(), "unblock");
    EXPECT_FALSE(session.loading());
    EXPECT_TRUE(session.connectionUsable());
    // A folder is no patch file either.
    EXPECT_FALSE(session.LoadPatchFile(dir.path().toStdString()).ok);

    const Bytes code = CodeSumming2740();
    EXPECT_EQ(session.LoadAndWritePatchCode(write("patch.bin", PatchFile(code))),
              orvan::PatchUpdate::Reconnected);
    // The one-step path writes the same check, 0x261A at 1014, as loading and writing separately.
    EXPECT_EQ(mouseBytes(1014, 2), (Bytes{0x26, 0x1A}));
    EXPECT_EQ(mouseBytes(1024, 512), code);
}

}  // namespace
