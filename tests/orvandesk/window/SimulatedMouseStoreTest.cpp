/*
 * Checks that a simulated mouse's memory is written to a file and read back by the next store
 * opened on that file. It also checks that the wrong-id fault set on a store is not carried over,
 * and that a file of the wrong size gives way to the built-in default image. The last test sends
 * one feature report through the program's own simulated bus and through a bus asked to keep its
 * log, and expects only the second to log it.
 */
#include "orvandesk/app/SimulatedMouseStore.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "orvandesk/app/DeviceEnvironment.h"

namespace {

TEST(SimulatedMouseStoreTest, KeepsTheMemoryBetweenRuns) {
    QTemporaryDir dir;
    const QString file = dir.filePath("mouse.bin");
    platform::VirtualClock clock;
    platform::SimulatedHidSystem system(clock);
    std::vector<uint8_t> fresh;
    {
        // The block ends this store before a second store opens the same file.
        orvandesk::SimulatedMouseStore store(system, file);
        EXPECT_TRUE(store.plugged());
        fresh = store.mouse().memory();
        const uint8_t change[] = {0x12, 0x34};
        store.mouse().writeMemory(200, change);
        store.setWrongIds(true);
    }
    orvandesk::SimulatedMouseStore again(system, file);
    const auto memory = again.mouse().memory();
    EXPECT_EQ(memory[200], 0x12);
    EXPECT_EQ(memory[201], 0x34);
    // The wrong-id fault is not stored.
    EXPECT_EQ(memory[484], fresh[484]);
    EXPECT_EQ(memory[485], fresh[485]);
}

TEST(SimulatedMouseStoreTest, AFileOfAnotherSizeStartsFromTheDefaultImage) {
    QTemporaryDir dir;
    const QString file = dir.filePath("mouse.bin");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("short");
    }
    platform::VirtualClock clock;
    platform::SimulatedHidSystem system(clock);
    orvandesk::SimulatedMouseStore store(system, file);
    QFile resource(":/res/ORVANDATA_CFG1");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray expected = resource.readAll();
    const auto memory = store.mouse().memory();
    // Only the first 2048 bytes of memory are compared with the resource.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(memory.data()), 2048), expected.left(2048));
}

}  // namespace

// --simulate runs all day: a log of every report would grow without end.
// Tests that read the log ask for one.
TEST(SimulatedMouseStoreTest, TheSimulatedBusOfTheProgramKeepsNoTrafficLog) {
    QTemporaryDir dir;
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    // The program's environment is pointed at the temporary folder for this test only.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    orvandesk::DeviceEnvironment program = orvandesk::MakeDeviceEnvironment(true);
    platform::VirtualClock clock;
    platform::SimulatedHidSystem kept(clock, platform::TrafficLog::Kept);
    orvandesk::SimulatedMouseStore keptMouse(kept, dir.filePath("kept.bin"));
    ASSERT_TRUE(program.simulated);
    // Both buses get the same single report, so their log setting is the only difference between
    // them.
    for (platform::HidSystem* system : {static_cast<platform::HidSystem*>(program.simulated.get()),
                                        static_cast<platform::HidSystem*>(&kept)}) {
        const auto paths = system->enumerate();
        ASSERT_FALSE(paths.empty());
        const platform::HidHandlePtr handle =
            system->open(paths.front(), platform::HidAccess::Query);
        ASSERT_TRUE(handle);
        const uint8_t info[] = {0x40, 0x01, 0, 0, 0, 0, 0, 0};
        handle->setFeature(info);
    }
    EXPECT_TRUE(program.simulated->traffic().empty());
    EXPECT_FALSE(kept.traffic().empty());
    // The environment is released before XDG_DATA_HOME is restored. A null saved value means the
    // variable was unset, so it is unset again rather than set to empty.
    program = {};
    if (home.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", home);
    }
}
