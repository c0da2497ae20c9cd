// The engineering page against the simulated mouse: the exact reports each
// control sends (option bytes, report rate with its restart, sensor
// registers, USB identity, codes, XData), what filling the page and a
// running image operation keep quiet, and that it shares its models with
// the user pages.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/EngineeringFire.h"
#include "orvandesk/window/EngineeringPage.h"
#include "orvandesk/window/KeyPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

std::vector<uint8_t> Edited(std::vector<std::pair<std::size_t, uint8_t>> bytes) {
    auto image = ShippedImage();
    for (auto [at, value] : bytes) image[at] = value;
    for (auto r : {orvan::region::Vendor, orvan::region::User}) {
        std::span<uint8_t> s(image.data() + r.offset, r.length);
        s[r.length - 1] = orvan::SectionCheckByte(s.first(r.length - 1));
    }
    return image;
}

std::string Report(std::initializer_list<int> bytes) {
    std::string out;
    char b[4];
    for (int v : bytes) {
        std::snprintf(b, sizeof b, "%s%02X", out.empty() ? "" : " ", v);
        out += b;
    }
    return out;
}

std::string Live(int address, int d0, int d1 = 0, int d2 = 0, int n = 1) {
    return Report({0x40, 0x05, 0x00, address, d0, d1, d2, n});
}

class EngineeringPageTest : public WindowTest {
protected:
    void openPage(std::vector<std::pair<std::size_t, uint8_t>> bytes = {}) {
        startConnected(Edited(std::move(bytes)));
        window->Btn_Engineer_0Click();
        ASSERT_EQ(visiblePage(), 7);
        hid->clearTraffic();
    }
    // A choice as the user makes it: the item, then the combo box's signal.
    void choose(const char* name, int item) {
        auto* box = find<QComboBox>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(item);
        emit box->activated(item);
    }
    void type(const char* name, const QString& text) {
        find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    }
    QString shown(const char* name) { return find<QLineEdit>(QString::fromLatin1(name))->text(); }
    bool sent(const char* prefix) {
        for (const std::string& c : sentCommands()) {
            if (c.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
};

TEST_F(EngineeringPageTest, FillingThePageShowsTheImageAndSendsNothing) {
    startConnected(Edited({{4, 0x1D}, {5, 0x9E}, {9, 0xA7}, {40, 0x3C}}));
    hid->clearTraffic();
    window->Btn_Engineer_0Click();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(find<QComboBox>("cb_RepRate")->currentIndex(), 1) << "bits 5..4 = 01, 250 Hz";
    EXPECT_EQ(find<QComboBox>("cb_SensorEnhance")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("cb_Package")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("cb_CPISet")->currentIndex(), 0) << "bits 3..2 = 11 is item 0";
    EXPECT_EQ(find<QComboBox>("cb_CPILevel")->currentIndex(), 2);
    EXPECT_EQ(shown("edt_Avg_lb_lq"), "A7");
    EXPECT_EQ(shown("edt_LEDInit0"), "3C");
    EXPECT_EQ(shown("edt_VID"), "1BCF");
    EXPECT_EQ(shown("edt_USBDesc"), "Gaming Mouse");
    // The codes the mouse was accepted by.
    EXPECT_EQ(shown("edt_VendorID"), QString::number(ShippedImage()[484]));
    EXPECT_EQ(shown("edt_ProductID"), QString::number(ShippedImage()[485]));
    EXPECT_EQ(find<QPushButton>("btn_Key101")->text(),
              QString::fromStdU16String(session->assignment().name(0, 1)));

    // The chip options are shown but take no input; the factory sheets only
    // come with the factory controls.
    auto* tabs = find<QTabWidget>("Pg_Parameter");
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_FALSE(find("ts_Engineer")->isEnabled());
    modals.passwords.push_back("RknijynQOWLA");
    for (int i = 0; i < 5; ++i) window->gestures().Img_Base_1DblClick();
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_FALSE(find("ts_Engineer")->isEnabled());
    EXPECT_FALSE(find("Btn_PatchCode")->isHidden());
}

struct OptionCase {
    const char* box;
    int item;
    std::size_t offset;
    uint8_t after;
};

TEST_F(EngineeringPageTest, AnOptionSetsOnlyItsBitsAndSendsTheWholeByte) {
    openPage({{4, 0x0D}, {5, 0x8F}, {6, 0xF0}, {7, 0x00}, {8, 0xA0}});
    // In order: each case starts from the byte the one before left.
    const OptionCase cases[] = {
        {"cb_ICType", 2, 4, 0x8D},         {"cb_SensorEnhance", 0, 4, 0x85},
        {"cb_CPIIndication", 2, 5, 0xBF},   // "Flash" 11
        {"cb_CPISet", 1, 5, 0xBB},          // item 1 is 10
        {"cb_SensorRotation", 3, 6, 0x30},  // 270 degrees 00
        {"cb_FireKeyCount", 3, 6, 0x33},   {"cb_LEDModeFuse", 3, 7, 0x30},
        {"cb_EFTrelyNAK", 1, 8, 0xA8},  // bits 7..4 kept
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.box);
        hid->clearTraffic();
        choose(c.box, c.item);
        EXPECT_EQ(liveWrites(),
                  std::vector<std::string>{Live(static_cast<int>(c.offset), c.after)});
        EXPECT_EQ(session->image().data[c.offset], c.after);
        EXPECT_EQ(mouse->memory()[c.offset], c.after) << "kept beyond a restart";
    }
}

TEST_F(EngineeringPageTest, ANewReportRateRestartsTheMouseAndTheSameOneDoesNot) {
    openPage({{4, 0x0D}});  // 125 Hz
    choose("cb_RepRate", 3);
    const auto commands = sentCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], Live(4, 0x3D));
    EXPECT_TRUE(sent("40 0E")) << "restarted";
    EXPECT_EQ(mouse->memory()[4], 0x3D);
    EXPECT_TRUE(window->connectionUsable());

    window->Btn_Engineer_0Click();
    EXPECT_EQ(find<QComboBox>("cb_RepRate")->currentIndex(), 3);
    hid->clearTraffic();
    choose("cb_RepRate", 3);
    EXPECT_EQ(sentCommands(), std::vector<std::string>{Live(4, 0x3D)});
}

TEST_F(EngineeringPageTest, SensorRegistersSendOneByteAndLeaveTheImage) {
    openPage({{40, 0x10}});
    type("edt_Avg_lb_lq", "7f");
    type("edt_LEDInit0", "1FF");
    EXPECT_EQ(shown("edt_LEDInit0"), "FF");
    type("edt_LEDInit1", "");
    EXPECT_EQ(liveWrites(), (std::vector<std::string>{Live(9, 0x7F), Live(40, 0xFF)}));
    EXPECT_EQ(session->image().data[40], 0x10) << "the image learns it at the next read";
    EXPECT_EQ(mouse->workingCopy()[40], 0xFF);
}

TEST_F(EngineeringPageTest, UsbIdentityGoesOnlyWhenComplete) {
    openPage();
    type("edt_VID", "");
    for (const char* partial : {"1", "1B", "1B2"}) type("edt_VID", partial);
    EXPECT_TRUE(liveWrites().empty()) << "an incomplete id is not sent";
    type("edt_VID", "1B2C");
    type("edt_PID", "08B9");
    EXPECT_EQ(liveWrites(),
              (std::vector<std::string>{Live(0, 0x1B, 0x2C, 0, 2), Live(2, 0x08, 0xB9, 0, 2)}));

    hid->clearTraffic();
    type("edt_USBDesc", "Mouse");
    EXPECT_EQ(liveWrites(),
              (std::vector<std::string>{Live(111, 'M', 'o', 'u', 3), Live(114, 's', 'e', 0, 3),
                                        Live(117, 0, 0, 0, 3), Live(120, 0, 0, 0, 3),
                                        Live(123, 0, 0, 0, 3), Live(126, 0, 0, 0, 1)}));
    const auto& data = session->image().data;
    EXPECT_EQ(data[115], 'e');
    for (std::size_t at = 116; at <= 126; ++at) EXPECT_EQ(data[at], 0) << at;
}

TEST_F(EngineeringPageTest, CodesAreHeldTo255AndWrittenWithTheReserveBlock) {
    openPage();
    type("edt_ProductID", "42");
    type("edt_VendorID", "300");
    EXPECT_EQ(shown("edt_VendorID"), "255");
    EXPECT_EQ(mouse->memory()[484], 255);
    EXPECT_EQ(mouse->memory()[485], 42);
    EXPECT_EQ(session->image().data[484], 255);
    EXPECT_TRUE(sent("40 07 01 E4 00 0C")) << "the 12-byte block at 484";
    // The fire keys in the block stay as the mouse has them.
    const auto image = ShippedImage();
    for (std::size_t at = 486; at < 496; ++at) EXPECT_EQ(mouse->memory()[at], image[at]) << at;
}

TEST_F(EngineeringPageTest, XDataReadWriteAndTheChangedSequence) {
    openPage();
    // Its sheet takes no clicks: the handlers as the buttons would run them.
    orvandesk::EngineeringPage& page = window->engineering();
    type("edt_XDataAddr", "7300");
    type("edt_XDataValue", "5A");
    page.btn_XDataWriteClick();
    type("edt_XDataValue", "");
    page.btn_XDataReadClick();
    EXPECT_EQ(shown("edt_XDataValue"), "5A");
    EXPECT_EQ(sentCommands(),
              (std::vector<std::string>{Report({0x40, 1, 0x73, 0x00, 0x5A, 0, 0, 0}),
                                        Report({0x40, 2, 0x73, 0x00, 0, 1, 0, 0})}));

    hid->clearTraffic();
    page.btn_ChangeXDataClick();
    EXPECT_EQ(sentCommands(),
              (std::vector<std::string>{Report({0x40, 1, 0x72, 0x41, 1, 0, 0, 0}),
                                        Report({0x40, 1, 0x72, 0x42, 6, 0, 0, 0}),
                                        Report({0x40, 1, 0x72, 0x43, 1, 0, 0, 0})}));

    // A read that gets no answer leaves the value as it was.
    session->ForgetMouse();
    page.btn_XDataReadClick();
    EXPECT_EQ(shown("edt_XDataValue"), "5A");
}

TEST_F(EngineeringPageTest, NothingIsSentWhileAnImageLoads) {
    openPage();
    session->setLoading(true);
    choose("cb_ICType", 3);
    type("edt_Avg_hb", "01");
    type("edt_VID", "ABCD");
    type("edt_VendorID", "900");
    type("edt_LEDInit0", "ABC");
    window->engineering().btn_ChangeXDataClick();
    session->setLoading(false);
    EXPECT_TRUE(sentCommands().empty());
    // The boxes still keep their range.
    EXPECT_EQ(shown("edt_VendorID"), "255");
    EXPECT_EQ(shown("edt_LEDInit0"), "FF");
}

TEST_F(EngineeringPageTest, TheUserPagesFollowWithoutARead) {
    openPage({{43, 3}, {44, 0x13}, {166, 0}});
    choose("cb_CurrentCPI", 2);
    EXPECT_EQ(liveWrites(), std::vector<std::string>{Live(166, 2)});
    EXPECT_EQ(window->advanced().currentLevelShown(), 3);
    choose("cb_CPISteps", 5);
    EXPECT_EQ(window->advanced().levelCount(), 6);
    EXPECT_FALSE(find("Img_DPI6_1")->isHidden());
    EXPECT_TRUE(find("Img_DPI6_1")->isEnabled());

    // And back: a value chosen on the advanced page is on this page when it opens.
    window->Btn_Adv_0Click();
    click("Img_DPI2_7");
    window->Btn_Engineer_0Click();
    EXPECT_EQ(find<QComboBox>("cb_CPI2")->currentIndex(), 6);
    EXPECT_EQ(find<QComboBox>("cb_CPISteps")->currentIndex(), 5);
    EXPECT_FALSE(sent("40 09")) << "no memory read";
}

TEST_F(EngineeringPageTest, WithoutTheOptionNoButtonOpensThePage) {
    start();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(find("Btn_Engineer_" + QString::number(n))->isHidden());
}

TEST_F(EngineeringPageTest, TheEngineerButtonComesWithTheOption) {
    engineering = true;
    startConnected();
    ASSERT_FALSE(find("Btn_Engineer_1")->isHidden());
    click("Btn_Engineer_1");
    EXPECT_EQ(visiblePage(), 7);
    // The page is larger than the skin's outline; the other pages take it back.
    EXPECT_TRUE(window->windowHandle()->mask().isEmpty());
    window->Btn_Adv_0Click();
    EXPECT_FALSE(window->windowHandle()->mask().isEmpty());
    click("Btn_Lang2_2");
    window->Btn_Main_0Click();
    EXPECT_FALSE(find("Btn_Engineer_1")->isHidden()) << "after a language switch too";
}

TEST_F(EngineeringPageTest, LoadPatchCodeWritesAndRestarts) {
    openPage();
    QTemporaryDir dir;
    QByteArray bytes(528, '\0');
    const QString path = dir.filePath(QStringLiteral("patch.bin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    window->engineering().chooseOpenFile = [path] { return path; };
    click("Btn_PatchCode");
    EXPECT_TRUE(sent("40 0E")) << "restarted";
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str443"));

    modals.messages.clear();
    window->engineering().chooseOpenFile = [&dir] { return dir.filePath("missing.bin"); };
    click("Btn_PatchCode");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str445"));
}

TEST_F(EngineeringPageTest, FireKeysAreTheAdvancedPagesToo) {
    openPage();
    find<QCheckBox>("cb_Fire1Continue")->setChecked(true);
    choose("cb_Fire1Count", 4);
    EXPECT_EQ(session->fireKeys().key(1).count, 5);
    EXPECT_TRUE(session->fireKeys().key(1).hold);
    EXPECT_EQ(mouse->memory()[486], 4) << "count - 1 in the reserve block";
    EXPECT_EQ(find<QLineEdit>("Edt_Repeat1")->text(), "5");

    type("edt_Fire2Time", "5000");
    EXPECT_EQ(shown("edt_Fire2Time"), "4094");
    EXPECT_EQ(session->fireKeys().key(2).intervalMs, 4094);
    EXPECT_EQ(find<QLineEdit>("Edt_DelayTime2")->text(), "4094");
}

TEST_F(EngineeringPageTest, GunScriptsAreAddedSelectedDeletedAndRenumbered) {
    QTemporaryDir dir;
    openPage();
    orvan::FireMacroList& list = session->fireMacroList();
    list.setFolder(dir.path().toStdString());
    orvandesk::EngineeringFire& fire = window->engineering().fire();
    auto* names = find<QListWidget>("LB_ScriptName");
    auto fileBytes = [&dir] {
        QFile f(dir.filePath(QStringLiteral("Fire Macro.bin")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // A left-click script from place 3, two shots; then a colour script.
    find<QComboBox>("cb_SOSLB")->setCurrentIndex(1);
    find<QComboBox>("cb_SOSStartIndex")->setCurrentIndex(2);
    find<QComboBox>("cb_SOSNumber")->setCurrentIndex(1);
    fire.btn_AddScriptClick();
    find<QComboBox>("cb_SOSType")->setCurrentIndex(1);
    find<QComboBox>("cb_SOSColor")->setCurrentIndex(10);
    fire.btn_AddScriptClick();
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->item(1)->text(), "Fire Macro2");
    // 0x10 for the left click plus place index 2; two shots; then type and colour 15.
    EXPECT_EQ(fileBytes().toHex(),
              (QByteArray::fromHex("0B1202000B8F0000") + QByteArray(32, '\0')).toHex());

    // Selecting the first shows its choices again.
    names->setCurrentRow(0);
    EXPECT_EQ(find<QComboBox>("cb_SOSType")->currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("cb_SOSStartIndex")->currentIndex(), 2);
    EXPECT_EQ(find<QComboBox>("cb_SOSNumber")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("cb_SOSLB")->currentIndex(), 1);

    // Deleting it moves the second up and renames it.
    fire.btn_DelScriptClick();
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), "Fire Macro1");
    EXPECT_EQ(names->currentRow(), 0);
    EXPECT_EQ(fileBytes().left(8).toHex(), "0b8f000000000000");
    EXPECT_EQ(fileBytes().size(), 40);

    // "Base Macro" of an engineering key button assigns it.
    hid->clearTraffic();
    window->keys().TLShowPnlMain_OnClick(find("btn_Key205"));
    fire.LB_ScriptClick(0);
    EXPECT_EQ(find<QPushButton>("btn_Key205")->text(), "Fire Macro1");
    EXPECT_EQ(session->assignment().code(1, 5), "0B8F0000");
    const std::size_t at = orvan::KeyEntryOffset(1, 5);
    EXPECT_EQ(mouse->memory()[at], 0x0B);
    EXPECT_EQ(mouse->memory()[at + 1], 0x8F);
}

TEST_F(EngineeringPageTest, EffectsOfferedAndChosenAsTheLightingPageShowsThem) {
    openPage({{42, 0x3F}, {165, 0x04}});  // RGB, all six offered, "Blend"
    EXPECT_EQ(find<QComboBox>("cb_BreMode")->currentIndex(), 4);
    choose("cb_BreMode", 2);
    EXPECT_EQ(liveWrites(), std::vector<std::string>{Live(165, 0x02)});
    EXPECT_TRUE(find<QAbstractButton>("rb_LED3")->isChecked()) << "the lighting page follows";

    // Taking away the effect in use falls back to the first one offered.
    hid->clearTraffic();
    auto* sequence = find<QCheckBox>("cb_Mode2");
    auto* off = find<QCheckBox>("cb_Mode0");
    off->click();
    sequence->click();
    EXPECT_EQ(liveWrites(),
              (std::vector<std::string>{Live(42, 0x3E), Live(42, 0x3A), Live(165, 0x01)}));
    EXPECT_EQ(find<QComboBox>("cb_BreMode")->itemText(2), "------");
    EXPECT_EQ(find<QComboBox>("cb_BreMode")->currentIndex(), 1);
    EXPECT_EQ(session->image().data[42], 0x3A);
    EXPECT_TRUE(find("lbl_LED3")->isHidden()) << "the lighting page no longer offers it";
}

TEST_F(EngineeringPageTest, ANewLedTypeRestoresItsDefaultsAndRestarts) {
    openPage({{165, 0x04}});
    find<QComboBox>("cb_LEDMode")->setEnabled(true);
    choose("cb_LEDMode", 2);  // NT
    const auto live = liveWrites();
    ASSERT_GE(live.size(), 2u);
    EXPECT_EQ(live[0], Live(42, 0x37)) << "every NT effect offered";
    EXPECT_EQ(live[1], Live(165, 0x84)) << "one LED, \"Fixed\"";
    EXPECT_TRUE(sent("40 0E")) << "restarted";
    EXPECT_EQ(orvan::LedTypeOfLedMode(mouse->memory()[165]), orvan::LedType::Nt);
    EXPECT_TRUE(find("Pg_Parameter")->isEnabled());
}

TEST_F(EngineeringPageTest, AKeyChosenHereIsOnTheKeyPageAndTheOtherWayRound) {
    openPage();
    click("btn_Key202");
    QWidget* menu = find("Pnl_Main");
    EXPECT_FALSE(menu->isHidden());
    EXPECT_FALSE(find("Key_TLFireMacro")->isHidden());
    EXPECT_TRUE(find("Key_FireMacro")->isHidden());
    // Under the button it was opened for, inside the window.
    QWidget* button = find("btn_Key202");
    const QPoint at = button->mapTo(window.get(), QPoint(0, 0));
    EXPECT_EQ(menu->x(), at.x() + 10);
    EXPECT_TRUE(menu->y() > at.y() || menu->geometry().bottom() < at.y());
    EXPECT_TRUE(window->rect().contains(menu->geometry()));
    // A press on the sheet's background closes the menu.
    QTest::mousePress(find("ts_Operator"), Qt::LeftButton, {}, QPoint(990, 560));
    EXPECT_TRUE(find("Pnl_Main")->isHidden());

    click("btn_Key202");
    window->keys().KeyStatusOnClick(1004);  // "Report Rate"
    const QString name = QString::fromStdU16String(session->assignment().name(1, 2));
    EXPECT_EQ(find<QPushButton>("btn_Key202")->text(), name);
    window->Btn_Switch_0Click();
    EXPECT_EQ(find<QLabel>("Key2")->text(), name);

    // And back: a key set on the key page shows on this page when it opens.
    click("Key3");
    window->keys().KeyStatusOnClick(1004);
    window->Btn_Engineer_0Click();
    EXPECT_EQ(find<QPushButton>("btn_Key203")->text(), name);
    EXPECT_FALSE(sent("40 09")) << "no memory read";
}

TEST_F(EngineeringPageTest, AFireMacroFileIsImportedIntoTheMouse) {
    openPage();
    QTemporaryDir dir;
    QByteArray bytes(480, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const QString path = dir.filePath(QStringLiteral("guns.bin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    window->engineering().fire().chooseOpenFile = [path] { return path; };
    click("Btn_ImportGunMacro");
    const auto memory = mouse->memory();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(memory.data()) + 1536, 480), bytes);
    EXPECT_EQ(session->image().fireMacroSteps[0][0], static_cast<uint8_t>(160 * 7));
}

TEST_F(EngineeringPageTest, TheComboEnableMaskGoesIntoTheCodesTheMenuGives) {
    openPage();
    choose("cb_MidCombo", 4);  // "0x08"
    click("btn_Key205");
    window->keys().KeyStatusOnClick(902);  // "Middle Key"
    EXPECT_EQ(session->assignment().code(1, 5), "01040008");
    EXPECT_EQ(mouse->memory()[orvan::KeyEntryOffset(1, 5) + 3], 0x08);
}

TEST_F(EngineeringPageTest, TheProfileSettingGoesIntoAKeySetSwitchInAComboSlot) {
    openPage();
    find<QCheckBox>("cb_ReturnZero")->click();
    find<QCheckBox>("cb_ChangeColor")->click();
    choose("cb_Profile2Color", 3);
    click("btn_ComboKey001");
    window->keys().KeyStatusOnClick(2301);  // "Profile2"
    // 0x81 with return to zero (0x40) and change colour (0x10), colour 4 of
    // the target set, the offset 0x20.
    EXPECT_EQ(session->assignment().comboSlotCode(1), "07D13020");
    EXPECT_EQ(mouse->workingCopy()[127], 0x07);
    EXPECT_EQ(mouse->workingCopy()[128], 0xD1);
    EXPECT_EQ(mouse->workingCopy()[129], 0x30);
    EXPECT_EQ(mouse->workingCopy()[130], 0x20);
}

TEST_F(EngineeringPageTest, EveryNamedControlOfThePageIsTheOnlyOneOfItsName) {
    // Pages find their controls by name: a second control of the same name
    // elsewhere in the window would take its place.
    start();
    for (QWidget* w : find("gbPage7")->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        EXPECT_EQ(window->findChildren<QWidget*>(name).size(), 1) << name.toStdString();
    }
}

}  // namespace
}  // namespace wt
