/*
 * Tests the hidraw backend against scratch folders that stand in for /dev and /sys, and against
 * the real machine. It checks that nodes are listed in numeric order and that non-hidraw paths are
 * refused. It checks that ids come from a node's sysfs uevent and the version from the bcdDevice
 * file above it. It checks that matching nodes which cannot be opened are reported. Reading is
 * tested on HidrawHandle over a socket pair. ScratchDir provides a temporary tree, and
 * AsUnprivileged runs permission checks as user 65534 when the test runs as root.
 */
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "common/platform/hidraw/HidrawHandle.h"
#include "common/platform/hidraw/HidrawSysfs.h"
#include "common/platform/hidraw/HidrawSystem.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A temporary folder from mkdtemp, removed with everything in it on destruction; errors during
// removal are ignored.
class ScratchDir {
public:
    ScratchDir() {
        char name[] = "/tmp/hidraw-test-XXXXXX";
        path_ = ::mkdtemp(name) ? name : "";
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    void write(const std::string& relative, const std::string& text) const {
        // Missing parent folders are created first, so a deep sysfs path is written in one call.
        fs::create_directories(fs::path(path_ + "/" + relative).parent_path());
        std::ofstream(path_ + "/" + relative) << text;
    }

private:
    std::string path_;
};

TEST(HidrawSystem, ThisMachineListsWithoutTroubleAndRefusesNonDevices) {
    auto system = makeHidrawSystem();
    ASSERT_NE(system, nullptr);
    for (const auto& path : system->enumerate())
        EXPECT_EQ(path.rfind("/dev/hidraw", 0), 0u) << path;
    EXPECT_EQ(system->open("/dev/hidraw-does-not-exist", HidAccess::Query), nullptr);
    EXPECT_EQ(system->open("/dev/hidraw-does-not-exist", HidAccess::ReadWrite), nullptr);
    EXPECT_EQ(system->open("", HidAccess::Query), nullptr);
    // A character device that is not hidraw, and a regular file.
    EXPECT_EQ(system->open("/dev/null", HidAccess::Query), nullptr);
    ScratchDir dir;
    dir.write("hidraw0", "");
    EXPECT_EQ(system->open(dir.path() + "/hidraw0", HidAccess::ReadWrite), nullptr);
}

// Only "hidraw" followed by nothing but digits is listed, so hidraw, hidrawx, hidraw1a and input
// are dropped. The order is numeric, 9 before 10. A folder that does not exist just adds nothing.
TEST(HidrawSystem, ListsHidrawNodesByNumber) {
    ScratchDir dev;
    for (const char* name :
         {"hidraw10", "hidraw2", "hidraw0", "hidraw", "hidrawx", "hidraw1a", "input", "hidraw9"})
        dev.write(name, "");
    auto system = makeHidrawSystem({dev.path(), "/nonexistent"});
    const std::vector<std::string> want = {dev.path() + "/hidraw0", dev.path() + "/hidraw2",
                                           dev.path() + "/hidraw9", dev.path() + "/hidraw10"};
    EXPECT_EQ(system->enumerate(), want);
    EXPECT_TRUE(makeHidrawSystem({"/nonexistent", "/nonexistent"})->enumerate().empty());
}

// The version is the bcdDevice two levels above the HID device, read as hex: "0213" gives 0x0213.
// Non-hex text, five digits (more than 16 bits), a missing file or a missing device folder all
// give 0.
TEST(HidrawSysfs, VersionIsTheBcdDeviceOfTheUsbDeviceAbove) {
    ScratchDir sys;
    const std::string hid = "usb1/1-2/1-2:1.1/0003:1234:5678.0007";
    sys.write(hid + "/uevent", "HID_ID=0003:00001234:00005678\n");
    sys.write("usb1/1-2/bcdDevice", "0213\n");
    EXPECT_EQ(usbVersionNumber(sys.path() + "/" + hid), 0x0213);

    sys.write("usb1/1-2/bcdDevice", "zz\n");
    EXPECT_EQ(usbVersionNumber(sys.path() + "/" + hid), 0);
    sys.write("usb1/1-2/bcdDevice", "12345\n");
    EXPECT_EQ(usbVersionNumber(sys.path() + "/" + hid), 0);
    fs::remove(sys.path() + "/usb1/1-2/bcdDevice");
    EXPECT_EQ(usbVersionNumber(sys.path() + "/" + hid), 0);
    EXPECT_EQ(usbVersionNumber(sys.path() + "/missing"), 0);
}

// Runs check() where permissions bite: as root, in a child that has given up
// root (root opens anything); otherwise right here. check() returns the
// failure text, empty on success.
std::string AsUnprivileged(const std::function<std::string()>& check) {
    // Without root, permission bits already apply to this process.
    if (::geteuid() != 0) return check();
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string failure;
        // Groups and gid are dropped before uid, because once uid is no longer 0 the process can
        // no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            failure = "cannot drop root";
        else
            failure = check();
        // If the child's text does not arrive whole, the child exits 1, which the parent reports
        // as a failure.
        const ssize_t written = ::write(pipeFds[1], failure.data(), failure.size());
        ::_exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string failure;
    char buffer[256];
    // The parent closed its own write end first, so this loop sees end of file once the child
    // exits.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        failure.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failure += " (child failed)";
    return failure;
}

// Only hidraw0 and hidraw4 are expected. hidraw4 matches vendor and product over bus 0005, which
// shows that the bus is not compared.
TEST(HidrawSystem, AMatchingNodeThatCannotBeOpenedIsReportedAsInaccessible) {
    ScratchDir root;
    const std::string dev = root.path() + "/dev";
    const std::string sys = root.path() + "/sys";
    struct Node {
        const char* name;
        const char* hidId;  // nullptr: no sysfs entry
        mode_t mode;
    };
    const Node nodes[] = {
        {"hidraw0", "0003:00001BCF:000008B8", 0000},  // the mouse, locked: reported
        {"hidraw1", "0003:00001BCF:000008B8", 0666},  // the mouse, open to all: not
        {"hidraw2", "0003:0000046D:0000C077", 0000},  // another locked device: not
        {"hidraw3", nullptr, 0000},                   // ids unknown: not
        {"hidraw4", "0005:00001BCF:000008B8", 0600},  // same ids over another bus, locked
    };
    for (const auto& node : nodes) {
        root.write(std::string("dev/") + node.name, "");
        ::chmod((dev + "/" + node.name).c_str(), node.mode);
        if (node.hidId)
            root.write(std::string("sys/class/hidraw/") + node.name + "/device/uevent",
                       std::string("DRIVER=hid-generic\nHID_ID=") + node.hidId + "\nHID_NAME=x\n");
    }
    // The unprivileged child must be able to walk into the scratch tree.
    for (const auto& dir : {root.path(), dev, sys}) ::chmod(dir.c_str(), 0755);

    // Built before the fork and used in the child after it has given up root.
    auto system = makeHidrawSystem({dev, sys});
    const std::string failure = AsUnprivileged([&]() -> std::string {
        const std::vector<std::string> want = {dev + "/hidraw0", dev + "/hidraw4"};
        if (system->inaccessible(0x1BCF, 0x08B8) != want) return "wrong nodes for 1BCF:08B8";
        if (!system->inaccessible(0x1BCF, 0x08A6).empty()) return "nodes for 1BCF:08A6";
        return {};
    });
    EXPECT_EQ(failure, "");
    // With nothing to match, nothing is reported.
    EXPECT_TRUE(
        makeHidrawSystem({"/nonexistent", "/nonexistent"})->inaccessible(0x1BCF, 0x08B8).empty());
}

// Vendor and product come from the 8-digit hex fields of the HID_ID line; lowercase hex is
// accepted. A field above 0xFFFF, such as 00011BCF, is rejected. So are a missing node and a node
// name containing "..". Every failed case expects both ids to be 0.
TEST(HidrawSysfs, IdsComeFromTheUeventOfTheNodesHidDevice) {
    ScratchDir sys;
    struct Case {
        const char* uevent;
        bool found;
        uint16_t vendor, product;
    };
    const Case cases[] = {
        {"HID_ID=0003:00001BCF:000008B8\n", true, 0x1BCF, 0x08B8},
        {"DRIVER=x\nHID_ID=0003:0000046d:0000c077\nHID_NAME=y\n", true, 0x046D, 0xC077},
        {"HID_ID=0003:00011BCF:000008B8\n", false, 0, 0},  // out of range
        {"HID_ID=zz\n", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        sys.write("class/hidraw/hidraw7/device/uevent", c.uevent);
        HidIds ids;
        EXPECT_EQ(sysfsHidIds(sys.path(), "hidraw7", ids), c.found) << c.uevent;
        EXPECT_EQ(ids.vendorId, c.vendor) << c.uevent;
        EXPECT_EQ(ids.productId, c.product) << c.uevent;
    }
    HidIds ids;
    EXPECT_FALSE(sysfsHidIds(sys.path(), "hidraw8", ids));
    EXPECT_FALSE(sysfsHidIds(sys.path(), "../hidraw/hidraw7", ids));
}

// readInput against a socket pair standing in for the node: one datagram per
// report, and closing the far end looks like an unplug (POLLHUP).
class HidrawRead : public ::testing::Test {
protected:
    void SetUp() override {
        // SOCK_SEQPACKET keeps message boundaries, so each write arrives as one report, as a
        // hidraw read returns one report.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds_), 0);
    }
    void TearDown() override { closeDevice(); }

    std::shared_ptr<HidrawHandle> handle(HidAccess access, bool numbered) {
        const int fd = fds_[0];
        // The handle takes the descriptor; -1 stops closeDevice from closing it a second time.
        fds_[0] = -1;
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        // The second field says whether reports are numbered: if true, byte 0 keeps the id; if
        // false, an id of 0 is put in front.
        return std::make_shared<HidrawHandle>(fd, access, HidrawDeviceInfo{0, numbered});
    }
    void deviceSends(const Bytes& report) {
        ASSERT_EQ(::write(fds_[1], report.data(), report.size()),
                  static_cast<ssize_t>(report.size()));
    }
    void closeDevice() {
        // Each end is swapped to -1 as it is closed, so a test's call and TearDown's call never
        // close a descriptor twice.
        for (int& fd : fds_)
            if (fd >= 0) ::close(std::exchange(fd, -1));
    }

    int fds_[2] = {-1, -1};
};

TEST_F(HidrawRead, ReportsKeepTheirIdInByteZero) {
    auto numbered = handle(HidAccess::ReadWrite, true);
    Bytes buffer(8, 0xEE);
    deviceSends({0x42, 1, 2, 3});
    ASSERT_TRUE(numbered->readInput(buffer));
    // The 4 received bytes are followed by zeros, not the 0xEE fill, so the rest of the buffer is
    // cleared.
    EXPECT_EQ(buffer, (Bytes{0x42, 1, 2, 3, 0, 0, 0, 0}));
}

TEST_F(HidrawRead, UnnumberedReportsGetIdZeroInFront) {
    auto plain = handle(HidAccess::ReadWrite, false);
    Bytes buffer(5, 0xEE);
    deviceSends({0x01, 0x05, 0xFB, 0x00});
    ASSERT_TRUE(plain->readInput(buffer));
    // 4 bytes received into a 5-byte buffer: id 0, then the 4 bytes.
    EXPECT_EQ(buffer, (Bytes{0x00, 0x01, 0x05, 0xFB, 0x00}));
}

TEST_F(HidrawRead, QueryHandleReadsNothing) {
    auto query = handle(HidAccess::Query, true);
    deviceSends({0x42, 1});
    Bytes buffer(8);
    EXPECT_FALSE(query->readInput(buffer));
}

TEST_F(HidrawRead, CancelFromAnotherThreadWakesTheReaderAndStaysCancelled) {
    auto h = handle(HidAccess::ReadWrite, true);
    auto reader = std::async(std::launch::async, [&] {
        Bytes buffer(8);
        return h->readInput(buffer);
    });
    // With nothing sent, the reader must still be waiting after 50 ms.
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    h->cancelRead();
    ASSERT_EQ(reader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(reader.get());

    // Even with a report queued, a cancelled handle keeps failing.
    deviceSends({0x42, 1});
    Bytes buffer(8);
    EXPECT_FALSE(h->readInput(buffer));
}

TEST_F(HidrawRead, UnplugDeliversQueuedReportsThenFails) {
    auto h = handle(HidAccess::ReadWrite, true);
    // The report is queued before the far end closes, so it is still delivered; the next read must
    // then fail within 5 seconds rather than wait for ever.
    deviceSends({0x42, 7});
    closeDevice();
    Bytes buffer(8);
    EXPECT_TRUE(h->readInput(buffer));
    EXPECT_EQ(buffer[1], 7);
    auto reader = std::async(std::launch::async, [&] { return h->readInput(buffer); });
    ASSERT_EQ(reader.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(reader.get());
}

// A socket answers no hidraw ioctl, so each call returns false, including set and get with an
// empty report.
TEST_F(HidrawRead, IoctlsOnANonHidrawFdFailQuietly) {
    auto h = handle(HidAccess::ReadWrite, true);
    HidAttributes attributes;
    HidCaps caps;
    Bytes report = {0x41, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(h->attributes(attributes));
    EXPECT_FALSE(h->capabilities(caps));
    EXPECT_FALSE(h->setFeature(report));
    EXPECT_FALSE(h->getFeature(report));
    EXPECT_FALSE(h->setFeature({}));
    EXPECT_FALSE(h->getFeature({}));
}

}  // namespace
}  // namespace platform
