// The simulated Pellis mouse of --simulate: its memory outlives the program
// and its kind and variant change with the next plug.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "pellisdesk/app/SimulatedMouseStore.h"
#include "tests/support/pellis/PellisRig.h"

namespace {

using Mouse = sim::PellisMouse;

// The first store writes one byte and saves; the second must load it; a file of the wrong size
// must give the defaults.
TEST(PellisSimulatedMouse, MemoryIsKeptAndAForeignFileIsIgnored) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mouse.bin"));
    platform::VirtualClock clock;
    platform::SimulatedHidSystem hid(clock);
    {
        pellisdesk::SimulatedMouseStore store(hid, pellis_test::DefaultData(), file);
        const uint8_t changed[] = {0x42};
        // Writing at kBlockAddress + 200 changes byte 200 of the parameter block.
        store.mouse().writeFlash(Mouse::kBlockAddress + 200, changed);
        // Saved explicitly before the store goes out of scope.
        EXPECT_TRUE(store.save());
    }
    // The saved file holds exactly kDataSize bytes.
    EXPECT_EQ(QFile(file).size(), static_cast<qint64>(Mouse::kDataSize));
    {
        pellisdesk::SimulatedMouseStore store(hid, pellis_test::DefaultData(), file);
        // The reopened store's mouse carries the saved byte.
        EXPECT_EQ(store.mouse().parameterBlock()[200], 0x42);
        store.setPlugged(false);
    }
    QFile foreign(file);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // Five bytes, not kDataSize, so the file cannot be the mouse's memory.
    foreign.write("short");
    foreign.close();
    const auto defaults = pellis_test::DefaultData();
    pellisdesk::SimulatedMouseStore store(hid, defaults, file);
    // The foreign file is ignored: the block equals the first 256 default bytes.
    EXPECT_EQ(store.mouse().parameterBlock(),
              std::vector<uint8_t>(defaults.begin(), defaults.begin() + 256));
}

TEST(PellisSimulatedMouse, KindAndVariantChangeWithTheNextPlug) {
    QTemporaryDir dir;
    platform::VirtualClock clock;
    platform::SimulatedHidSystem hid(clock);
    pellisdesk::SimulatedMouseStore store(hid, pellis_test::DefaultData(),
                                          dir.filePath(QStringLiteral("mouse.bin")));
    Mouse* before = &store.mouse();
    // Kind and variant are recorded but not applied to the mouse already plugged.
    store.setKind(Mouse::Kind::Eeprom);
    store.setVariantCode(0x1D);
    EXPECT_EQ(&store.mouse(), before) << "the plugged mouse stays as it is";
    store.setPlugged(false);
    // Unplugging and plugging again builds a new mouse object with the new kind.
    store.setPlugged(true);
    EXPECT_NE(&store.mouse(), before);
    EXPECT_TRUE(store.plugged());
    // The same parameters, now from the EEPROM.
    EXPECT_EQ(store.mouse().parameterBlock()[1], pellis_test::DefaultData()[1]);
    EXPECT_EQ(store.kind(), Mouse::Kind::Eeprom);
}

}  // namespace
