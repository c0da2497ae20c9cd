// The combination-key dialog TForm2 driven as a user drives it: boxes clicked,
// keys pressed in Edt_Assembly, Confirm, Clear.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "DialogFixture.h"
#include "common/keys/dialogs/CombinationKeyDialog.h"

namespace {

// Qt names a Cyrillic letter key by the code point of its capital.
constexpr auto kCyrillicEs = static_cast<Qt::Key>(0x0421);

using dialogtest::DialogFixture;
using keys::TForm2;

// Shows a TForm2 on the fixture's skin, host and owner, then clears the host's record, so the
// "overlay on" made while opening is left out of later expectations. The empty argument chooses
// how an empty field is stored on Confirm.
struct Form2 : DialogFixture {
    explicit Form2(keys::EmptyCombination empty = keys::EmptyCombination::KeyOff) {
        form = show(new TForm2(skin(), host, owner.get(), empty));
        host.calls.clear();
    }
    QLineEdit* edit() const { return field("Edt_Assembly"); }
    QString text() const { return edit()->text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        dialogtest::PressKey(edit(), key, modifiers);
    }
    bool ticked(const char* box) const {
        return qobject_cast<QAbstractButton*>(find(box))->isChecked();
    }
    // Confirm, and what the host was handed.
    QString confirm() {
        // After the constructor's clear, the first recorded call is the combination. "overlay off"
        // follows it.
        click("IB_Confirm");
        return host.calls.value(0);
    }
    TForm2* form;
};

// Ctrl is modifier bit 0x01 and C is usage 0x06, with no second key, which gives "02010600".
// Confirm then hides the dialog with an accepted result.
TEST(CombinationKeyDialog, CtrlAndCGiveTheCombinationOfTheOverview) {
    Form2 f;
    f.click("CB_Ctrl");
    EXPECT_EQ(f.text(), "Ctrl");
    f.press(Qt::Key_C);
    EXPECT_EQ(f.text(), "Ctrl+C");
    EXPECT_EQ(f.edit()->cursorPosition(), 6);
    EXPECT_EQ(f.form->focusWidget(), f.edit());
    EXPECT_EQ(f.confirm(), "combination 'Ctrl+C' 02010600");
    EXPECT_EQ(f.host.calls, QStringList({"combination 'Ctrl+C' 02010600", "overlay off"}));
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_EQ(f.form->result(), QDialog::Accepted);
}

TEST(CombinationKeyDialog, CtrlAndCAreTheSameWithEveryLayout) {
    // C's physical key (X keycode 54) as US, Russian and French layouts give it.
    const std::pair<Qt::Key, const char*> layouts[] = {
        {Qt::Key_C, "c"}, {kCyrillicEs, "\u0441"}, {Qt::Key_C, "c"}};
    for (const auto& [key, text] : layouts) {
        Form2 f;
        f.click("CB_Ctrl");
        // Every event keeps native scan code 54 while its Qt key and text change with the layout.
        // All three must give Ctrl+C, so caption and code follow the physical key, not the
        // character.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 54, 0, 0, QString::fromUtf8(text));
        QApplication::sendEvent(f.edit(), &press);
        EXPECT_EQ(f.text(), "Ctrl+C") << text;
        EXPECT_EQ(f.confirm(), "combination 'Ctrl+C' 02010600") << text;
    }
}

TEST(CombinationKeyDialog, RefusedKeysChangeNothing) {
    struct Refused {
        Qt::Key key;
        Qt::KeyboardModifiers held;
    };
    const Refused refused[] = {
        {Qt::Key_Super_L, Qt::NoModifier}, {Qt::Key_Super_R, Qt::NoModifier},
        {Qt::Key_Meta, Qt::NoModifier},    {Qt::Key_A, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},  {Qt::Key_A, Qt::AltModifier},
        {Qt::Key_Shift, Qt::NoModifier},   {Qt::Key_Control, Qt::NoModifier},
        {Qt::Key_Alt, Qt::NoModifier},     {Qt::Key_AltGr, Qt::NoModifier},
    };
    // A fresh dialog is made for each refused key. B (usage 0x05) is taken first, and the refused
    // key must leave both the field and keyCount as they were.
    for (const Refused& r : refused) {
        Form2 f;
        f.press(Qt::Key_B);
        f.press(r.key, r.held);
        EXPECT_EQ(f.text(), "B") << "key 0x" << std::hex << r.key;
        EXPECT_EQ(f.form->combination().keyCount(), 1);
        EXPECT_EQ(f.confirm(), "combination 'B' 02000500") << "key 0x" << std::hex << r.key;
    }
    // Shift comes from its box only.
    Form2 f;
    // Shift is bit 0x02 and A is usage 0x04, giving "02020400".
    f.click("CB_Shift");
    f.press(Qt::Key_A);
    EXPECT_EQ(f.confirm(), "combination 'Shift+A' 02020400");
}

TEST(CombinationKeyDialog, AThirdKeyStartsOver) {
    Form2 f;
    f.click("CB_Ctrl");
    // Two keys fit. A third clears both, becomes key1 and leaves key2 at 0.
    f.press(Qt::Key_A);
    f.press(Qt::Key_B);
    EXPECT_EQ(f.text(), "Ctrl+A+B");
    f.press(Qt::Key_C);
    EXPECT_EQ(f.text(), "Ctrl+C");
    EXPECT_EQ(f.form->combination().key1(), 0x06);
    EXPECT_EQ(f.form->combination().key2(), 0);
    // Keys the dialog would otherwise lose to the focus chain or the dialog itself.
    f.press(Qt::Key_Tab);
    EXPECT_EQ(f.text(), "Ctrl+C+Tab");
    f.press(Qt::Key_Escape);
    EXPECT_EQ(f.text(), "Ctrl+Esc");
    EXPECT_TRUE(f.form->isVisible());
    // Starting over happens before a refused key is looked at.
    f.press(Qt::Key_B);
    // Ctrl+Esc+B already holds two keys, so the Windows key starts over first. It is then refused,
    // which leaves only Ctrl and the code "02010000".
    f.press(Qt::Key_Super_L);
    EXPECT_EQ(f.text(), "Ctrl");
    EXPECT_EQ(f.confirm(), "combination 'Ctrl' 02010000");
}

TEST(CombinationKeyDialog, ModifiersKeepTheirOrderWhateverTheOrderOfTicking) {
    Form2 f;
    // The field lists modifiers as Ctrl, Shift, Alt, Win whatever the order of ticking. Ctrl 0x01,
    // Alt 0x04 and Win 0x08 sum to 0x0D, and F5 is usage 0x3E, giving "020D3E00".
    f.click("CB_Win");
    f.click("CB_Ctrl");
    EXPECT_EQ(f.text(), "Ctrl+Win");
    f.press(Qt::Key_F5);
    f.click("CB_Alt");
    EXPECT_EQ(f.text(), "Ctrl+Alt+Win+F5");
    // Ticking a box after a key was taken leaves the cursor at the end and the focus in the field.
    EXPECT_EQ(f.edit()->cursorPosition(), f.text().size());
    EXPECT_EQ(f.form->focusWidget(), f.edit());
    EXPECT_EQ(f.confirm(), "combination 'Ctrl+Alt+Win+F5' 020D3E00");
}

TEST(CombinationKeyDialog, UntickingRemovesTheModifierFromFieldAndCode) {
    Form2 f;
    f.click("CB_Ctrl");
    f.click("CB_Shift");
    f.press(Qt::Key_A);
    f.press(Qt::Key_B);
    f.click("CB_Ctrl");
    EXPECT_EQ(f.text(), "Shift+A+B");
    f.click("CB_Shift");
    EXPECT_EQ(f.text(), "A+B");
    f.click("CB_Alt");
    // Ticking and unticking Alt leaves the field as it was.
    f.click("CB_Alt");
    EXPECT_EQ(f.text(), "A+B");
    // Starting over shows only the boxes still ticked.
    f.click("CB_Win");
    // A and B already fill both keys, so C starts over and only the boxes still ticked are shown.
    // That is Win 0x08 with C 0x06.
    f.press(Qt::Key_C);
    EXPECT_EQ(f.text(), "Win+C");
    EXPECT_EQ(f.confirm(), "combination 'Win+C' 02080600");
}

TEST(CombinationKeyDialog, ClearEmptiesEverythingAndConfirmTurnsTheButtonOff) {
    Form2 f;
    f.click("CB_Ctrl");
    f.click("CB_Alt");
    // Delete is taken as a key like any other. IB_Cancel, captioned "Clear", then empties the
    // field, the boxes and the keys without closing or calling the host.
    f.press(Qt::Key_Delete);
    f.click("IB_Cancel");
    EXPECT_EQ(f.text(), "");
    for (const char* box : {"CB_Ctrl", "CB_Shift", "CB_Alt", "CB_Win"}) EXPECT_FALSE(f.ticked(box));
    EXPECT_EQ(f.form->combination().keyCount(), 0);
    EXPECT_TRUE(f.form->isVisible());
    EXPECT_TRUE(f.host.calls.isEmpty());
    // Keys taken after Clear start from nothing.
    f.press(Qt::Key_X);
    EXPECT_EQ(f.text(), "X");
    f.click("IB_Cancel");
    // In the default KeyOff mode an empty field is stored as the all-zero code.
    EXPECT_EQ(f.confirm(), "combination '' 00000000");
}

TEST(CombinationKeyDialog, PellisStoresAnEmptyFieldAsAnEmptyCombination) {
    // In this mode an empty field keeps type 02, with no modifiers and no keys.
    Form2 f(keys::EmptyCombination::Combination);
    EXPECT_EQ(f.confirm(), "combination '' 02000000");
}

TEST(CombinationKeyDialog, KeysWithoutAUsageAreNamedButStoredAsNone) {
    Form2 f;
    f.press(Qt::Key_Launch0);
    // Launch0 is shown as Launch_App1 and the unknown key as None. Neither has a usage, so both
    // key bytes stay 00.
    f.press(Qt::Key_unknown);
    EXPECT_EQ(f.confirm(), "combination 'Launch_App1+None' 02000000");
}

TEST(CombinationKeyDialog, CloseCrossEndsWithoutAResult) {
    Form2 f;
    f.click("CB_Ctrl");
    f.press(Qt::Key_C);
    // The close cross rejects the dialog: only "overlay off" reaches the host and no combination
    // is handed over.
    f.click("IB_Close");
    EXPECT_EQ(f.host.calls, QStringList({"overlay off"}));
    EXPECT_FALSE(f.form->isVisible());
    EXPECT_EQ(f.form->result(), QDialog::Rejected);
}

}  // namespace
