// The device link over the real hidraw backend, with the backend's ioctl()
// calls answered by a simulated mouse behind a fault script. The
// executable's own ioctl() takes the place of the C library's for the nodes
// the test opened (other descriptors go to the kernel), so the handle's
// error and length handling runs exactly as on a real node.

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "common/platform/hidraw/HidrawHandle.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/device/OrvanDevice.h"
#include "sim/orvan/OrvanMouse.h"

namespace {

// A vendor collection with feature reports 0x40 and 0x41 and input report
// 0x42, 7 data bytes each.
const std::vector<uint8_t> kDescriptor = {
    0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,                                                  //
    0x85, 0x40, 0x09, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x07, 0xB1, 0x02,  //
    0x85, 0x41, 0x09, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x07, 0xB1, 0x02,  //
    0x85, 0x42, 0x09, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x07, 0x81, 0x02,  //
    0xC0};

// What the kernel would do for the fake nodes: a simulated mouse, and for
// feature call n (from 1) an errno or a short length.
struct FakeNodes {
    std::mutex mutex;
    std::set<int> fds;
    std::set<int> dead;  // descriptors of a node that was removed
    std::shared_ptr<sim::OrvanMouse> mouse;
    unsigned featureCalls = 0;
    std::map<unsigned, int> errors;
    std::map<unsigned, int> shortLengths;

    int ioctl(int fd, unsigned long request, void* arg) {
        if (dead.contains(fd)) {
            errno = ENODEV;
            return -1;
        }
        if (request == HIDIOCGRAWINFO) {
            auto* info = static_cast<hidraw_devinfo*>(arg);
            info->bustype = 3;
            info->vendor = 0x1BCF;
            info->product = 0x08B8;
            return 0;
        }
        if (request == HIDIOCGRDESCSIZE) {
            *static_cast<int*>(arg) = static_cast<int>(kDescriptor.size());
            return 0;
        }
        if (request == HIDIOCGRDESC) {
            auto* d = static_cast<hidraw_report_descriptor*>(arg);
            std::memcpy(d->value, kDescriptor.data(),
                        std::min<size_t>(d->size, kDescriptor.size()));
            return 0;
        }
        const size_t size = _IOC_SIZE(request);
        const bool set = request == HIDIOCSFEATURE(size);
        const bool get = request == HIDIOCGFEATURE(size);
        if (!set && !get) {
            errno = ENOTTY;
            return -1;
        }
        const unsigned call = ++featureCalls;
        if (auto e = errors.find(call); e != errors.end()) {
            errno = e->second;
            return -1;
        }
        std::span<uint8_t> report(static_cast<uint8_t*>(arg), size);
        const bool ok = set ? mouse->setFeature(report) : mouse->getFeature(report);
        if (!ok) {
            errno = EPIPE;  // a stalled control transfer
            return -1;
        }
        if (auto s = shortLengths.find(call); s != shortLengths.end()) return s->second;
        return static_cast<int>(size);
    }
};

FakeNodes* g_nodes = nullptr;

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);
    if (g_nodes != nullptr) {
        std::lock_guard lock(g_nodes->mutex);
        if (g_nodes->fds.contains(fd)) return g_nodes->ioctl(fd, request, arg);
    }
    return static_cast<int>(::syscall(SYS_ioctl, fd, request, arg));
}

namespace {

// One fake node; every open gets a descriptor the fake answers for.
class FakeHidraw final : public platform::HidSystem {
public:
    explicit FakeHidraw(FakeNodes& nodes) : nodes_(nodes) {}
    std::vector<std::string> enumerate() override { return {"/dev/hidraw-fake0"}; }
    platform::HidHandlePtr open(const std::string&, platform::HidAccess access) override {
        const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (fd < 0) return nullptr;
        {
            std::lock_guard lock(nodes_.mutex);
            nodes_.fds.insert(fd);
        }
        return std::make_shared<platform::HidrawHandle>(fd, access,
                                                        platform::HidrawDeviceInfo{0x0100, true});
    }

private:
    FakeNodes& nodes_;
};

std::vector<uint8_t> Counting(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i);
    return v;
}

class HidrawFault : public ::testing::Test {
protected:
    void SetUp() override {
        nodes.mouse = std::make_shared<sim::OrvanMouse>(bus, Counting(2048));
        g_nodes = &nodes;
        ASSERT_TRUE(link.OpenMouse(0x1BCF, 0x08B8));
        ASSERT_TRUE(link.usable());
        nodes.featureCalls = 0;
    }
    void TearDown() override {
        link.InvalidateHandles();
        g_nodes = nullptr;
    }
    // Feature call 1 of a block transfer is its command, 2 + i chunk i.
    void failCall(unsigned call, int error) { nodes.errors[nodes.featureCalls + call] = error; }

    platform::VirtualClock clock;
    platform::SimulatedHidSystem bus{clock};
    FakeNodes nodes;
    device::DeviceLink link{std::make_shared<FakeHidraw>(nodes), device::quietHost(),
                            orvan::kProbes, &clock};
    orvan::OrvanDevice device{link};
};

TEST_F(HidrawFault, AnInterruptedIoctlIsRepeatedOnceAndNothingShifts) {
    failCall(2 + 40, EINTR);
    std::vector<uint8_t> read(2048);
    EXPECT_TRUE(device.ReadDeviceMemory(0, read, false));
    EXPECT_EQ(read, Counting(2048));

    std::vector<uint8_t> bytes(147, 0x6B);
    failCall(2 + 3, EAGAIN);
    EXPECT_TRUE(device.WriteDeviceMemory(192, bytes));
    const auto memory = nodes.mouse->memory();
    EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 192, memory.begin() + 339), bytes);
    EXPECT_EQ(memory[191], 191);
    EXPECT_EQ(memory[339], 339 % 256);
}

TEST_F(HidrawFault, AFailedOrShortChunkEndsTheTransfer) {
    // A second EINTR in a row, an I/O error, and a reply of 4 bytes.
    failCall(2 + 10, EINTR);
    failCall(2 + 11, EINTR);
    std::vector<uint8_t> read(2048);
    EXPECT_FALSE(device.ReadDeviceMemory(0, read, false));
    EXPECT_EQ(read[69], 69);
    EXPECT_EQ(read[70], 0xFF);
    EXPECT_EQ(read[2047], 0xFF);

    nodes.shortLengths[nodes.featureCalls + 2 + 5] = 4;
    EXPECT_FALSE(device.ReadDeviceMemory(0, read, false));
    EXPECT_EQ(read[34], 34);
    EXPECT_EQ(read[35], 0xFF) << "a short reply is not data";

    const auto before = nodes.mouse->memory();
    failCall(2 + 3, EIO);
    EXPECT_FALSE(device.WriteDeviceMemory(192, std::vector<uint8_t>(147, 0x6B)));
    const auto after = nodes.mouse->memory();
    EXPECT_TRUE(std::equal(after.begin() + 213, after.end(), before.begin() + 213))
        << "nothing stored after the failed chunk";
}

TEST_F(HidrawFault, ANodeMadeAgainUnderTheSameNameIsNotTakenForTheOldOne) {
    EXPECT_TRUE(link.connectedNodePresent());
    // Unplugged and plugged between two ticks: same path, old descriptors dead.
    nodes.dead = nodes.fds;
    EXPECT_FALSE(link.connectedNodePresent());
    ASSERT_TRUE(link.OpenMouse(0x1BCF, 0x08B8));
    EXPECT_TRUE(link.connectedNodePresent());
    std::vector<uint8_t> read(2048);
    EXPECT_TRUE(device.ReadDeviceMemory(0, read, false));
}

}  // namespace
