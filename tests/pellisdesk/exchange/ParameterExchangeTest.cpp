/*
 * Drives ParameterExchange against the simulated mouse from PellisRig and checks its behaviour
 * through the HID traffic log, the host's call list and the bytes the simulated mouse holds
 * afterwards. It covers reading, Apply writes, reset, BIN save and load, and the failure paths.
 * MouseData builds a mouse image that differs from the shipped defaults in report rate, macros and
 * names, so a test can tell taken or written data from defaults. FlashWriteCommands spells out the
 * command sequence a Flash-kind write must send. Most tests plug and connect, clear the traffic,
 * call one exchange method and then compare.
 */
#include "pellisdesk/exchange/ParameterExchange.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pellisdesk/image/BinFile.h"
#include "tests/support/pellis/PellisRig.h"

namespace {

namespace fs = std::filesystem;
using pellis::MemoryKind;
using pellis::Outcome;
using pellis::Variant;
using pellis_test::PellisRig;

// Formats the low 16 bits of v as two space-separated hex bytes, high byte first; for example
// 0x6400 gives "64 00".
std::string Hex4(unsigned v) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X", (v >> 8) & 0xFF, v & 0xFF);
    return text;
}

// The commands a Flash-kind write sends, in order.
std::vector<std::string> FlashWriteCommands(const char* reload) {
    std::vector<std::string> c;
    // Ten commands, one per sector byte 0x60, 0x70 … 0xF0. Hex4(sector << 8) prints, for example,
    // "60 00", and substr keeps only "60".
    for (unsigned sector = 0x60; sector <= 0xF0; sector += 0x10)
        c.push_back("40 11 " + Hex4(sector << 8).substr(0, 2) + " 00 00 00 00 00");
    // Commands follow the order in the variant test's name. First comes one 256-byte write (length
    // bytes 01 00) at 0x6000, then the name table, macros, copies and the reload.
    c.push_back("40 12 60 00 01 00 00 00");
    // Four 256-byte writes cover the 1024-byte name table at 0x6400..0x67FF.
    for (unsigned at = 0x6400; at < 0x6800; at += 0x100)
        c.push_back("40 12 " + Hex4(at) + " 01 00 00 00");
    // 128 writes cover the 32 KiB macro area 0x8000..0xFFFF, which holds 1024 bytes per macro, as
    // the 0x8000 + 0x400 * k reads below show.
    for (unsigned at = 0x8000; at < 0x10000; at += 0x100)
        c.push_back("40 12 " + Hex4(at) + " 01 00 00 00");
    // The two copies go last: 5 bytes at 0x7000 and 4 at 0x7005. The caller's reload command
    // follows, because it differs when the report rate changed.
    c.push_back("40 12 70 00 00 05 00 00");
    c.push_back("40 12 70 05 00 04 00 00");
    c.push_back(reload);
    return c;
}

// Default data with other macros and names, and report rate 1000 Hz.
std::vector<uint8_t> MouseData(Variant variant) {
    // Starts from the variant's default data and changes it through ParameterData, so the
    // reassembled block still passes its section checks.
    auto parts = *pellis::SplitPellisData(pellis_test::DataOfVariant(variant));
    pellis::ParameterData data;
    pellis::DistributeParameterBlock(parts.block, variant, pellis::CopiesFrom::Block, data);
    pellis::SetReportRate(data, pellis::kRate1000Hz);
    pellis::AssembleParameterBlock(data, variant, parts.block);
    // Macro k gets every byte set to k and a descriptor of length k + 1 named "m" plus the k-th
    // capital letter. So k = 2 gives "mC" and k = 8 gives "mI", and macro 0 is all zeros.
    for (int k = 0; k < pellis::kMacroCount; ++k) {
        parts.macros.blocks[k].fill(static_cast<uint8_t>(k));
        parts.macros.SetDescriptor(
            k, {static_cast<uint16_t>(k + 1), u"m" + std::u16string(1, char16_t(u'A' + k))});
    }
    return pellis::JoinPellisData(parts);
}

// Mixes in PellisRig for plug, connect, the traffic log and the host recorder. dir stays empty
// unless the test calls folder().
class ParameterExchangeTest : public ::testing::Test, protected PellisRig {
protected:
    void TearDown() override {
        // Removes the temporary folder only for tests that asked for one.
        if (!dir.empty()) fs::remove_all(dir);
    }
    fs::path folder() {
        // Named by process id, so separate test processes don't collide, and repeated calls within
        // one test return the same folder.
        dir = fs::temp_directory_path() / ("pellis_exchange_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }
    static std::vector<uint8_t> Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Returns the whole file as bytes; a file that can't be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

}  // namespace

TEST_F(ParameterExchangeTest, FlashReadTakesMacrosNamesAndTheTwoCopies) {
    const auto data = MouseData(Variant::Colon);
    auto mouse = plug(sim::PellisMouse::FlashOptions(), data);
    // The copies at their own addresses differ from the block's.
    const std::array<uint8_t, 5> b{0x03, 0x02, 0x01, 0x02, 0x00};
    std::array<uint8_t, 5> bWithCheck = b;
    // Recomputes the copy's check byte so the stored copy is a valid one that the read must take
    // over the block's.
    pellis::RecomputeCheck(bWithCheck);
    mouse->writeFlash(0x7000, bWithCheck);
    mouse->writeFlash(0x7005, std::array<uint8_t, 4>{0x10, 0x20, 0x30, 0x00});
    // Cleared after the direct flash writes, so only the connect read is counted below.
    hid->clearTraffic();
    ASSERT_TRUE(connect());

    EXPECT_EQ(image.data.parameterB, bWithCheck);
    EXPECT_EQ(image.data.userBreath, (std::array<uint8_t, 4>{0x10, 0x20, 0x30, 0x00}));
    // The macros must come from flash as MouseData set them, not from the defaults.
    EXPECT_EQ(image.macros, pellis::SplitPellisData(data)->macros);
    EXPECT_EQ(image.macros.Descriptor(2).name, u"mC");
    EXPECT_EQ(image.keyTexts.sets[0][6], "06120010");
    size_t fetches = 0;
    // Counts log lines that begin with "get 41"; rfind at position 0 works as a prefix test.
    for (const auto& line : log()) fetches += line.rfind("get 41", 0) == 0;
    // Identification (4 register and identity fetches, 1 for the ids), then
    // 37 + 32 x 147 + 147 + 1 + 1 chunks.
    EXPECT_EQ(fetches, 5u + 37 + 32 * 147 + 147 + 1 + 1);
}

// Runs the same write once per variant, each with its own fresh rig.
TEST(ParameterExchangeVariantTest, FlashWriteSendsBlockNamesMacrosCopiesThenReloadInBothVariants) {
    for (const Variant variant : {Variant::Colon, Variant::Star}) {
        SCOPED_TRACE(static_cast<int>(variant));
        PellisRig rig(variant);
        const auto data = MouseData(variant);
        auto mouse = rig.plug(sim::PellisMouse::FlashOptions(pellis::VariantCode(variant)), data);
        ASSERT_TRUE(rig.connect());

        // Runs when the exchange takes the window's values, so these edits stand in the image like
        // changes made by the user before Apply.
        rig.host.onTakeWindowValues = [&] {
            rig.image.keyTexts.sets[1][4] = "0D000000";
            rig.image.macros.SetName(7, u"Reload gun");
            pellis::SetFireKey(rig.image.data, 2, {5, 100, 0});
        };
        rig.hid->clearTraffic();
        rig.host.calls.clear();
        ASSERT_TRUE(rig.exchange->DownloadParameter().ok());

        size_t dataReports = 0;
        // Counts "set 41" lines: 37 for each 256-byte write (the block, four name-table writes and
        // 128 macro writes), plus one each for the 5- and 4-byte copies.
        for (const auto& line : rig.log()) dataReports += line.rfind("set 41", 0) == 0;
        EXPECT_EQ(rig.commands(), FlashWriteCommands("40 19 00 00 00 00 00 00"));
        EXPECT_EQ(dataReports, 37u + 4 * 37 + 128 * 37 + 1 + 1);
        // Apply closes menus and stops the timer before taking the window values, then restarts
        // the timer last.
        EXPECT_EQ(rig.host.calls,
                  (std::vector<std::string>{"close menus", "stop timer", "take window", "pointer",
                                            "start timer"}));
        EXPECT_FALSE(rig.host.blocked);
        EXPECT_FALSE(rig.host.busy);

        // What the mouse now holds: the window's changes, everything else as it was.
        EXPECT_EQ(mouse->reloadCount(), 1u);
        const auto block = mouse->parameterBlock();
        // Key tables start at byte 110 with four bytes per entry. Set 1 entry 4 lands on entry 16
        // here, and set 2 entry 11 lands on entry 35 in the round-trip test, which fits twelve
        // entries per set.
        EXPECT_EQ(block[110 + 4 * (12 + 4)], 0x0D);
        // Checks a byte inside the fire-key section, which spans bytes 93..109; fire key 2's edit
        // changed it.
        EXPECT_EQ(block[93 + 8 + 1], 0x15);
        // All four checked sections of the written block must pass, so the window edits were
        // written with fresh checks.
        for (const auto r : {pellis::region::ParameterA, pellis::region::ParameterB,
                             pellis::region::FireKeys, pellis::region::KeyTables})
            EXPECT_TRUE(pellis::SectionCheckPasses(
                std::span<const uint8_t>(block).subspan(r.offset, r.length)));
        // MouseData filled macro 31 with 31. The sectors were erased, so this shows the macro was
        // written back.
        EXPECT_EQ(mouse->flash(0x8000 + 0x400 * 31, 1024), std::vector<uint8_t>(1024, 31))
            << "kept through the erase";
        // The copy at 0x7000 must equal block bytes 27..31, and the copy at 0x7005 the user-breath
        // bytes at the variant's offset.
        EXPECT_EQ(mouse->flash(0x7000, 5),
                  std::vector<uint8_t>(block.begin() + 27, block.begin() + 32));
        const size_t breath = pellis::OffsetsOf(variant).userBreath;
        EXPECT_EQ(mouse->flash(0x7005, 4),
                  std::vector<uint8_t>(block.begin() + breath, block.begin() + breath + 4));
        pellis::MacroStore stored;
        // Decodes the 1024-byte name table at 0x6400 with a MacroStore. The renamed macro 7 keeps
        // length 8 (k + 1), and macro 8 keeps its name.
        const auto table = mouse->flash(0x6400, 1024);
        std::copy(table.begin(), table.end(), stored.nameTable.begin());
        EXPECT_EQ(stored.Descriptor(7), (pellis::MacroDescriptor{8, u"Reload gun"}));
        EXPECT_EQ(stored.Descriptor(8).name, u"mI");
    }
}

// On EEPROM the log holds one block command, its 37 data reports and the reload. The block written
// equals the first 256 bytes of the mouse data.
TEST_F(ParameterExchangeTest, EepromWriteIsOneBlockCommandAndReload) {
    auto mouse = plug(sim::PellisMouse::EepromOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    hid->clearTraffic();
    ASSERT_TRUE(exchange->DownloadParameter().ok());
    EXPECT_EQ(commands(),
              (std::vector<std::string>{"40 09 00 00 01 00 00 00", "40 19 00 00 00 00 00 00"}));
    EXPECT_EQ(log().size(), 1u + 37 + 1);
    const auto data = MouseData(Variant::Colon);
    EXPECT_EQ(mouse->parameterBlock(), (std::vector<uint8_t>(data.begin(), data.begin() + 256)));
}

// MouseData runs at 1000 Hz. The window's change to 500 Hz makes Apply end with "40 03 …" and then
// "40 18" instead of "40 19".
TEST_F(ParameterExchangeTest, AReportRateChangeEndsWith03And18InsteadOf19) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));  // 1000 Hz
    ASSERT_TRUE(connect());
    host.onTakeWindowValues = [&] { pellis::SetReportRate(image.data, pellis::kRate500Hz); };
    hid->clearTraffic();
    ASSERT_TRUE(exchange->DownloadParameter().ok());
    auto sent = commands();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(sent.end() - 3, sent.end())),
              (std::vector<std::string>{"40 12 70 05 00 04 00 00", "40 03 00 01 00 00 00 00",
                                        "40 18 00 00 00 00 00 00"}));
    EXPECT_EQ(mouse->rateReloadCount(), 1u);
    // Byte 28 of the active block holds the report rate; it lies inside the bytes 27..31 copied to
    // 0x7000.
    EXPECT_EQ(mouse->activeBlock()[28], pellis::kRate500Hz);

    // The change is remembered as done: the next Apply reloads with 0x19.
    hid->clearTraffic();
    ASSERT_TRUE(exchange->DownloadParameter().ok());
    EXPECT_EQ(commands().back(), "40 19 00 00 00 00 00 00");
}

// Losing one fetched chunk makes connect fail with Incomplete. Nothing read is taken, and Apply
// and Save then return NoMouseData without traffic or a file.
TEST_F(ParameterExchangeTest, ALossyReadKeepsTheImageAndBlocksWritingAndSaving) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));
    mouse->loseChunks({.every = 0, .first = 40, .count = 1});  // inside the first macro block
    EXPECT_FALSE(connect());
    EXPECT_EQ(exchange->lastRead().outcome, Outcome::Incomplete);
    EXPECT_FALSE(exchange->haveMouseData());
    EXPECT_NE(image.macros, pellis::SplitPellisData(MouseData(Variant::Colon))->macros)
        << "nothing taken";
    // The failed read leaves the host unblocked with its timer running.
    EXPECT_FALSE(host.blocked);
    EXPECT_TRUE(host.timerRunning);

    hid->clearTraffic();
    EXPECT_EQ(exchange->DownloadParameter().outcome, Outcome::NoMouseData);
    EXPECT_EQ(exchange->SaveBin(folder() / "lost").outcome, Outcome::NoMouseData);
    EXPECT_TRUE(log().empty());
    EXPECT_FALSE(fs::exists(dir / "lost.bin"));

    // Once the faults are cleared, a manual read brings back mouse data and Apply works again.
    mouse->clearFaults();
    ASSERT_TRUE(exchange->Btn_Read().ok());
    EXPECT_TRUE(exchange->DownloadParameter().ok());
}

TEST_F(ParameterExchangeTest, ADamagedSectionOnTheMouseIsShownAndWrittenAsItsDefault) {
    auto data = MouseData(Variant::Colon);
    // Byte 100 lies in the fire-key bytes 93..109, so flipping it breaks that section's check. The
    // image shows the default fire keys, and Apply writes them back.
    data[100] ^= 0xFF;  // fire keys
    auto mouse = plug(sim::PellisMouse::EepromOptions(), data);
    ASSERT_TRUE(connect());
    EXPECT_EQ(image.data.fireKeys, pellis::DefaultFireKeys());
    ASSERT_TRUE(exchange->DownloadParameter().ok());
    const auto block = mouse->parameterBlock();
    EXPECT_TRUE(
        std::equal(block.begin() + 93, block.begin() + 110, pellis::DefaultFireKeys().begin()));
}

TEST_F(ParameterExchangeTest, ARefusedBlockWriteSkipsTheReloadButRestoresTheErasedMacroArea) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    // Snapshot of all flash from the name table at 0x6400 to the end, covering the names, the
    // copies at 0x7000 and the macros.
    const auto before = mouse->flash(0x6400, 0x10000 - 0x6400);

    // Nothing erased, block refused: nothing more is sent.
    mouse->refuseCommand(pellis::FLASH_ERASE);
    mouse->refuseNext(pellis::FLASH_WRITE);
    hid->clearTraffic();
    EXPECT_EQ(exchange->DownloadParameter().outcome, Outcome::Refused);
    // The refused block write is the last command, marked "(failed)", so no name, macro or copy
    // write followed.
    EXPECT_EQ(commands().back(), "40 12 60 00 01 00 00 00 (failed)");
    EXPECT_EQ(mouse->reloadCount(), 0u);

    // Erased, block refused: the names, macros and copies go back, no reload.
    mouse->clearFaults();
    mouse->refuseNext(pellis::FLASH_WRITE);
    EXPECT_EQ(exchange->DownloadParameter().outcome, Outcome::Refused);
    EXPECT_EQ(mouse->reloadCount(), 0u);
    // After an erase and a refused block write, flash from 0x6400 up must equal the earlier
    // snapshot byte for byte.
    auto after = mouse->flash(0x6400, 0x10000 - 0x6400);
    EXPECT_EQ(after, before);
}

// Reset shows macro names and the flash view instead of taking window values. It writes the
// defaults laid out as 256 block bytes, 1024 name-table bytes at 0x6400 and 32 KiB of macros at
// 0x8000.
TEST_F(ParameterExchangeTest, ResetWritesTheDefaultDataAndShowsIt) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    host.calls.clear();
    hid->clearTraffic();
    ASSERT_TRUE(exchange->DefaultParameter().ok());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close menus", "stop timer", "macro names",
                                                    "show flash", "start timer"}));
    EXPECT_EQ(mouse->parameterBlock(),
              (std::vector<uint8_t>(defaults.begin(), defaults.begin() + 256)));
    EXPECT_EQ(mouse->flash(0x6400, 1024),
              (std::vector<uint8_t>(defaults.begin() + 256, defaults.begin() + 1280)));
    EXPECT_EQ(mouse->flash(0x8000, 0x8000),
              (std::vector<uint8_t>(defaults.begin() + 1280, defaults.end())));
    EXPECT_EQ(image.macros.Descriptor(31).name, u"macro31");
    // The same writes as Apply; the defaults run at 500 Hz, the mouse ran at 1000 Hz.
    auto expected = FlashWriteCommands("40 03 00 01 00 00 00 00");
    // Appended after the rate command, since FlashWriteCommands ends with whatever reload command
    // it is given.
    expected.push_back("40 18 00 00 00 00 00 00");
    EXPECT_EQ(commands(), expected);
}

// 34048 = 256 block bytes + 1024 name-table bytes + 32768 macro bytes. An EEPROM mouse has only
// the block, so the rest of the file is 0xFF.
TEST_F(ParameterExchangeTest, EepromSaveFillsTheMacroPartWith0xFF) {
    auto mouse = plug(sim::PellisMouse::EepromOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    const auto saved = exchange->SaveBin(folder() / "eeprom");
    ASSERT_TRUE(saved.ok()) << saved.message;
    const auto bytes = Read(dir / "eeprom.bin");
    ASSERT_EQ(bytes.size(), 34048u);
    EXPECT_TRUE(std::all_of(bytes.begin() + 256, bytes.end(), [](uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 256)), mouse->parameterBlock());
}

TEST_F(ParameterExchangeTest, FlashSaveAndLoadRoundTripAndLoadingSendsNothingUntilApply) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(exchange->SaveBin(folder() / "backup").ok());
    const auto file = Read(dir / "backup.bin");
    EXPECT_EQ(file, MouseData(Variant::Colon));

    ASSERT_TRUE(exchange->DefaultParameter().ok());
    hid->clearTraffic();
    host.calls.clear();
    // LoadBin only changes the image and the view; nothing reaches the mouse until
    // DownloadParameter.
    ASSERT_TRUE(exchange->LoadBin(dir / "backup.bin").ok());
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"macro names", "show flash"}));
    EXPECT_EQ(pellis::ReportRate(image.data), pellis::kRate1000Hz)
        << "the file's parameter B, not the mouse's copy";
    EXPECT_EQ(image.macros.Descriptor(3).name, u"mD");

    ASSERT_TRUE(exchange->DownloadParameter().ok());
    EXPECT_EQ(mouse->parameterBlock(), (std::vector<uint8_t>(file.begin(), file.begin() + 256)));
    EXPECT_EQ(mouse->flash(0x8000, 0x8000),
              (std::vector<uint8_t>(file.begin() + 1280, file.end())));
    // The command ends with 0x18 because the file's 1000 Hz differs from the 500 Hz that the reset
    // left on the mouse.
    EXPECT_EQ(commands().back(), "40 18 00 00 00 00 00 00");
    EXPECT_EQ(mouse->rateReloadCount(), 2u) << "reset to 500 Hz, then back to 1000 Hz";

    // A damaged file is refused and changes nothing.
    std::ofstream(dir / "short.bin", std::ios::binary) << std::string(300, '\0');
    const auto image0 = image.data;
    // 300 zero bytes are not the 34048-byte layout, so LoadBin fails with the size message and
    // leaves the image data untouched.
    const auto refused = exchange->LoadBin(dir / "short.bin");
    EXPECT_EQ(refused.outcome, Outcome::FileError);
    EXPECT_EQ(refused.message, pellis::kBinSizeMessage);
    EXPECT_EQ(image.data, image0);
}

// With no mouse plugged in, every button returns NoConnection before any traffic, host call or
// file is made.
TEST_F(ParameterExchangeTest, WithoutAMouseNothingIsSentAndTheButtonsSayNoConnection) {
    EXPECT_EQ(exchange->DownloadParameter().outcome, Outcome::NoConnection);
    EXPECT_EQ(exchange->DefaultParameter().outcome, Outcome::NoConnection);
    EXPECT_EQ(exchange->SaveBin(folder() / "x").outcome, Outcome::NoConnection);
    // dir was set by folder() in the SaveBin call just above, so this path lies in the test
    // folder.
    EXPECT_EQ(exchange->LoadBin(dir / "x.bin").outcome, Outcome::NoConnection);
    EXPECT_EQ(exchange->Btn_Read().outcome, Outcome::NoConnection);
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(fs::exists(dir / "x.bin"));

    // Even without a mouse, WaitPressed advances the rig's clock by 110 ms and pumps the host 11
    // times.
    const uint64_t before = clock.nowMs();
    exchange->WaitPressed();
    EXPECT_EQ(clock.nowMs() - before, 110u);
    EXPECT_EQ(host.pumps, 11);
}

TEST_F(ParameterExchangeTest, UnpluggedInTheMiddleOfAWriteEndsCleanlyAndTheNextTickNotices) {
    auto mouse = plug(sim::PellisMouse::FlashOptions(), MouseData(Variant::Colon));
    ASSERT_TRUE(connect());
    // 500 reports falls well inside a Flash write, which sends thousands of data reports by the
    // count in the variant test.
    mouse->unplugAfterReports(500);
    EXPECT_EQ(exchange->DownloadParameter().outcome, Outcome::Incomplete);
    EXPECT_FALSE(host.blocked);
    EXPECT_TRUE(host.timerRunning);
    host.calls.clear();
    // The next timer tick finds the device gone and tells the host.
    connection->DevTimerTimer();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"no device"}));
}

// Each kind and variant case gets its own rig. It runs change, Apply, save, reset, load, Apply
// again and a fresh read.
TEST(ParameterExchangeRoundTripTest, EveryKindAndVariantReadsWritesResetsSavesAndLoads) {
    struct Case {
        const char* name;
        Variant variant;
        bool flash;
    };
    for (const Case c :
         {Case{"':' EEPROM", Variant::Colon, false}, Case{"'*' EEPROM", Variant::Star, false},
          Case{"':' Flash", Variant::Colon, true}, Case{"'*' Flash", Variant::Star, true}}) {
        SCOPED_TRACE(c.name);
        PellisRig rig(c.variant);
        const uint8_t code = pellis::VariantCode(c.variant);
        auto mouse = rig.plug(
            c.flash ? sim::PellisMouse::FlashOptions(code) : sim::PellisMouse::EepromOptions(code),
            MouseData(c.variant));
        ASSERT_TRUE(rig.connect());
        EXPECT_EQ(rig.exchange->kind(), c.flash ? MemoryKind::Flash : MemoryKind::Eeprom);

        // Apply a change made on the window.
        rig.host.onTakeWindowValues = [&] { rig.image.keyTexts.sets[2][11] = "0E000000"; };
        ASSERT_TRUE(rig.exchange->DownloadParameter().ok());
        rig.host.onTakeWindowValues = nullptr;
        const auto changed = mouse->parameterBlock();
        // Set 2 entry 11 is key-table entry 2 * 12 + 11 = 35, at four bytes per entry from offset
        // 110.
        EXPECT_EQ(changed[110 + 4 * 35], 0x0E);

        // Save it, reset the mouse, load the file and apply it again.
        const fs::path folder =
            fs::temp_directory_path() / ("pellis_round_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ASSERT_TRUE(rig.exchange->SaveBin(folder / "saved").ok());
        ASSERT_TRUE(rig.exchange->DefaultParameter().ok());
        EXPECT_EQ(mouse->parameterBlock(),
                  (std::vector<uint8_t>(rig.defaults.begin(), rig.defaults.begin() + 256)));
        ASSERT_TRUE(rig.exchange->LoadBin(folder / "saved.bin").ok());
        ASSERT_TRUE(rig.exchange->DownloadParameter().ok());
        fs::remove_all(folder);
        EXPECT_EQ(mouse->parameterBlock(), changed);
        if (c.flash) {
            // Macro 0 was all zeros in MouseData, while the defaults hold 0xFF, so zeros show the
            // file's macros were written back.
            EXPECT_EQ(mouse->flash(0x8000, 1024), std::vector<uint8_t>(1024, 0x00))
                << "macro 0 came back";
        }

        // And a fresh read shows it.
        ASSERT_TRUE(rig.exchange->Btn_Read().ok());
        EXPECT_EQ(rig.image.keyTexts.sets[2][11], "0E000000");
    }
}
