// The fire keys on the advanced page and the gun page, as a user works them
// against the simulated mouse: typed counts and intervals and the hold box
// reach every fire key button and the reserve block; a gun's stage columns
// show and patch the fire macro; Confirm stores the code in Mode B only.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/platform/input/InputCapture.h"
#include "common/shell/Controls.h"
#include "orvandesk/fire/FireSteps.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/window/FireKeyFields.h"
#include "orvandesk/window/FireMacroEditor.h"
#include "orvandesk/window/GunPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

class FireWindowTest : public WindowTest {
protected:
    // Clicks key button `key`, then passes each named row to the keys' KeyStatusMouseEnter as a
    // hover would. Each name is looked up only after the previous row's hover. Then it clicks the
    // last row. If a name is not found, it returns before any row is clicked, and the test's later
    // checks then fail.
    void choose(int key, std::initializer_list<const char*> path) {
        click("Key" + QString::number(key));
        QWidget* row = nullptr;
        for (const char* name : path) {
            row = find(QString::fromLatin1(name));
            if (row == nullptr) return;
            window->keys().KeyStatusMouseEnter(row);
        }
        QTest::mouseClick(row, Qt::LeftButton);
    }
    // Takes a new snapshot of the simulated mouse's memory on each call, so it sees every write
    // made since the previous call. It returns `n` bytes starting at `offset`.
    std::vector<uint8_t> memory(std::size_t offset, std::size_t n) {
        const auto m = mouse->memory();
        // The casts to long let the unsigned offsets be added to the iterators.
        return {m.begin() + static_cast<long>(offset), m.begin() + static_cast<long>(offset + n)};
    }
    // Returns the four bytes of button `button` in key set `keySet`, at the offset that
    // KeyEntryOffset gives for that pair.
    std::vector<uint8_t> key(int keySet, int button) {
        return memory(orvan::KeyEntryOffset(static_cast<std::size_t>(keySet),
                                            static_cast<std::size_t>(button)),
                      4);
    }
    // selectAll makes the typed keys replace the old text rather than add to it. Empty text is
    // sent as one Backspace, which deletes the selection, so the edit still gets a real key event.
    void type(QLineEdit* edit, const QString& text) {
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, text);
        }
    }
    // Sends the FocusOut event straight to the edit, so its on-leave correction runs without focus
    // moving to another widget.
    void leave(QLineEdit* edit) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }
};

// Key 4 gets Fire1 in the key set shown first, and key 5 gets Fire1 after Btn_Switch_1. The later
// checks of key(0, 4) and key(1, 5) read these two buttons.
TEST_F(FireWindowTest, FireKeyFieldsRewriteEveryFireKeyButtonAndTheReserveBlock) {
    startConnected();
    choose(4, {"Key_FireKey", "Key_Fire1"});
    click("Btn_Switch_1");
    choose(5, {"Key_FireKey", "Key_Fire1"});
    click("Btn_Main_1");
    // 0x06 is the first byte of key 4's entry once Fire1 is assigned; the field edits below leave
    // it as it is.
    ASSERT_EQ(key(0, 4)[0], 0x06);
    click("Btn_Adv_1");
    orvandesk::FireKeyFields& fields = window->fireKeyFields();
    ASSERT_TRUE(fields.countField(1)->isVisible());

    // Typing 5 rewrites the last three bytes of the entry. 00 3C read big-endian is 60, the
    // interval before it is typed over. Byte 486 of the reserve block changes with the count.
    type(fields.countField(1), QStringLiteral("5"));
    EXPECT_EQ(key(0, 4), (std::vector<uint8_t>{0x06, 0x14, 0x00, 0x3C}));
    EXPECT_EQ(memory(486, 1), std::vector<uint8_t>{0x04});
    // The expected bytes go from 0x14 to 0x94 here, a difference of 0x80, which is all that
    // showing the hold box changes.
    QTest::mouseClick(find("lbl_Fire1Continue"), Qt::LeftButton);
    EXPECT_TRUE(fields.holdShown(1));
    EXPECT_EQ(key(0, 4), (std::vector<uint8_t>{0x06, 0x94, 0x00, 0x3C}));
    // Key 5 of set 1 was given Fire1 by the other choose call, and it gets the same four bytes.
    // One field edit rewrites both buttons.
    EXPECT_EQ(key(1, 5), (std::vector<uint8_t>{0x06, 0x94, 0x00, 0x3C}));

    // Corrections: 16 becomes 15 at once, 1 becomes 2 on leaving.
    type(fields.countField(1), QStringLiteral("16"));
    // The upper limit is applied on each keystroke, so 16 is shown as 15 at once. A count of 1 is
    // kept while typing and raised to 2 only when focus leaves.
    EXPECT_EQ(fields.countField(1)->text(), QStringLiteral("15"));
    type(fields.countField(1), QStringLiteral("1"));
    leave(fields.countField(1));
    EXPECT_EQ(fields.countField(1)->text(), QStringLiteral("2"));
    // With the count at 2 instead of 5, the second byte goes from 0x94 to 0x91, and the hold bit
    // 0x80 is still set.
    EXPECT_EQ(key(0, 4), (std::vector<uint8_t>{0x06, 0x91, 0x00, 0x3C}));
    type(fields.intervalField(1), QStringLiteral("5000"));
    // 5000 is held to 4094, which is 0x0FFE big-endian, the entry's last two bytes.
    EXPECT_EQ(fields.intervalField(1)->text(), QStringLiteral("4094"));
    EXPECT_EQ(key(0, 4), (std::vector<uint8_t>{0x06, 0x91, 0x0F, 0xFE}));
    EXPECT_TRUE(fields.holdShown(1)) << "the hold box stays while the change is applied";

    // Read again: the fields come back from the mouse.
    tick();
    // ReadImage fills the fields again from the mouse's memory, so these checks pass only if the
    // typed values reached the mouse.
    ASSERT_TRUE(window->session().ReadImage());
    EXPECT_EQ(fields.countField(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(fields.intervalField(1)->text(), QStringLiteral("4094"));
    EXPECT_TRUE(fields.holdShown(1));
}

TEST_F(FireWindowTest, AGunConfirmedInModeBWritesItsCodeStagesOffsetsAndColour) {
    auto image = ShippedImage();
    // Pads the shipped image to kImageSize with 0xFF bytes, so the parts it lacks hold 0xFF rather
    // than zero.
    image.resize(orvan::kImageSize, 0xFF);
    // The 7.62mm gun's first stage (slot 8): a move and a delay.
    const std::vector<uint8_t> steps{0x04, 0x05, 0xFB, 0xFE, 0x00, 0x32, 0x00, 0x00, 0x00};
    // Fire macro slots are 32 bytes each, starting at 1696, so index 7 starts at 1696 + 224 =
    // 1920. The recording test reads fireMacroSteps[2] at 1696 + 64 in the same way.
    std::copy(steps.begin(), steps.end(), image.begin() + 1696 + 7 * 32);
    startConnected(image);
    click("Btn_Switch_1");
    click("Key4");
    window->openFirePage();  // the menu's "Fire Macro" entry
    ASSERT_EQ(visiblePage(), 6);
    orvandesk::GunPage& gun = window->gunPage();
    EXPECT_EQ(gun.selectedGun(), 1);

    // Choosing the gun shows three stage columns and the matching mode picture. Its first stage is
    // filled from the steps copied in above: X 0x05 is 5, Y 0xFB as a signed byte is -5, and time
    // 00 32 is 50.
    QTest::mouseClick(find("Btn_Fire7"), Qt::LeftButton);
    EXPECT_TRUE(find("Edt_FireCnt3")->isVisible()) << "the 7.62mm gun has three stages";
    EXPECT_TRUE(find("Img_GunMode3")->isVisible());
    EXPECT_FALSE(find("Img_GunMode1")->isVisible());
    EXPECT_EQ(gun.field("Edt_FireX", 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(gun.field("Edt_FireY", 1)->text(), QStringLiteral("-5"));
    EXPECT_EQ(gun.field("Edt_FireTime", 1)->text(), QStringLiteral("50"));

    // The offset is typed first, and with it at 100 the X of 50 is shown as 27. 27 is 0x1B, the
    // second step byte that Confirm writes.
    type(gun.field("Edt_FireX", 1, "Offset"), QStringLiteral("100"));
    type(gun.field("Edt_FireX", 1), QStringLiteral("50"));
    EXPECT_EQ(gun.field("Edt_FireX", 1)->text(), QStringLiteral("27"));
    // 70 is written as the delay bytes 00 46.
    type(gun.field("Edt_FireTime", 1), QStringLiteral("70"));
    type(gun.field("Edt_FireCnt", 1), QStringLiteral("9"));  // no repeat in the list
    // Replacing chooseColour means no dialog opens; the colour it returns is the one later
    // expected at ColourOffset(8).
    gun.chooseColour = [](QColor) { return QColor(0x12, 0x34, 0x56); };
    QTest::mouseClick(find("IB_FireColor1"), Qt::LeftButton);
    ASSERT_TRUE(gun.keepsLeftClick());

    // Confirm returns to page 1 and writes the key's code to key set 1, which Btn_Switch_1 chose.
    // It also writes the patched steps, the offset and the colour of slot 8.
    QTest::mouseClick(find("Btn_FireConfirm"), Qt::LeftButton);
    EXPECT_EQ(visiblePage(), 1);
    EXPECT_EQ(key(1, 4), (std::vector<uint8_t>{0x0B, 0x17, 0x03, 0x00}));
    EXPECT_EQ(memory(1696 + 7 * 32, 9),
              (std::vector<uint8_t>{0x04, 0x1B, 0xFB, 0xFE, 0x00, 0x46, 0x00, 0x00, 0x00}));
    EXPECT_EQ(memory(orvan::XOffsetOffset(8), 1), std::vector<uint8_t>{100});
    EXPECT_EQ(memory(orvan::ColourOffset(8), 3), (std::vector<uint8_t>{0x12, 0x34, 0x56}));
    EXPECT_EQ(shell::CaptionOf(find("Key4")), text("Str606"));

    // Mode A: the name shows, the key set keeps its code.
    click("Btn_Main_1");
    // In Mode A the key's entry is read before and after Confirm. Only the caption changes.
    const auto before = key(0, 6);
    click("Key6");
    window->openFirePage();
    QTest::mouseClick(find("Btn_Fire2"), Qt::LeftButton);
    QTest::mouseClick(find("Btn_FireConfirm"), Qt::LeftButton);
    EXPECT_EQ(shell::CaptionOf(find("Key6")), text("Str601"));
    EXPECT_EQ(key(0, 6), before);
}

// Key 1 of set 1 shows Str210. Confirming a gun on it leaves both its entry and its caption as
// they were, and shows the Str108 message.
TEST_F(FireWindowTest, ModeBKeepsItsLastLeftKey) {
    startConnected();
    click("Btn_Switch_1");
    ASSERT_EQ(shell::CaptionOf(find("Key1")), text("Str210"));
    const auto before = key(1, 1);
    click("Key1");
    window->openFirePage();
    QTest::mouseClick(find("Btn_FireConfirm"), Qt::LeftButton);
    EXPECT_EQ(key(1, 1), before);
    EXPECT_EQ(shell::CaptionOf(find("Key1")), text("Str210"));
    ASSERT_FALSE(modals.messages.empty());
    EXPECT_EQ(modals.messages.back(), text("Str108"));
}

}  // namespace
}  // namespace wt

namespace wt {
namespace {

// Drives the step editor of the gun page, which opens only when factoryMode is replaced before the
// page opens.
class FireEditorTest : public FireWindowTest {
protected:
    orvandesk::FireMacroEditor& editor() { return window->gunPage().editor(); }
    QListWidget* steps() { return find<QListWidget>(QStringLiteral("LB_FireMacro")); }
    void openInFactoryMode() {
        click("Btn_Switch_1");
        click("Key4");
        // Must be set before openFirePage. The assertion that follows checks that the macro name
        // list then shows.
        window->gunPage().factoryMode = [] { return true; };
        window->openFirePage();
        ASSERT_TRUE(find("LB_FireMacroName")->isVisible());
    }
    // `choice` is the CB_InsertFire index, and `afterStep` is a 1-based list row to select, so row
    // afterStep - 1 is current. Zero or less clears the selection, which places the step at the
    // end. The click handler is called directly.
    void insert(int choice, int afterStep) {
        find<QComboBox>(QStringLiteral("CB_InsertFire"))->setCurrentIndex(choice);
        if (afterStep >= 1) {
            steps()->setCurrentRow(afterStep - 1);
        } else {
            steps()->clearSelection();
        }
        editor().Btn_FireInsertClick();
    }
};

TEST_F(FireEditorTest, InsertionsAndDeletionsCompileIntoTheSlotAtOnce) {
    startConnected();
    openInFactoryMode();
    find<QListWidget>(QStringLiteral("LB_FireMacroName"))->setCurrentRow(0);
    ASSERT_EQ(editor().slot(), 0);
    find<QLineEdit>(QStringLiteral("edt_FireRepeat"))->setText(QStringLiteral("10"));
    find<QLineEdit>(QStringLiteral("edt_FireXAxisValue"))->setText(QStringLiteral("-2"));
    find<QLineEdit>(QStringLiteral("edt_FireYAxisValue"))->setText(QStringLiteral("6"));
    find<QLineEdit>(QStringLiteral("Edt_InsertFireDelay"))->setText(QStringLiteral("90"));
    insert(3, 0);  // move, at the end
    insert(1, 1);  // delay after the move
    insert(4, 1);  // repeat start before the move
    insert(5, 3);  // repeat end after the delay
    // lines() begins with "00", which is not a row of the list. The repeat count 10 compiles to FD
    // 0A, the move -2, 6 to 04 FE 06, the delay 90 to FE 00 5A, and the repeat end to FC.
    EXPECT_EQ(editor().lines(),
              (std::vector<std::string>{"00", "7 FD0A", "3 04FE06", "0 90", "8 FC"}));
    // A reference into the session's image, so the later checks see each edit compile into the
    // slot without another read.
    const auto& slot = window->session().image().fireMacroSteps[0];
    EXPECT_EQ(
        std::vector<uint8_t>(slot.begin(), slot.begin() + 11),
        (std::vector<uint8_t>{0xFD, 0x0A, 0x04, 0xFE, 0x06, 0xFE, 0x00, 0x5A, 0xFC, 0x00, 0x00}));

    // Deleting the repeat start takes its end along.
    steps()->setCurrentRow(0);
    // Row 0 is the repeat start. Its deletion also removes the "8 FC" line, leaving the move and
    // the delay.
    editor().Btn_FireDelClick();
    EXPECT_EQ(editor().lines(), (std::vector<std::string>{"00", "3 04FE06", "0 90"}));
    EXPECT_EQ(slot[6], 0x00);

    // Ten more delays do not fit: the list stays within its 32 bytes.
    for (int i = 0; i < 10; ++i) insert(1, 0);
    // Each delay compiles to three bytes (FE 00 5A above), so at 31 another would pass 32. Some of
    // the ten inserts are refused, and a message is shown.
    EXPECT_EQ(orvan::fire::CompiledSize(editor().lines()), 31u);
    EXPECT_FALSE(modals.messages.empty());

    // Renamed through the name dialog's result.
    editor().applyMacroName(QStringLiteral("Spray"));
    EXPECT_EQ(find<QListWidget>(QStringLiteral("LB_FireMacroName"))->item(0)->text(),
              QStringLiteral("Spray"));
}

TEST_F(FireEditorTest, RecordingTakesLeftClicksWithPausesAndStopsBeforeTheListIsFull) {
    startConnected();
    openInFactoryMode();
    // The editor takes ownership of the capture; `script` keeps a plain pointer so the test can
    // feed it button events afterwards.
    auto capture = std::make_unique<platform::ScriptedInputCapture>();
    platform::ScriptedInputCapture* script = capture.get();
    editor().setCapture(std::move(capture));
    find<QListWidget>(QStringLiteral("LB_FireMacroName"))->setCurrentRow(2);
    // Starting a recording stops the session's DevTimer, and it runs again once the recording
    // ends.
    editor().Btn_FireStartClick();
    ASSERT_TRUE(editor().recording());
    EXPECT_FALSE(window->session().DevTimer().isActive());

    // Times are in the capture's units. The left press at 1000 and its release at 1040 make the
    // pause line "0 40". The right press between them adds no line.
    script->buttonDown(platform::CapturedButton::Left, 1000);
    script->buttonDown(platform::CapturedButton::Right, 1010);  // not a fire step
    script->buttonUp(platform::CapturedButton::Left, 1040);
    QApplication::processEvents();
    EXPECT_EQ(editor().lines(), (std::vector<std::string>{"00", "1 LeftKey CODE:00A1", "0 40",
                                                          "2 LeftKey CODE:0021"}));
    // More clicks until the budget is used up: the recording ends by itself.
    std::uint32_t t = 1100;
    // Each click takes 30 for the press and 30 for the release. The loop stops as soon as the
    // editor ends the recording itself, and ten clicks at most are fed.
    for (int i = 0; i < 10 && editor().recording(); ++i) {
        script->buttonDown(platform::CapturedButton::Left, t += 30);
        script->buttonUp(platform::CapturedButton::Left, t += 30);
        QApplication::processEvents();
    }
    EXPECT_FALSE(editor().recording());
    EXPECT_FALSE(script->running());
    EXPECT_TRUE(window->session().DevTimer().isActive());
    EXPECT_LE(orvan::fire::CompiledSize(editor().lines()), 32u);
    const auto& slot = window->session().image().fireMacroSteps[2];
    // The slot already holds the recorded steps before Confirm: decoding it gives the editor's
    // lines back.
    EXPECT_EQ(orvan::fire::StepLines(slot), editor().lines());
    EXPECT_EQ(modals.messages.back(), text("Str807"));

    // Confirm writes the fire macros to the mouse.
    QTest::mouseClick(find("Btn_FireConfirm"), Qt::LeftButton);
    // Slot 2 lies at 1696 + 64, so Confirm copies all 32 bytes of the session's slot to the mouse.
    EXPECT_EQ(memory(1696 + 2 * 32, 32), std::vector<uint8_t>(slot.begin(), slot.end()));
}

}  // namespace
}  // namespace wt
