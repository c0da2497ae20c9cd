/*
 * Exercises the hover, press and text-rolling behaviour of state pictures. ButtonKindOf sorts
 * labels into kinds by name. Entering or leaving a label swaps the picture name shown in its
 * paired Img_ widget, and for strip kinds the swap reaches every page copy. Fields in f.host.state
 * steer the outcome: the current page keeps its strip button selected, statusRefresh freezes some
 * kinds, overlayVisible freezes the language buttons, and a selected fire preset stays selected.
 * Events reach a widget either synchronously through sendEvent or through the skin's enter and
 * leave directly, so each assertion can follow at once. The text-rolling tests drive the roller by
 * calling tick rather than waiting on its timer.
 */
#include "common/shell/StateImages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

#include "OrvanSkinProfile.h"

namespace {

using orvantest::SkinFixture;

QString N(int n) {
    return QString::number(n);
}

// Local, scene and global positions are all (1, 1); sendEvent delivers at once, so the picture has
// changed on return.
void Enter(QWidget* w) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &event);
}

void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

// Builds a Description over default layout values, so the kinds come from names alone and not from
// any loaded table.
TEST(StateImages, KindsByLabelName) {
    const auto d = orvan::skin::Description(std::make_shared<orvan::skin::LayoutValues>());
    // The null cases lie just past the recognised ranges: key 13 after 12, fire preset 8 after 7,
    // and a base name that only begins with "Macro".
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"Btn_Confirm3_4", "A"},
        {"Btn_Exit2_1", "A"},
        {"Btn_Main_2", "B"},
        {"Btn_Save_5", "B"},
        {"Btn_Macro", "B"},
        {"Key12", "C"},
        {"Btn_Lang3_1", "D"},
        {"Btn_LoadBIN", "E"},
        {"Btn_SaveMacro", "F"},
        {"Btn_FireOK", "G"},
        {"Btn_Edit", "H"},
        {"Btn_Exit1_3", "I"},
        {"Btn_Mini_1", "J"},
        {"Btn_Web_2", "Web"},
        {"Btn_InsertStart", "MacroStart"},
        {"Btn_FireExit", "FireButton"},
        {"Btn_Fire7", "FirePreset"},
        {"Key13", std::nullopt},
        {"Btn_Fire8", std::nullopt},
        {"Btn_MacroX_1", std::nullopt},
    };
    for (const auto& [name, kind] : cases) {
        const shell::ButtonKind* found = shell::ButtonKindOf(d.stateImages, name);
        // Compares optional names, so both a missing kind and a wrong kind fail and report the
        // label.
        EXPECT_EQ(found ? std::optional(found->name) : std::nullopt, kind) << name;
    }
}

// With page 1 current, hovering the Adv button on page 2 changes only that copy's picture, while
// Main stays selected (SetS_03) on all five copies.
TEST(StateImages, HoverOnAnotherPagesButtonLeavesTheCurrentOneSelected) {
    SkinFixture f;
    f.host.state.page = 1;
    QWidget* adv = f.find("Btn_Adv_2");
    Enter(adv);
    EXPECT_EQ(f.picture("Img_Adv_2"), "SetS_02");
    EXPECT_EQ(f.picture("Img_Adv_3"), "SetS_01");  // only the hovered copy
    Leave(adv);
    EXPECT_EQ(f.picture("Img_Adv_2"), "SetS_01");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.picture("Img_Main_" + N(n)), "SetS_03") << n;

    // On the advanced page, hovering it leaves it selected.
    f.host.state.page = 4;
    Enter(adv);
    Leave(adv);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.picture("Img_Adv_" + N(n)), "SetS_03") << n;
}

// Under statusRefresh, the confirm, strip, key, language and close kinds keep their picture
// through both enter and leave.
TEST(StateImages, StatusRefreshFreezesStripKeyAndCloseKinds) {
    SkinFixture f;
    f.host.state.statusRefresh = true;
    const std::pair<const char*, const char*> frozen[] = {
        {"Btn_Confirm1_1", "Img_Confirm1_1"}, {"Btn_Adv_1", "Img_Adv_1"},     {"Key1", "Img_Key1"},
        {"Btn_Lang2_1", "Img_Lang2_1"},       {"Btn_Exit1_1", "Img_Exit1_1"},
    };
    for (const auto& [label, picture] : frozen) {
        const QString before = f.picture(picture);
        f.skin->stateImages().enter(f.find(label));
        EXPECT_EQ(f.picture(picture), before) << label;
        f.skin->stateImages().leave(f.find(label));
        EXPECT_EQ(f.picture(picture), before) << label;
    }
    // Minimise and macro kinds still react; hovering copy 1 of Mini changes copy 4 too, so the
    // swap covers every copy.
    f.skin->stateImages().enter(f.find("Btn_Mini_1"));
    EXPECT_EQ(f.picture("Img_Mini_4"), "MiniS_02");
    f.skin->stateImages().enter(f.find("Btn_New"));
    EXPECT_EQ(f.picture("Img_New"), "MacroS_02");
}

// With the overlay shown, only the language kind freezes; the Adv strip button still hovers.
TEST(StateImages, OverlayOfPageOneFreezesOnlyTheLanguageButtons) {
    SkinFixture f;
    f.host.state.overlayVisible = true;
    f.skin->stateImages().enter(f.find("Btn_Lang2_1"));
    EXPECT_EQ(f.picture("Img_Lang2_1"), "SetS_01");
    f.skin->stateImages().enter(f.find("Btn_Adv_1"));
    EXPECT_EQ(f.picture("Img_Adv_1"), "SetS_02");
    f.host.state.overlayVisible = false;
    f.skin->stateImages().enter(f.find("Btn_Lang2_1"));
    EXPECT_EQ(f.picture("Img_Lang2_1"), "SetS_02");
    f.skin->stateImages().leave(f.find("Btn_Lang2_1"));
    EXPECT_EQ(f.picture("Img_Lang2_1"), "SetS_01");
    // Language 1 stays current, so its strip copies keep the selected picture after the Lang2
    // hover ends.
    EXPECT_EQ(f.picture("Img_Lang1_3"), "SetS_03");
}

// A click leaves the pressed picture on every copy of a strip kind, e.g. WebS_02 on all five Web
// pictures.
TEST(StateImages, PressedPicturesAndFirePresets) {
    SkinFixture f;
    QTest::mouseClick(f.find("Btn_Web_3"), Qt::LeftButton);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.picture("Img_Web_" + N(n)), "WebS_02") << n;
    QTest::mouseClick(f.find("Btn_Confirm1_2"), Qt::LeftButton);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(f.picture("Img_Confirm1_" + N(n)), "BtnS_03") << n;
    QTest::mouseClick(f.find("Btn_New"), Qt::LeftButton);
    EXPECT_EQ(f.picture("Img_New"), "MacroS_03");

    // Selecting preset 1 in the fire group keeps Img_Fire1 at its hover picture after leave, while
    // Fire2 drops back to Gun2_01.
    f.host.state.selected[orvan::skin::kFirePresetGroup] = 1;
    for (int k = 1; k <= 2; ++k) {
        Enter(f.find("Btn_Fire" + N(k)));
        EXPECT_EQ(f.picture("Img_Fire" + N(k)), "Gun" + N(k) + "_02");
        Leave(f.find("Btn_Fire" + N(k)));
    }
    EXPECT_EQ(f.picture("Img_Fire1"), "Gun1_02");  // the selected preset stays selected
    EXPECT_EQ(f.picture("Img_Fire2"), "Gun2_01");
}

class TextRollingTest : public ::testing::Test {
protected:
    // Edits the ORG table text before the skin loads: on = true leaves "TR_Enable=1" as it is, and
    // on = false rewrites it to 0.
    static std::function<void(shell::ResourceStore&)> Rolling(bool on) {
        return [on](shell::ResourceStore& store) {
            QByteArray org = *store.data("ORG");
            org.replace("TR_Enable=1", on ? "TR_Enable=1" : "TR_Enable=0");
            store.insert("ORG", org);
        };
    }
};

TEST_F(TextRollingTest, MinimiseButtonRollsItsCaptionAndLeaveRestoresIt) {
    SkinFixture f(Rolling(true));
    QWidget* mini = f.find("Btn_Mini_1");
    shell::SetCaption(mini, "Mini");
    Enter(mini);
    auto& rolling = f.skin->rolling();
    EXPECT_TRUE(rolling.running());
    // The interval is checked as a constant; the test calls tick directly so that it never waits
    // on the timer.
    EXPECT_EQ(shell::TextRolling::kIntervalMs, 200);
    rolling.tick();
    // "Mini" plus four blanks rotates left one character per tick: "Mini    " becomes "ini    M",
    // then "ni    Mi".
    EXPECT_EQ(f.caption("Btn_Mini_1"), "ini    M");
    rolling.tick();
    EXPECT_EQ(f.caption("Btn_Mini_1"), "ni    Mi");
    // The counter wraps from 21 to 2, so the four blanks are added only once.
    for (int i = 3; i <= 30; ++i) rolling.tick();
    EXPECT_EQ(f.caption("Btn_Mini_1").size(), 8);
    Leave(mini);
    EXPECT_FALSE(rolling.running());
    EXPECT_EQ(f.caption("Btn_Mini_1"), "Mini");
}

TEST_F(TextRollingTest, NothingRollsWithTheOptionOff) {
    SkinFixture f(Rolling(false));
    QWidget* mini = f.find("Btn_Mini_1");
    shell::SetCaption(mini, "Mini");
    Enter(mini);
    for (int i = 0; i < 5; ++i) f.skin->rolling().tick();
    EXPECT_EQ(f.caption("Btn_Mini_1"), "Mini");
}

// Neither a kind other than minimise nor a disabled minimise button starts the roller.
TEST_F(TextRollingTest, OnlyAnEnabledMinimiseButtonStartsIt) {
    SkinFixture f(Rolling(true));
    shell::SetCaption(f.find("Btn_Adv_1"), "Advanced");
    Enter(f.find("Btn_Adv_1"));
    EXPECT_FALSE(f.skin->rolling().running());
    Leave(f.find("Btn_Adv_1"));
    f.find("Btn_Mini_2")->setEnabled(false);
    Enter(f.find("Btn_Mini_2"));
    EXPECT_FALSE(f.skin->rolling().running());
}

// A caption set while the pointer is over the button survives leave and is not reset to the
// caption that entry saw.
TEST_F(TextRollingTest, LeaveKeepsACaptionTheClickChanged) {
    SkinFixture f(Rolling(true));
    QWidget* start = f.find("Btn_New");
    shell::SetCaption(start, "Record");
    Enter(start);
    shell::SetCaption(start, "Stop");  // the click handler's new caption
    Leave(start);
    EXPECT_EQ(f.caption("Btn_New"), "Stop");
}

}  // namespace
