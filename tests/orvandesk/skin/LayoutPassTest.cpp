/*
 * Checks what the orvandesk layout pass does to the fixture skin's controls: positions, sizes,
 * insets, visibility, fonts, colours, pictures and the problem report. Each test builds a
 * SkinFixture, which runs the pass over its layout tables, then looks controls up by name.
 * WithOrg1 edits the text of table ORG1 before the fixture is built, to test the other orientation
 * and a malformed number. SwitchLanguage places everything again from another table, and switching
 * back has to give the first geometry again.
 */
#include "orvandesk/skin/OrvanLayoutPass.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "OrvanSkinProfile.h"
#include "common/shell/SkinStyle.h"

namespace {

using orvantest::SkinFixture;

// Turns an index into text for building control names such as "Img_DPI1_12".
QString N(int n) {
    return QString::number(n);
}

// Replaces lines of the fixture's layout table 1.
std::function<void(shell::ResourceStore&)> WithOrg1(const QByteArray& from, const QByteArray& to) {
    // Captures by value because the function outlives this call; QByteArray::replace changes every
    // occurrence, and the edited text is stored back under the same name.
    return [from, to](shell::ResourceStore& store) {
        QByteArray text = *store.data("ORG1");
        text.replace(from, to);
        store.insert("ORG1", text);
    };
}

TEST(LayoutPass, DpiSliderPositionsFollowTheGapAndOrientation) {
    SkinFixture f;
    for (int i = 1; i <= 12; ++i) {
        // Level i sits 20 pixels right of level i-1: i = 12 gives 602 + 220 = 822.
        EXPECT_EQ(f.find("Img_DPI1_" + N(i))->pos(), QPoint(602 + 20 * (i - 1), 200)) << i;
    }
    // Table 2 has a gap of 4; switching back gives the same geometry again.
    f.skin->SwitchLanguage(2);
    // With table 2 the step becomes 24, so level 12 lands at 602 + 264 = 866.
    EXPECT_EQ(f.find("Img_DPI1_12")->pos(), QPoint(602 + 24 * 11, 200));
    f.skin->SwitchLanguage(1);
    // Back on table 1 level 12 returns to 822, so placement is recomputed, not added to the
    // previous one.
    EXPECT_EQ(f.find("Img_DPI1_12")->pos(), QPoint(822, 200));

    SkinFixture upwards(WithOrg1("DPI_Orientation=1", "DPI_Orientation=0"));
    for (int i = 1; i <= 12; ++i) {
        // Orientation 0 stacks the levels upward at a fixed x: i = 12 gives y = 200 - 198 = 2.
        EXPECT_EQ(upwards.find("Img_DPI1_" + N(i))->pos(), QPoint(602, 200 - 18 * (i - 1))) << i;
    }
    EXPECT_EQ(upwards.layout().dpiOrientation, 0);
}

TEST(LayoutPass, PageStripLabelsTakeTheInsets) {
    SkinFixture f;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(f.find("Img_Main_" + N(n))->geometry(), QRect(100, 90, 100, 30)) << n;
        // The button is the label's box inset by 5 on each side (105 = 100 + 5, width 90 = 100 -
        // 10), matching btnSpaceF of 5.
        EXPECT_EQ(f.find("Btn_Main_" + N(n))->geometry(), QRect(105, 90, 90, 30)) << n;
    }
    // Family A has no insets.
    EXPECT_EQ(f.find("Btn_Confirm1_2")->geometry(), QRect(340, 620, 110, 27));
    // The Engineer buttons sit at (10, 10) with the insets, hidden.
    EXPECT_EQ(f.find("Btn_Engineer_4")->geometry(), QRect(15, 10, 90, 30));
    EXPECT_TRUE(f.find("Btn_Engineer_4")->isHidden());
    EXPECT_TRUE(f.find("Img_Engineer_4")->isHidden());
    f.skin->SwitchLanguage(2);
    // Under table 2 the button takes the label's full 100 x 30 box, with no inset.
    EXPECT_EQ(f.find("Btn_Main_3")->geometry(), QRect(100, 90, 100, 30));
}

TEST(LayoutPass, EnableKeysShowOrHideEveryCopy) {
    SkinFixture f;
    for (int n = 1; n <= 5; ++n) {
        for (const char* name : {"Btn_Fixed_", "Img_Fixed_", "Btn_Confirm2_", "Img_Lang3_"}) {
            // Every copy 1..5 of each name follows the same enable key.
            EXPECT_TRUE(f.find(name + N(n))->isHidden()) << name << n;
        }
        for (const char* name :
             {"Btn_Main_", "Img_Adv_", "Btn_Lang2_", "Img_Mini_", "Btn_Exit1_"}) {
            EXPECT_FALSE(f.find(name + N(n))->isHidden()) << name << n;
        }
    }
    const auto& v = f.layout();
    EXPECT_TRUE(v.mainEnabled);
    EXPECT_TRUE(v.switchEnabled);
    EXPECT_FALSE(v.fixedEnabled);
    EXPECT_FALSE(v.comboKey8Enabled);
    EXPECT_EQ(v.btnSpaceF, 5);
    // Colours pack as R + 256 G + 65536 B, here 1, 83 and 133.
    EXPECT_EQ(v.colourGSP, 1u + 256u * 83 + 65536u * 133);
    EXPECT_EQ(v.macroNameHeight, 20);
}

TEST(LayoutPass, KeyTableNumbersFollowTheScreenList) {
    SkinFixture f;
    // Key2_* places Key4, Key3_* places Key7, Key6_* (off) hides Key8.
    EXPECT_EQ(f.find("Key1")->geometry(), QRect(140, 140, 170, 27));
    // Key4 sits one row of 24 below Key1 (164 = 140 + 24), and Img_Key7 two rows (188 = 140 + 48).
    EXPECT_EQ(f.find("Key4")->geometry(), QRect(140, 164, 170, 27));
    EXPECT_EQ(f.find("Img_Key7")->pos(), QPoint(140, 188));
    EXPECT_TRUE(f.find("Key8")->isHidden());
    EXPECT_TRUE(f.find("Img_Key8")->isHidden());
    EXPECT_FALSE(f.find("Key7")->isHidden());
    EXPECT_EQ(f.find("Img_ComboKey1")->pos(), QPoint(500, 200));
    EXPECT_TRUE(f.find("IB_ComboKey8")->isHidden());
}

TEST(LayoutPass, FontSizesAndColours) {
    SkinFixture f;
    struct Case {
        const char* control;
        int points;
    };
    const Case sizes[] = {
        {"Btn_Main_3", 12}, {"Btn_Confirm1_1", 13}, {"Key1", 11},     {"IB_ComboKey1", 10},
        {"lbl_DPI1", 10},   {"lbl_Spd4", 9},        {"Key_Left", 10}, {"Btn_New", 9},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(f.find(c.control)->font().pointSize(), c.points) << c.control;
    EXPECT_EQ(f.find("Btn_Lang1_5")->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    EXPECT_EQ(f.find("Btn_New")->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    // The border group occurs twice in the table: the later one is in force.
    EXPECT_TRUE(f.find("Edt_Repeat1")
                    ->styleSheet()
                    .contains(shell::ToQColor(249 + 256 * 100 + 65536 * 1).name()));
    // Confirms the packing order: the low byte is red, so 1 + 256*83 + 65536*133 is (1, 83, 133).
    EXPECT_EQ(shell::ToQColor(1 + 256 * 83 + 65536 * 133), QColor(1, 83, 133));
}

TEST(LayoutPass, PlacesSlidersOptionsMenusAndWebStrip) {
    SkinFixture f;
    for (int i = 1; i <= 11; ++i) {
        // Slider mark i steps 26 to the right; its label sits 4 right and 20 below: i = 11 gives
        // (360, 300) and (364, 320).
        EXPECT_EQ(f.find("Img_Spd" + N(i))->pos(), QPoint(100 + 26 * (i - 1), 300)) << i;
        EXPECT_EQ(f.find("lbl_Spd" + N(i))->pos(), QPoint(104 + 26 * (i - 1), 320)) << i;
    }
    EXPECT_EQ(f.find("Img_Rep1")->pos(), QPoint(400, 60));
    // The repeat label sits 4 left of and 2 above its image.
    EXPECT_EQ(f.find("lbl_Rep1")->pos(), QPoint(396, 58));
    EXPECT_EQ(f.find("Edt_Repeat1")->pos(), QPoint(300, 100));
    EXPECT_EQ(f.find("Img_P2")->pos(), QPoint(98, 128));
    EXPECT_EQ(f.find("Pnl_Main")->width(), 190);
    EXPECT_EQ(f.find("Key_Left")->width(), 186);
    EXPECT_EQ(f.find("ST_Special")->x(), 166);
    EXPECT_EQ(f.find("Btn_New")->geometry(), QRect(40, 500, 110, 27));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(f.find("Btn_Web_" + N(n))->geometry(), QRect(700, 3, 200, 66)) << n;
    }
    // Picture names carry the language table's prefix, L1_ or L2_.
    EXPECT_EQ(f.picture("Img_Base_6"), "L1_BackGround");
    f.skin->SwitchLanguage(2);
    EXPECT_EQ(f.picture("Img_Base_6"), "L2_BackGround");
    EXPECT_EQ(f.picture("Img_P1"), "L2_Back1");  // page mark 1: the key page picture
    EXPECT_EQ(f.picture("Img_P6"), "L2_Back5");
    EXPECT_EQ(f.picture("Img_P2"), "L1_Back2");  // other pages wait for their handler
}

TEST(LayoutPass, FirePageValueEditsAndDelayBoxKeepTheirOwnColours) {
    SkinFixture f;
    const QString edit = f.find("Edt_FireCnt1")->styleSheet();
    // The fire count edit carries three colours of its own in its style sheet.
    EXPECT_TRUE(edit.contains(QColor(4, 5, 6).name())) << edit.toStdString();
    EXPECT_TRUE(edit.contains(QColor(7, 8, 9).name())) << edit.toStdString();
    EXPECT_TRUE(edit.contains(QColor(10, 11, 12).name())) << edit.toStdString();
    EXPECT_EQ(f.find("Edt_FireCnt1")->pos(), QPoint(300, 50));
    EXPECT_EQ(f.find("Edt_FireDelay")->palette().color(QPalette::Text), QColor(1, 2, 3));
    // The delay box is coloured through its palette, and its style sheet stays empty.
    EXPECT_TRUE(f.find("Edt_FireDelay")->styleSheet().isEmpty());
    EXPECT_EQ(f.find("Btn_Fire1")->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    EXPECT_EQ(f.find("Btn_Fire1")->font().pointSize(), 9);
    EXPECT_EQ(f.find("Btn_FireConfirm")->font().pointSize(), 11);
}

TEST(LayoutPass, NamesTheKeysItReadsAndNotTheOnesItSkips) {
    SkinFixture f;
    // All missing keys are gathered into one message, so each is checked as a substring.
    const std::string message = f.skin->problems().message();
    // Read and absent from the small fixture table:
    EXPECT_NE(message.find("\"Color_G_R\" is missing from table \"ORG1\""), std::string::npos);
    EXPECT_NE(message.find("\"DPI2_Steps_X\""), std::string::npos);
    // Behind an enable key that is off, or present and never read:
    for (const char* skipped : {"\"Btn_A3_X\"", "\"Btn_B10_Y\"", "\"Key6_X\"", "\"ComboKey8_X\"",
                                "\"Spd_D\"", "\"DbSpd_D\"", "\"Color_J_R\""}) {
        // npos means the key is never named.
        EXPECT_EQ(message.find(skipped), std::string::npos) << skipped;
    }
}

TEST(LayoutPass, MalformedNumberIsNamed) {
    // "9O" ends in the letter O, so the value cannot be read as a number and the message quotes it
    // as written.
    SkinFixture f(WithOrg1("P1_X=90", "P1_X=9O"));
    EXPECT_NE(
        f.skin->problems().message().find("\"P1_X\" of table \"ORG1\" is not a number: \"9O\""),
        std::string::npos);
}

}  // namespace
