/*
 * Tests how the device link finds and opens a simulated mouse over the simulated HID system: which
 * interfaces qualify for a probe, what the single probe sends, how the connection's handles are
 * filled in, and how later calls behave after failed probes, with no backend, after invalidation
 * and after unplugging. Each test works through the fixture's link, device and mouse, and reads
 * the traffic as lines of "set" or "get" followed by the report bytes in hex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "sim/orvan/OtherHidDevice.h"
#include "tests/support/orvan/OrvanRig.h"

using Link = rig::Fixture<rig::OrvanLink>;

// A qualifying mouse costs exactly one exchange: a 0x0D command with zero arguments, then one
// fetch of report 0x41.
TEST_F(Link, OpenMouseProbesWithOneIdentityExchange) {
    plugCountingMouse();
    ASSERT_TRUE(link.OpenMouse(kVid, kPid));
    const auto lines = log();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "set 40 0D 00 00 00 00 00 00");
    EXPECT_EQ(lines[1].substr(0, 7), "get 41 ");
    const auto& c = link.connection();
    EXPECT_TRUE(c.CommandHandle && c.ReplyHandle && c.NotifyHandle);
    // Commands and replies share one handle, while notifications get a handle of their own.
    EXPECT_EQ(c.CommandHandle, c.ReplyHandle);
    EXPECT_EQ(c.FeatureReportLength, 8u);
    EXPECT_EQ(c.VendorId, kVid);
    EXPECT_EQ(c.ProductId, kPid);
}

// Three devices that each fail one test: a 64-byte feature report, another product id, and a
// keyboard.
TEST_F(Link, OpenMouseSkipsWrongIdsAndWideFeatureReports) {
    sim::OrvanMouse::Options wide;
    wide.featureReportLength = 64;
    plugCountingMouse(wide);
    sim::OrvanMouse::Options otherProduct;
    otherProduct.productId = 0x1234;
    plugCountingMouse(otherProduct);
    hid->plug(std::make_shared<sim::OtherHidDevice>(sim::OtherHidDevice::keyboard()));

    EXPECT_FALSE(link.OpenMouse(kVid, kPid));
    EXPECT_FALSE(link.connection().CommandHandle);
    EXPECT_FALSE(link.connection().NotifyHandle);
    // An empty log shows that qualification is decided from attributes and capabilities alone,
    // before any report is sent.
    EXPECT_TRUE(log().empty()) << "no probe goes to a device that does not qualify";
}

// A device with the right ids and report length that never answers: OpenMouse still returns true,
// but the command and reply handles stay empty, so the link is not usable.
TEST_F(Link, OpenMouseSucceedsEvenWhenBothProbesFail) {
    sim::OtherHidDevice::Options silent;
    silent.vendorId = kVid;
    silent.productId = kPid;
    silent.featureReportLength = 8;
    silent.allowsReadWrite = true;
    hid->plug(std::make_shared<sim::OtherHidDevice>(silent));

    EXPECT_TRUE(link.OpenMouse(kVid, kPid));
    EXPECT_FALSE(link.connection().CommandHandle);
    EXPECT_FALSE(link.connection().ReplyHandle);
    EXPECT_FALSE(link.usable());
    // Clearing the traffic here means the log checked below holds only what the following calls
    // cause.
    hid->clearTraffic();
    EXPECT_FALSE(link.SendCommand(0x0D, 0, 0, 0, 0));
    EXPECT_FALSE(device.WriteLiveBlock(164, std::vector<uint8_t>(28)));
    std::vector<uint8_t> buffer(14, 0);
    EXPECT_FALSE(device.ReadDeviceMemory(0, buffer, false));
    // A failed read leaves the buffer filled with 0xFF, not with the zeros it held before.
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(log().empty()) << "invalid handles make no system calls";
}

TEST_F(Link, CountsOnlyInterfacesThatOpen) {
    plugCountingMouse();
    hid->plug(std::make_shared<sim::OtherHidDevice>(sim::OtherHidDevice::bootMouse()));
    sim::OtherHidDevice::Options locked;
    locked.openable = false;
    hid->plug(std::make_shared<sim::OtherHidDevice>(locked));
    // Two interfaces count: the mouse and the boot mouse; the device that refuses to open is not
    // counted.
    EXPECT_EQ(link.CountHidInterfaces(), 2);
}

TEST_F(Link, NoBackendMeansNoMouse) {
    device::DeviceLink none{nullptr, device::quietHost(), orvan::kProbes};
    EXPECT_EQ(none.CountHidInterfaces(), 0);
    EXPECT_FALSE(none.OpenMouse(kVid, kPid));
    std::vector<uint8_t> buffer(8);
    EXPECT_FALSE(none.ReadNotification(buffer));
}

TEST_F(Link, InvalidatingWakesABlockedNotificationReadAndClosesHandles) {
    plugCountingMouse();
    open();
    std::vector<uint8_t> buffer(link.notificationLength());

    ASSERT_TRUE(mouse->pressKeySetButton());
    ASSERT_TRUE(link.ReadNotification(buffer));
    EXPECT_EQ(buffer[0], 0x42);
    EXPECT_EQ(buffer[3], 8);

    bool result = true;
    // With no notification pending, this read waits until InvalidateHandles ends it; if
    // invalidation did not wake it, join would never return.
    std::thread reader([&] { result = link.ReadNotification(buffer); });
    link.InvalidateHandles();
    reader.join();
    EXPECT_FALSE(result);
    EXPECT_FALSE(link.connection().NotifyHandle);
    EXPECT_FALSE(link.usable());
}

TEST_F(Link, UnpluggedMouseMakesReportsFailWithoutCrashing) {
    plugCountingMouse();
    open();
    // After the unplug, reads fail and fill the buffer with 0xFF, and notification reads fail too.
    hid->unplug(mouse.get());
    std::vector<uint8_t> buffer(7, 0);
    EXPECT_FALSE(device.ReadDeviceMemory(0, buffer, false));
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xFF; }));
    std::vector<uint8_t> note(link.notificationLength());
    EXPECT_FALSE(link.ReadNotification(note));
}
