// The macro name dialog and the macro step dialogs: key capture of TForm4,
// the filtered, self-correcting value fields of TForm5 .. TForm7.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "DialogFixture.h"
#include "common/keys/dialogs/KeyStepDialog.h"
#include "common/keys/dialogs/MacroNameDialog.h"
#include "common/keys/dialogs/ValueDialogs.h"

namespace {

using dialogtest::DialogFixture;

// What a user types: text, with "<" for Backspace and "^" for Home.
void Type(QLineEdit* field, const QString& keys) {
    // Each character is a separate key click, so the field's filter and correction run after every
    // keystroke as for a user; "12<<" is four clicks: 1, 2, Backspace, Backspace.
    for (const QChar c : keys) {
        if (c == u'<') {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (c == u'^') {
            QTest::keyClick(field, Qt::Key_Home);
        } else {
            QTest::keyClicks(field, QString(c));
        }
    }
}

TEST(ValueDialogs, FieldsFilterAndCorrectThemselves) {
    // CountNotARepeatStep is TForm7 opened with its correcting flag false, so it filters keys but
    // does not hold the count to a range.
    enum Dialog { Delay, X, Y, Count, CountNotARepeatStep };
    struct Case {
        Dialog dialog;
        QString typed;  // after the field opens with its "0" selected
        QString shown;
    };
    // The cases show the ranges typing is held to: a delay 1 .. 65535, a move -128 .. 127 with a
    // minus only as first character, a repeat count 1 .. 254. For example Delay "0" shows "1" and
    // X "300" shows "127". Emptying a field puts back its lowest allowed value, selected.
    const Case cases[] = {
        {Delay, "250", "250"},
        {Delay, "70000", "65535"},
        {Delay, "65535", "65535"},
        {Delay, "0", "1"},
        {Delay, "12<<", "1"},       // emptied: the default, selected
        {Delay, "12<<5", "5"},      // so the next digit replaces it
        {Delay, "1a2-b.3", "123"},  // digits only
        {X, "-", "-"},
        {X, "-200", "-128"},
        {X, "-128", "-128"},
        {X, "300", "127"},
        {X, "128", "127"},
        {X, "-5<<", "0"},
        {X, "12-", "12"},  // a minus only in front
        {X, "12^-", "-12"},
        {Y, "-40", "-40"},
        {Y, "--7", "-7"},
        {Count, "0", "1"},
        {Count, "999", "254"},
        {Count, "254", "254"},
        {Count, "7<", "1"},
        {Count, "-3", "3"},
        // Only a repeat step is corrected; the keys are filtered all the same.
        {CountNotARepeatStep, "999", "999"},
        {CountNotARepeatStep, "9x<", ""},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so no dialog, host call or field text carries over from one
        // case to the next.
        DialogFixture f;
        // TForm5 and TForm7 share this field name; only TForm6 has fields of its own, one for each
        // axis.
        QString name = "Edt_EditTime";
        switch (c.dialog) {
            case Delay:
                f.show(new keys::TForm5(f.skin(), f.host, f.owner.get()));
                break;
            case X:
            case Y:
                f.show(new keys::TForm6(f.skin(), f.host, f.owner.get()));
                name = c.dialog == X ? "Edt_EditX" : "Edt_EditY";
                // Only the first field opens with its "0" selected, so Y's text is selected here
                // to make the typed digits replace it, as the case table assumes.
                if (c.dialog == Y) f.field(name)->selectAll();
                break;
            case Count:
            case CountNotARepeatStep:
                f.show(new keys::TForm7(f.skin(), f.host, f.owner.get(), c.dialog == Count));
                break;
        }
        QLineEdit* field = f.field(name);
        ASSERT_NE(field, nullptr);
        // Every field opens at "0", even where the lowest typed value is 1, so Delay and Count
        // begin outside their range until typed into.
        EXPECT_EQ(field->text(), "0");
        Type(field, c.typed);
        EXPECT_EQ(field->text(), c.shown)
            << name.toStdString() << " typed " << c.typed.toStdString();
    }
}

TEST(ValueDialogs, PastedNumbersAreHeldToTheirRange) {
    struct Case {
        std::function<QWidget*(DialogFixture&)> make;
        QString field;
        QString pasted;
        QString shown;
    };
    // Thirty digits are beyond any built-in integer type, so the case checks that an overflowing
    // paste still shows the top of the range.
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const Case cases[] = {
        {[](DialogFixture& f) { return new keys::TForm5(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", huge, "65535"},
        {[](DialogFixture& f) { return new keys::TForm5(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", "0000000000000000000000042", "0000000000000000000000042"},
        {[](DialogFixture& f) { return new keys::TForm6(f.skin(), f.host, f.owner.get()); },
         "Edt_EditX", "-" + huge, "-128"},
        {[](DialogFixture& f) { return new keys::TForm6(f.skin(), f.host, f.owner.get()); },
         "Edt_EditX", "12-3", "0"},
        {[](DialogFixture& f) { return new keys::TForm7(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", huge, "254"},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        // The dialog is built against this case's fixture, since skin, host and owner all belong
        // to it.
        f.show(c.make(f));
        QLineEdit* field = f.field(c.field);
        // Inserting over the selected text replaces all of it, as a paste does, and goes through
        // the same checks. The cases show that leading zeros stay when the value is in range and
        // that a minus inside the number gives "0".
        field->selectAll();
        field->insert(c.pasted);
        EXPECT_EQ(field->text(), c.shown) << c.pasted.toStdString();
    }
}

TEST(ValueDialogs, ConfirmHandsTheValuesBack) {
    struct Case {
        std::function<QWidget*(DialogFixture&)> make;
        QString field;
        QString typed;
        QString handed;
    };
    // An empty typed text leaves the opening "0", which is handed as a delay of 0 but as a repeat
    // count of 1.
    const Case cases[] = {
        {[](DialogFixture& f) { return new keys::TForm5(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", "1500", "delay 1500"},
        // A delay of 0 is a pause the macros can hold; only typing it is corrected.
        {[](DialogFixture& f) { return new keys::TForm5(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", "", "delay 0"},
        {[](DialogFixture& f) { return new keys::TForm6(f.skin(), f.host, f.owner.get()); },
         "Edt_EditX", "-1", "xy -1 0"},
        // A lone minus is no move.
        {[](DialogFixture& f) { return new keys::TForm6(f.skin(), f.host, f.owner.get()); },
         "Edt_EditX", "-", "xy 0 0"},
        {[](DialogFixture& f) { return new keys::TForm7(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", "12", "repeat 12"},
        // The starting 0 is no repeat count.
        {[](DialogFixture& f) { return new keys::TForm7(f.skin(), f.host, f.owner.get()); },
         "Edt_EditTime", "", "repeat 1"},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        f.show(c.make(f));
        Type(f.field(c.field), c.typed);
        f.click("IB_Confirm");
        // The overlay is switched on when the dialog opens and off after the value is handed, so
        // the value is always the second call; the later tests read only calls.value(1).
        EXPECT_EQ(f.host.calls, QStringList({"overlay on", c.handed, "overlay off"}))
            << c.field.toStdString() << " typed " << c.typed.toStdString();
    }
}

// Cancel on the value dialogs empties their fields but keeps the dialog open.
TEST(ValueDialogs, ClearEmptiesTheFieldsWhichCorrectThemselves) {
    DialogFixture f;
    f.show(new keys::TForm6(f.skin(), f.host, f.owner.get()));
    Type(f.field("Edt_EditX"), "-12");
    // Y was not selected, so Home puts the caret before its "0" and the 9 is typed in front,
    // giving "90".
    Type(f.field("Edt_EditY"), "^9");
    EXPECT_EQ(f.field("Edt_EditY")->text(), "90");
    f.click("IB_Cancel");
    EXPECT_EQ(f.field("Edt_EditX")->text(), "0");
    EXPECT_EQ(f.field("Edt_EditY")->text(), "0");
    EXPECT_TRUE(f.dialog->isVisible());
    // After Cancel the focus returns to the first field, ready for new input.
    EXPECT_EQ(f.dialog->focusWidget(), f.field("Edt_EditX"));

    DialogFixture g;
    g.show(new keys::TForm5(g.skin(), g.host, g.owner.get()));
    Type(g.field("Edt_EditTime"), "300");
    g.click("IB_Cancel");
    // TForm5 comes back to "1", its lowest typed delay, where TForm6 comes back to "0".
    EXPECT_EQ(g.field("Edt_EditTime")->text(), "1");
}

TEST(KeyStepDialog, EachKeyReplacesTheLastAndNamesTheStep) {
    struct Case {
        keys::KeyStepKind step;
        QList<Qt::Key> pressed;
        QString handed;
    };
    // The handed text quotes the key name, then the step text. Its code begins 82 for a press and
    // 02 for a release, with the same last two digits for both. Each key replaces the last, so
    // only the final key of a list is handed; with no key pressed both quotes are empty.
    const Case cases[] = {
        {keys::KeyStepKind::Press, {Qt::Key_C}, "key 'C' 'C CODE:8206'"},
        {keys::KeyStepKind::Release, {Qt::Key_C}, "key 'C' 'C CODE:0206'"},
        {keys::KeyStepKind::Press, {Qt::Key_A, Qt::Key_F12}, "key 'F12' 'F12 CODE:8245'"},
        // A modifier is an ordinary key here, written with its usage.
        {keys::KeyStepKind::Press, {Qt::Key_Shift, Qt::Key_Control}, "key 'Ctrl' 'Ctrl CODE:82E0'"},
        {keys::KeyStepKind::Release,
         {Qt::Key_Super_L},
         "key 'Left Windows' 'Left Windows CODE:02E3'"},
        {keys::KeyStepKind::Press, {Qt::Key_Escape}, "key 'Esc' 'Esc CODE:8229'"},
        {keys::KeyStepKind::Press, {Qt::Key_Launch0}, "key 'Launch_App1' 'Launch_App1 CODE:8200'"},
        {keys::KeyStepKind::Press, {}, "key '' ''"},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        f.show(new keys::TForm4(f.skin(), f.host, c.step, f.owner.get()));
        for (Qt::Key key : c.pressed) dialogtest::PressKey(f.field("Edt_EditKey"), key);
        f.click("IB_Confirm");
        // value(1) gives an empty string rather than failing if the host received fewer calls.
        EXPECT_EQ(f.host.calls.value(1), c.handed);
    }
}

TEST(KeyStepDialog, ClearForgetsTheKey) {
    DialogFixture f;
    auto* form =
        f.show(new keys::TForm4(f.skin(), f.host, keys::KeyStepKind::Press, f.owner.get()));
    dialogtest::PressKey(f.field("Edt_EditKey"), Qt::Key_Q);
    // The step text can be read before confirming, as soon as the key is pressed.
    EXPECT_EQ(form->stepText(), "Q CODE:8214");
    // Cancel empties the key field, so confirming afterwards hands the same empty step as when no
    // key was pressed.
    f.click("IB_Cancel");
    EXPECT_EQ(f.field("Edt_EditKey")->text(), "");
    f.click("IB_Confirm");
    EXPECT_EQ(f.host.calls.value(1), "key '' ''");
}

TEST(MacroNameDialog, NamesAreCutToTheirFieldSize) {
    struct Case {
        int maxLength;
        QString typed;
        QString handed;
    };
    // The cases show kOrvanNameLength cutting a name to 8 characters and kPellisNameLength cutting
    // it to 14.
    const Case cases[] = {
        {keys::TForm3::kOrvanNameLength, "Combo", "name 'Combo'"},
        {keys::TForm3::kOrvanNameLength, "ABCDEFGHIJ", "name 'ABCDEFGH'"},
        {keys::TForm3::kPellisNameLength, "ABCDEFGHIJKLMNOP", "name 'ABCDEFGHIJKLMN'"},
        // Empty and duplicate names are the window's to refuse.
        {keys::TForm3::kOrvanNameLength, "", "name ''"},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        // The length limit is the fourth constructor argument; without it, as below, the dialog
        // uses its default.
        f.show(new keys::TForm3(f.skin(), f.host, f.owner.get(), c.maxLength));
        QTest::keyClicks(f.field("Edt_MacroName"), c.typed);
        f.click("IB_Confirm");
        EXPECT_EQ(f.host.calls.value(1), c.handed);
    }
}

TEST(MacroNameDialog, APastedCharacterIsNotCutInHalf) {
    DialogFixture f;
    f.show(new keys::TForm3(f.skin(), f.host, f.owner.get()));
    QLineEdit* field = f.field("Edt_MacroName");
    // "Shoté 1" is seven UTF-16 units because é is one unit, while the emoji is a surrogate pair
    // of two. Taking one unit of the pair would split it, so the whole character is dropped.
    field->insert(QStringLiteral("Shot\u00e9 1") + QString::fromUcs4(U"\U0001F3AF"));
    EXPECT_EQ(field->text(), QStringLiteral("Shot\u00e9 1"));
    field->clear();
    field->insert(QStringLiteral("Aim") + QString::fromUcs4(U"\U0001F3AF") + "x");
    // "Aim", the pair and "x" make six units, within the limit, so nothing is cut and the size
    // counts the pair as two.
    EXPECT_EQ(field->text().size(), 6);
}

}  // namespace
