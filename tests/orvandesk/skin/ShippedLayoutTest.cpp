// orvandesk's description against its shipped tables and artwork (that every
// language builds without a missing key or picture is a shared suite).
#include <gtest/gtest.h>

#include "OrvanSkinProfile.h"
#include "common/shell/SkinStyle.h"

namespace {

// Decimal text of n, used to build numbered widget names.
QString N(int n) {
    return QString::number(n);
}

// Passes shipped = true, so the fixture runs on the shipped tables and artwork rather than the
// fixture pictures.
struct ShippedSkin : orvantest::SkinFixture {
    ShippedSkin() : orvantest::SkinFixture({}, /*shipped=*/true) {}
};

TEST(ShippedResources, WindowSizeAndOptions) {
    ShippedSkin s;
    // The background size becomes the window size, 1030x662.
    EXPECT_EQ(s.skin->LoadSkinBackground(), QSize(1030, 662));
    EXPECT_FALSE(s.skin->org().textRolling());
    EXPECT_EQ(s.skin->org().gun6Num, 2);
    EXPECT_EQ(s.skin->org().gun7Num, 3);
}

TEST(ShippedResources, PageStripOfTableOne) {
    ShippedSkin s;
    // On page 3 of layout table one, these eleven strip buttons are visible and the four checked
    // below are hidden.
    for (const char* shown : {"Main", "Switch", "Adv", "Macro", "Save", "Load", "Lang1", "Lang2",
                              "Exit1", "Mini", "Confirm1"}) {
        EXPECT_FALSE(s.find(QString("Btn_%1_3").arg(shown))->isHidden()) << shown;
    }
    for (const char* hidden : {"Fixed", "Lang3", "Confirm2", "Engineer"}) {
        EXPECT_TRUE(s.find(QString("Btn_%1_3").arg(hidden))->isHidden()) << hidden;
    }
    EXPECT_EQ(shell::CaptionOf(s.find("Btn_Main_1")), "Mode A");
    // The skin spaces the DPI pictures 20 apart from x = 602, so i = 1 gives 602 and i = 12 gives
    // 822.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(s.find("Img_DPI1_" + N(i))->x(), 602 + 20 * (i - 1)) << i;
    // The border group occurs twice in ORG1; the later one is in force.
    EXPECT_TRUE(s.find("Edt_Repeat1")
                    ->styleSheet()
                    .contains(shell::ToQColor(249 + 256 * 100 + 65536).name()));
}

TEST(ShippedResources, KeyLabelsRoundTripThroughTheShippedLanguages) {
    ShippedSkin s;
    // "MyMacro" is in no language table, so it must come back unchanged while the other captions
    // translate and return.
    const QStringList captions = {"Left Key", "Stop", "Volume +", "MyMacro"};
    for (int k = 0; k < captions.size(); ++k)
        shell::SetCaption(s.find("Key" + N(k + 1)), captions[k]);
    // "Stop" resolves to Str401, the id that the round trip relies on for Key2.
    EXPECT_EQ(s.skin->languages().FindTextId(u"Stop"), "Str401");
    s.skin->SwitchLanguage(2);
    EXPECT_NE(shell::CaptionOf(s.find("Key1")), "Left Key");
    EXPECT_EQ(shell::CaptionOf(s.find("Key2")), s.skin->LanguageText("Str401"));
    EXPECT_EQ(shell::CaptionOf(s.find("Key4")), "MyMacro");
    s.skin->SwitchLanguage(1);
    for (int k = 0; k < captions.size(); ++k)
        EXPECT_EQ(shell::CaptionOf(s.find("Key" + N(k + 1))), captions[k]);
}

}  // namespace
