// pellisdesk's window against the simulated Pellis mouse: navigation and its
// rules, the key menus, fire modes, DPI labels, report rate and the kinds.
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/keys/dialogs/CombinationKeyDialog.h"
#include "common/shell/SkinPicture.h"

#include "pellisdesk/image/ParameterData.h"
#include "pellisdesk/window/KeyMenu.h"
#include "pellisdesk/window/KeyPage.h"
#include "pellisdesk/window/LightingPage.h"
#include "pellisdesk/window/MacroPage.h"
#include "pellisdesk/window/PerformancePage.h"
#include "tests/pellisdesk/window/WindowFixture.h"
#include "tests/support/pellis/PellisRig.h"

namespace pwt {

namespace {

bool Sent(const std::vector<std::string>& commands, const std::string& prefix) {
    for (const auto& c : commands)
        if (c.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

TEST_F(PellisWindowTest, KeySetTwoOpensOnlyWithAKbSwitchKeyInKeySetOne) {
    startConnected();
    // The shipped key set 1 has one on button 8; take it away.
    choose(8, QStringLiteral("Key_CPI"));
    EXPECT_EQ(caption(QStringLiteral("Key8")), text("Str243"));
    click(QStringLiteral("Btn_Switch"));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str020"));
    EXPECT_EQ(window->pageMark(), pellisdesk::kMarkKeySet1);
    // Key set 3 wants a "KB Reset Key" in the same way.
    click(QStringLiteral("Btn_Fixed"));
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[1], text("Str021"));

    // Any button of key set 1 may carry it.
    choose(5, QStringLiteral("Key_Profile"));
    click(QStringLiteral("Btn_Switch"));
    EXPECT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(window->pageMark(), pellisdesk::kMarkKeySet2);
    EXPECT_EQ(window->shownPage(), 1);
}

TEST_F(PellisWindowTest, NavigationWithoutAMouseSaysSoAndStays) {
    startConnected();
    hid->unplug(mouse.get());
    tick();
    EXPECT_TRUE(window->noDeviceView());
    EXPECT_TRUE(find(QStringLiteral("lbl_NoDev"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("lbl_CheckDev"))->isVisible());
    for (const char* button : {"Btn_Adv", "Btn_Apply", "Btn_Save"}) {
        modals.messages.clear();
        click(QString::fromLatin1(button));
        ASSERT_EQ(modals.messages.size(), 1u) << button;
        EXPECT_EQ(modals.messages[0], text("Str022"));
    }
    EXPECT_EQ(window->shownPage(), 1);
}

TEST_F(PellisWindowTest, MainButtonsSwapAmongThemselves) {
    startConnected();
    EXPECT_EQ(find(QStringLiteral("Pnl_LRM"))->isVisible(), false);
    click(QStringLiteral("Key2"));
    EXPECT_TRUE(find(QStringLiteral("Pnl_LRM"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Pnl_Main"))->isVisible());
    click(QStringLiteral("Key_LRMLeft"));
    const auto& set1 = session->keyTexts().sets[0];
    EXPECT_EQ(set1[0], "01020000");
    EXPECT_EQ(set1[1], "01010000");
    EXPECT_EQ(set1[2], "01040000");
    EXPECT_EQ(caption(QStringLiteral("Key1")), text("Str211"));
    // Buttons 4..12 get the full menu.
    click(QStringLiteral("Key4"));
    EXPECT_TRUE(find(QStringLiteral("Pnl_Main"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Pnl_LRM"))->isVisible());
}

TEST_F(PellisWindowTest, FireModesKeepOneToThreeAndAreWrittenIntoEveryFireModeButton) {
    startConnected();
    auto& keys = window->keys();
    // Three selected at start: a fourth is refused.
    click(QStringLiteral("lbl_FKMode4"));
    EXPECT_FALSE(keys.fireModeSelected(4));
    EXPECT_EQ(keys.selectedFireModeCount(), 3);

    choose(4, QStringLiteral("Key_FireMode"));
    choose(9, QStringLiteral("Key_FireMode"));
    click(QStringLiteral("lbl_FKMode2"));  // Mode1 and Mode3 left
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouseKeyEntry(3), (std::vector<uint8_t>{0x0F, 0x01, 0x03, 0x00}));
    EXPECT_EQ(mouseKeyEntry(8), (std::vector<uint8_t>{0x0F, 0x01, 0x03, 0x00}));

    click(QStringLiteral("lbl_FKMode3"));
    EXPECT_FALSE(keys.fireModeSelected(3));
    click(QStringLiteral("lbl_FKMode1"));  // the only one left stays
    EXPECT_TRUE(keys.fireModeSelected(1));
    EXPECT_EQ(keys.selectedFireModeCount(), 1);

    // A restart reads the modes back from the buttons.
    restart();
    EXPECT_TRUE(window->keys().fireModeSelected(1));
    EXPECT_FALSE(window->keys().fireModeSelected(2));
    EXPECT_TRUE(window->keys().fireModeSelected(3));
}

TEST_F(PellisWindowTest, ThreeDpiLabelsAreWrittenAsTheirIndexesAndAnUnusedSlot) {
    startConnected();
    click(QStringLiteral("Btn_Adv"));
    EXPECT_EQ(window->shownPage(), 2);
    auto& page = window->performance();
    EXPECT_EQ(page.selectedDpiCount(), 4);  // shipped: 3, 5, 6, 8
    click(QStringLiteral("lbl_DPI1"));      // a fifth is refused
    EXPECT_FALSE(page.dpiSelected(1));
    click(QStringLiteral("lbl_DPI8"));
    EXPECT_EQ(page.selectedDpiCount(), 3);
    click(QStringLiteral("Btn_Apply"));
    const auto block = mouse->parameterBlock();
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 10, block.begin() + 14),
              (std::vector<uint8_t>{3, 5, 6, 0xFF}));
    // Two is the least.
    click(QStringLiteral("lbl_DPI6"));
    click(QStringLiteral("lbl_DPI5"));
    EXPECT_EQ(page.selectedDpiCount(), 2);
    EXPECT_TRUE(page.dpiSelected(5));

    restart();
    EXPECT_EQ(window->performance().selectedDpiCount(), 3);
    EXPECT_TRUE(window->performance().dpiSelected(6));
}

TEST_F(PellisWindowTest, ARateChangeEndsTheWriteWithTheRateReload) {
    startConnected();
    click(QStringLiteral("Btn_Adv"));
    // The shipped data runs at 500 Hz: to 1000 Hz first.
    find<QRadioButton>(QStringLiteral("rb_Rep1"))->click();
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouse->activeBlock()[28], 1);
    hid->clearTraffic();

    find<QRadioButton>(QStringLiteral("rb_Rep2"))->click();
    click(QStringLiteral("Btn_Apply"));
    auto sent = commands();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].substr(0, 5), "40 03");
    EXPECT_EQ(sent.back().substr(0, 5), "40 18");
    EXPECT_FALSE(Sent(sent, "40 19"));
    EXPECT_EQ(mouse->rateReloadCount(), 2u);
    EXPECT_EQ(mouse->activeBlock()[28], 2);

    // The next Apply without a change reloads plainly.
    hid->clearTraffic();
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(commands().back().substr(0, 5), "40 19");
}

TEST_F(PellisWindowTest, TheKindDecidesTheMacroPageAndTheKeyMenu) {
    startConnected(sim::PellisMouse::EepromOptions());
    EXPECT_FALSE(find(QStringLiteral("Btn_Macro"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Img_Macro"))->isVisible());
    EXPECT_EQ(find(QStringLiteral("Pnl_Main"))->height(), pellisdesk::kMainPanelHeightEeprom);
    click(QStringLiteral("Key4"));
    EXPECT_FALSE(find(QStringLiteral("Key_Macro"))->isVisibleTo(find(QStringLiteral("Pnl_Main"))));
}

TEST_F(PellisWindowTest, TheFlashKindShowsTheMacroPage) {
    startConnected();
    EXPECT_TRUE(find(QStringLiteral("Btn_Macro"))->isVisible());
    EXPECT_EQ(find(QStringLiteral("Pnl_Main"))->height(), pellisdesk::kMainPanelHeightFlash);
    EXPECT_EQ(find(QStringLiteral("Pnl_Special"))->height(), pellisdesk::kSpecialPanelHeightColon);
    click(QStringLiteral("Btn_Macro"));
    EXPECT_EQ(window->shownPage(), 4);
    EXPECT_TRUE(find(QStringLiteral("LB_MacroName"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("Key1"))->isVisible());
}

TEST_F(PellisWindowTest, ApplyWritesWhatARestartShows) {
    // The shipped option byte keeps the lighting fixed; this mouse lets the
    // page set it.
    auto data = pellis_test::DefaultData();
    data[9] = 0x10;
    pellis::RecomputeCheck(std::span<uint8_t>(data).subspan(0, 27));
    mouse = sim::plugPellisMouse(*hid, data, sim::PellisMouse::FlashOptions());
    startConnected();
    choose(12, QStringLiteral("Key_Mute"));
    click(QStringLiteral("Btn_Breath"));
    find<QRadioButton>(QStringLiteral("rb_Custom"))->click();
    click(QStringLiteral("Btn_Apply"));
    restart();
    EXPECT_EQ(caption(QStringLiteral("Key12")), text("Str256"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("rb_Custom"))->isChecked());
}

TEST_F(PellisWindowTest, AButtonPlaysAMacroByNumberAndShowsItsName) {
    mouse =
        sim::plugPellisMouse(*hid, pellis_test::DefaultData(), sim::PellisMouse::FlashOptions());
    // Macro 3 is named "Jump"; macro 0 has no name.
    const std::vector<uint8_t> jump{0x00, 0x00, 0x00, 0x08, 0x00, 'J',
                                    0x00, 'u',  0x00, 'm',  0x00, 'p'};
    mouse->writeFlash(sim::PellisMouse::kNameTableAddress + 3 * 32, jump);
    mouse->writeFlash(sim::PellisMouse::kNameTableAddress, std::vector<uint8_t>(4, 0x00));
    startConnected();

    click(QStringLiteral("Key5"));
    auto* menu = find<QListWidget>(QStringLiteral("LB_KeyMacro"));
    ASSERT_EQ(menu->count(), 32);
    EXPECT_EQ(menu->item(0)->text(), QStringLiteral("Macro1"));
    EXPECT_EQ(menu->item(3)->text(), QStringLiteral("Jump"));
    emit find<shell::SkinLabel>(QStringLiteral("Key_Macro"))->entered();
    ASSERT_TRUE(menu->isVisible());
    // 32 rows would reach past the window: the list scrolls instead.
    EXPECT_TRUE(window->rect().contains(menu->geometry()));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                      menu->visualItemRect(menu->item(3)).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(caption(QStringLiteral("Key5")), QStringLiteral("Jump"));
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouseKeyEntry(4), (std::vector<uint8_t>{0x10, 0x00, 0x03, 0x00}));

    restart();
    EXPECT_EQ(caption(QStringLiteral("Key5")), QStringLiteral("Jump"));

    // A rename on the macro page follows on the button and in the menu.
    click(QStringLiteral("Btn_Macro"));
    auto* names = find<QListWidget>(QStringLiteral("LB_MacroName"));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      names->visualItemRect(names->item(3)).center());
    window->macroPage().ApplyMacroName(QStringLiteral("Dash"));
    click(QStringLiteral("Btn_Main"));
    EXPECT_EQ(caption(QStringLiteral("Key5")), QStringLiteral("Dash"));
    menu = find<QListWidget>(QStringLiteral("LB_KeyMacro"));
    EXPECT_EQ(menu->item(3)->text(), QStringLiteral("Dash"));
}

TEST_F(PellisWindowTest, FixedLightingIsNeitherShownNorTaken) {
    startConnected();  // the shipped option byte has bit 0 set
    const auto before = mouse->parameterBlock();
    click(QStringLiteral("Btn_Breath"));
    find<QRadioButton>(QStringLiteral("rb_Random"))->click();
    window->lighting().setTimePosition(0, 10);
    click(QStringLiteral("Btn_Apply"));
    const auto after = mouse->parameterBlock();
    EXPECT_EQ(after[18], before[18]);
    EXPECT_EQ(after[30], before[30]);
}

}  // namespace pwt

namespace pwt {

TEST_F(PellisWindowTest, PointerSlidersReachTheDesktopOnlyWithTheParameters) {
    startConnected();
    click(QStringLiteral("Btn_Adv"));
    const auto mouseBefore = pointer->read(platform::PointerGroup::Mouse);
    // Position 4: speed 6; position 10 of double-click: 270 ms; 7 wheel lines.
    emit find<shell::SkinPicture>(QStringLiteral("Img_Spd4"))->clicked();
    emit find<shell::SkinPicture>(QStringLiteral("Img_DbSpd10"))->clicked();
    emit find<shell::SkinPicture>(QStringLiteral("Img_ScrSpd7"))->clicked();
    EXPECT_EQ(pointer->read(platform::PointerGroup::Mouse), mouseBefore);
    click(QStringLiteral("Btn_Apply"));
    const auto stored = pointer->read(platform::PointerGroup::Mouse);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("MouseSensitivity"), "6");
    EXPECT_EQ(stored->at("DoubleClickSpeed"), "270");
    EXPECT_EQ(pointer->read(platform::PointerGroup::Desktop)->at("WheelScrollLines"), "7");
    EXPECT_EQ(window->performance().pointerPosition(2), 7);
}

}  // namespace pwt

namespace pwt {

TEST_F(PellisWindowTest, TheCombinationDialogAlwaysStoresACombination) {
    startConnected();
    choose(5, QStringLiteral("Key_Assembly"));
    auto* dialog = window->findChild<keys::TForm2*>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("CB_Ctrl")), Qt::LeftButton);
    QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")), Qt::Key_C);
    dialog->confirm();
    EXPECT_EQ(session->keyTexts().sets[0][4], "02010600");
    EXPECT_EQ(caption(QStringLiteral("Key5")), QStringLiteral("Ctrl+C"));

    // An empty field is still a combination, not "Key Off".
    choose(6, QStringLiteral("Key_Assembly"));
    dialog = window->findChild<keys::TForm2*>();
    ASSERT_NE(dialog, nullptr);
    dialog->confirm();
    EXPECT_EQ(session->keyTexts().sets[0][5], "02000000");
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouseKeyEntry(4), (std::vector<uint8_t>{0x02, 0x01, 0x06, 0x00}));
    EXPECT_EQ(mouseKeyEntry(5), (std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00}));
}

TEST_F(PellisWindowTest, SaveAndLoadGoThroughTheBinFile) {
    startConnected();
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("settings"));
    window->chooseSavePath = [chosen] { return chosen; };
    click(QStringLiteral("Btn_Save"));
    EXPECT_TRUE(modals.messages.empty());
    EXPECT_EQ(QFileInfo(chosen + QStringLiteral(".bin")).size(), 34048);

    choose(12, QStringLiteral("Key_Mute"));
    window->chooseLoadPath = [chosen] { return chosen + QStringLiteral(".bin"); };
    click(QStringLiteral("Btn_Load"));
    EXPECT_EQ(caption(QStringLiteral("Key12")), QStringLiteral("Win+D"));
    // Loading writes nothing to the mouse.
    EXPECT_FALSE(Sent(commands(), "40 12"));

    const QString bad = dir.filePath(QStringLiteral("short.bin"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a settings file");
    file.close();
    window->chooseLoadPath = [bad] { return bad; };
    click(QStringLiteral("Btn_Load"));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(caption(QStringLiteral("Key12")), QStringLiteral("Win+D"));
}

}  // namespace pwt

namespace pwt {

TEST_F(PellisWindowTest, AMouseOfTheOtherVariantOrWithOtherIdsGetsItsStatusLabel) {
    startConnected();
    hid->unplug(mouse.get());
    tick();
    // Another layout variant: the type error.
    auto options = sim::PellisMouse::FlashOptions(0x1D);
    mouse = sim::plugPellisMouse(*hid, pellis_test::DefaultData(), options);
    tick();
    EXPECT_TRUE(window->noDeviceView());
    EXPECT_TRUE(find(QStringLiteral("lbl_TypeError"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("lbl_NoDev"))->isVisible());
    EXPECT_EQ(caption(QStringLiteral("lbl_TypeError")), text("Str102"));

    // Other manufacturer and product ids in its memory: the id error.
    hid->unplug(mouse.get());
    tick();
    auto data = pellis_test::DefaultData();
    data[87] = 1;
    data[88] = 2;
    mouse = sim::plugPellisMouse(*hid, data, sim::PellisMouse::FlashOptions());
    tick();
    EXPECT_TRUE(find(QStringLiteral("lbl_IDError"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("lbl_TypeError"))->isVisible());
    EXPECT_TRUE(modals.messages.empty());
}

}  // namespace pwt

namespace pwt {

TEST_F(PellisWindowTest, AChangedFireKeyFieldFollowsItsButtons) {
    startConnected();
    EXPECT_EQ(caption(QStringLiteral("Key7")), text("Str230"));  // shipped: Fire Mode1
    auto* count = find<QLineEdit>(QStringLiteral("Edt_Repeat1"));
    count->setText(QStringLiteral("20"));  // corrected to 15 when left
    emit count->editingFinished();
    EXPECT_EQ(count->text(), QStringLiteral("15"));
    EXPECT_EQ(caption(QStringLiteral("Key7")), text("Str230"));
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouseKeyEntry(6), (std::vector<uint8_t>{0x06, 0x1F, 0x00, 0x10}));
    const auto block = mouse->parameterBlock();
    EXPECT_EQ(block[93 + 1], 0x1F);
}

}  // namespace pwt

namespace pwt {

TEST_F(PellisWindowTest, ResetWritesTheDefaultsAndConfirmWritesThenCloses) {
    startConnected();
    choose(12, QStringLiteral("Key_Mute"));
    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouseKeyEntry(11)[0], 0x03);
    click(QStringLiteral("Btn_Reset"));
    EXPECT_EQ(mouseKeyEntry(11), (std::vector<uint8_t>{0x02, 0x08, 0x07, 0x00}));
    EXPECT_EQ(caption(QStringLiteral("Key12")), QStringLiteral("Win+D"));

    choose(12, QStringLiteral("Key_Mute"));
    const uint64_t before = clock.nowMs();
    click(QStringLiteral("Btn_Confirm"));
    EXPECT_EQ(mouseKeyEntry(11)[0], 0x03);
    EXPECT_GE(clock.nowMs() - before, 220u) << "pressed look and the wait before closing";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(modals.messages.empty());
}

}  // namespace pwt
