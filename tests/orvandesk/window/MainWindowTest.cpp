// The frame of the main window: size and shape, navigation and its guard,
// the key-set switches' live writes, the key menu, the hidden gestures and
// closing.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>

#include "common/shell/Skin.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/BusyWindow.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// Exercises the main window's frame through the WindowTest fixture. start() leaves the window
// without a found mouse and startConnected() gives it one; find() and click() reach controls by
// name; modals, liveWrites() and sentCommands() record what the window showed or sent. The tests
// cover the frameless shaped window and its mask, and the page strip with its no-device look. They
// also cover the guard that keeps navigation on page one until the mouse is found, the five writes
// each key-set switch sends, and the key menu. Then come the double-click password gestures,
// closing, language switches, and the busy window's placement and animation.
TEST_F(WindowTest, IsTheBackgroundsSizeCentredAndShaped) {
    start();
    EXPECT_EQ(window->size(), QSize(1030, 662));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is centred on the primary screen: on a 1920x1080 screen it sits at (445, 209).
    EXPECT_EQ(window->pos(), QPoint((screen.width() - 1030) / 2, (screen.height() - 662) / 2));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), text("Title"));

    // The mask leaves out what the background leaves transparent.
    const QImage background =
        window->findChild<shell::SkinPicture*>("Img_Base_1")->picture().toImage();
    ASSERT_EQ(background.size(), QSize(1030, 662));
    const QRegion mask = window->mask();
    EXPECT_TRUE(mask.contains(QPoint(515, 331)));
    // Only corners that are fully transparent in the background are checked, since opaque corners
    // may stay in the mask.
    for (const QPoint p : {QPoint(0, 0), QPoint(1029, 0), QPoint(0, 661), QPoint(1029, 661)}) {
        if (qAlpha(background.pixel(p)) == 0) {
            EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
        }
    }

    // Ready for use: the overlays are down and the key page shows key set 1.
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_EQ(visiblePage(), 1);
    EXPECT_TRUE(window->noDeviceView());
}

TEST_F(WindowTest, MaroonPixelsAreCutOutOfTheShape) {
    start();
    // A background with a maroon stripe and a transparent corner.
    QImage art(1030, 662, QImage::Format_ARGB32);
    art.fill(qRgb(20, 20, 20));
    // Row 300 is pure maroon (128, 0, 0) and must be cut out; row 301 keeps the dark fill and
    // stays in the mask.
    for (int x = 0; x < 1030; ++x) art.setPixel(x, 300, qRgb(128, 0, 0));
    art.setPixel(0, 0, qRgba(0, 0, 0, 0));
    window->findChild<shell::SkinPicture*>("Img_Base_1")
        ->setPicture(QStringLiteral("L1_BackGround"), QPixmap::fromImage(art));
    // Both the widget and the skin store get the new art before reshape recomputes the mask.
    window->skin().store().insertImage(QStringLiteral("L1_BackGround"), art);
    window->reshape();
    const QRegion mask = window->mask();
    EXPECT_FALSE(mask.contains(QPoint(500, 300)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_TRUE(mask.contains(QPoint(500, 301)));
}

TEST_F(WindowTest, NavigationBeforeTheMouseIsFoundSaysSoAndStaysOnPageOne) {
    start();
    for (const char* button : {"Btn_Main_1", "Btn_Switch_1", "Btn_Adv_1", "Btn_Macro_1"}) {
        // Messages are cleared for each button, so every click is shown to raise exactly one
        // message.
        modals.messages.clear();
        click(button);
        ASSERT_EQ(modals.messages.size(), 1u) << button;
        EXPECT_EQ(modals.messages[0], "Finding the specified device");
        EXPECT_EQ(visiblePage(), 1) << button;
        EXPECT_EQ(window->pageMark(), 1);
    }
    // No icon, the application title as caption.
    EXPECT_EQ(modals.captions.back(), window->applicationTitle());
    EXPECT_FALSE(window->applicationTitle().isEmpty());
    EXPECT_TRUE(sentCommands().empty());
}

// One key-set switch case: the control to press, the colour and effect combo indexes set
// beforehand, the five expected live writes in order, and the expected byte at offset 164 of the
// working image.
struct KeySetCase {
    const char* button;
    int colourIndex;
    int effectIndex;
    std::vector<std::string> writes;
    uint8_t workingKeySetByte;
};

class KeySetSwitch : public WindowTest, public ::testing::WithParamInterface<KeySetCase> {};

TEST_P(KeySetSwitch, SendsTheFiveLiveWritesInOrder) {
    const KeySetCase& c = GetParam();
    startConnected();
    find<QComboBox>("cb_ProfileColor")->setCurrentIndex(c.colourIndex);
    find<QComboBox>("cb_BtnEFT")->setCurrentIndex(c.effectIndex);
    if (QString(c.button) == "Btn_Fixed_0Click") {
        window->Btn_Fixed_0Click();  // the shipped layout has no key set 3 button
    } else {
        click(c.button);
    }
    // The writes are compared as one ordered list, so an extra, missing or reordered write fails
    // the case.
    EXPECT_EQ(liveWrites(), c.writes);
    EXPECT_EQ(session->image().working[164], c.workingKeySetByte);
    EXPECT_EQ(visiblePage(), 1);
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_TRUE(modals.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    GunDisplayOff, KeySetSwitch,
    ::testing::Values(
        KeySetCase{"Btn_Switch_1",
                   3,
                   0,
                   {"40 05 00 A7 00 00 00 01", "40 05 00 A8 0F 00 00 01", "40 05 00 A9 00 00 00 01",
                    "40 05 00 AA 20 00 00 01", "40 05 00 A4 31 00 00 01"},
                   0xF1},
        KeySetCase{"Btn_Fixed_0Click",
                   10,
                   1,
                   {"40 05 00 A7 01 00 00 01", "40 05 00 A8 00 00 00 01", "40 05 00 A9 00 00 00 01",
                    "40 05 00 AA 00 00 00 01", "40 05 00 A4 F2 00 00 01"},
                   0x02},
        KeySetCase{"Btn_Main_1",
                   0,
                   0,
                   {"40 05 00 A7 00 00 00 01", "40 05 00 A8 00 00 00 01", "40 05 00 A9 00 00 00 01",
                    "40 05 00 AA 00 00 00 01", "40 05 00 A4 00 00 00 01"},
                   0x00}));

TEST_F(WindowTest, BeforeTheFirstReadTheKeyMenuIsTheOneOfKeySetOne) {
    start(std::nullopt);
    EXPECT_EQ(find("Pnl_Main")->height(), 170);
    EXPECT_EQ(find("Pnl_Special")->height(), 242);
    EXPECT_TRUE(find("Key_Profile1")->isHidden());
    EXPECT_FALSE(find("Key_Profile2")->isHidden());
}

TEST_F(WindowTest, KeySetMenusFollowTheKeySet) {
    startConnected();
    click("Btn_Switch_1");
    EXPECT_FALSE(find("Key_Profile1")->isHidden());
    EXPECT_TRUE(find("Key_Profile2")->isHidden());
    EXPECT_EQ(find("Pnl_Main")->height(), 170);
    EXPECT_EQ(find("Pnl_Special")->height(), 242);
    click("Btn_Main_1");
    EXPECT_TRUE(find("Key_Profile1")->isHidden());
    EXPECT_FALSE(find("Key_Profile2")->isHidden());
    EXPECT_EQ(find("Key_Profile2")->y(), 1);
    EXPECT_EQ(find<QComboBox>("cb_Profile")->currentIndex(), 0);
}

TEST_F(WindowTest, OtherPagesSwitchWithoutSendingAnything) {
    startConnected();
    const std::pair<const char*, int> pages[] = {
        {"Btn_Adv_1", 2}, {"Btn_Macro_2", 4}, {"Btn_Main_4", 1}};
    for (const auto& [button, page] : pages) {
        click(button);
        EXPECT_EQ(visiblePage(), page) << button;
    }
    // The traffic is cleared here, so the silence check below covers the breath and update
    // handlers.
    hid->clearTraffic();
    window->Btn_Breath_0Click();
    EXPECT_EQ(visiblePage(), 3);
    window->Btn_Update_0Click();
    EXPECT_EQ(visiblePage(), 5);
    EXPECT_EQ(window->pageMark(), 7);
    EXPECT_TRUE(sentCommands().empty());

    window->Btn_Engineer_0Click();
    EXPECT_EQ(visiblePage(), 7);
    EXPECT_EQ(window->size(), QSize(1256, 680));
    // Leaving the engineering page through any other page handler, here Btn_Adv_0Click, brings the
    // window back to the background's 1030x662.
    window->Btn_Adv_0Click();
    EXPECT_EQ(window->size(), QSize(1030, 662));
}

TEST_F(WindowTest, TheKeyMenuOpensBesideTheClickedLabel) {
    startConnected();
    QWidget* key = find("Key1");
    click("Key1");
    QWidget* menu = find("Pnl_Main");
    ASSERT_FALSE(menu->isHidden());
    EXPECT_EQ(window->keys().menuKeyNumber(), 1);
    EXPECT_FALSE(find("Key_FireMacro")->isHidden());
    EXPECT_TRUE(find("Key_TLFireMacro")->isHidden());
    const QPoint at = key->mapTo(window.get(), QPoint(0, 0));
    // The menu's top-left corner sits at the centre of the clicked label: a 60x20 label at (100,
    // 200) puts it at (130, 210).
    EXPECT_EQ(menu->pos(), QPoint(at.x() + key->width() / 2, at.y() + key->height() / 2));
    // A click on the page background closes it.
    QTest::mousePress(find("Img_P1"), Qt::LeftButton);
    EXPECT_TRUE(menu->isHidden());
}

TEST_F(WindowTest, EveryFifthDoubleClickAsksForThePassword) {
    startConnected();
    window->openFirePage();
    auto recorderShown = [this] { return !find("Btn_FireStart")->isHidden(); };

    // The gesture prompts on every fifth double-click: four give no prompt, and the fifth takes
    // "wrong" from the queue.
    for (int i = 0; i < 4; ++i) window->gestures().Img_Base_6DblClick();
    EXPECT_EQ(modals.passwordPrompts, 0);
    modals.passwords.push_back("wrong");
    window->gestures().Img_Base_6DblClick();
    EXPECT_EQ(modals.passwordPrompts, 1);
    EXPECT_FALSE(recorderShown());
    EXPECT_FALSE(window->factoryMode());

    // Double-clicks six to ten prompt once more. With no password left in the queue, the modals
    // answer as a cancel.
    for (int i = 0; i < 5; ++i) window->gestures().Img_Base_6DblClick();  // the tenth is cancelled
    EXPECT_EQ(modals.passwordPrompts, 2);
    EXPECT_FALSE(recorderShown());

    modals.passwords.push_back("BtetaefAQ");
    // Double-clicks eleven to fifteen reach the third prompt, which takes the queued password and
    // turns factory mode on.
    for (int i = 0; i < 5; ++i) window->gestures().Img_Base_6DblClick();
    EXPECT_EQ(modals.passwordPrompts, 3);
    EXPECT_TRUE(window->factoryMode());
    EXPECT_TRUE(recorderShown());
    // With the factory mode on, a double-click turns it off again.
    window->gestures().Img_Base_6DblClick();
    EXPECT_FALSE(window->factoryMode());
    EXPECT_FALSE(recorderShown());
}

TEST_F(WindowTest, TheEngineeringPasswordShowsTheFactoryControls) {
    startConnected();
    modals.passwords.push_back("RknijynQOWLA");
    // The same five-click rule applies on page one's background, with the engineering password; a
    // single further double-click leaves factory mode.
    for (int i = 0; i < 5; ++i) window->gestures().Img_Base_1DblClick();
    EXPECT_TRUE(window->factoryMode());
    EXPECT_FALSE(find("Btn_Default")->isHidden());
    EXPECT_TRUE(find("cb_LEDMode")->isEnabled());
    window->gestures().Img_Base_1DblClick();
    EXPECT_FALSE(window->factoryMode());
    EXPECT_TRUE(find("Btn_Default")->isHidden());
}

TEST_F(WindowTest, ClosingLeavesTheMouseUntouched) {
    startConnected();
    // A copy of the mouse memory is taken before close, so any write during shutdown shows up as a
    // difference.
    const auto before = mouse->memory();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(hid->featureLog().empty());
    EXPECT_FALSE(window->connectionUsable());
    EXPECT_EQ(mouse->memory(), before);
}

TEST_F(WindowTest, ALanguageSwitchKeepsThePageAndItsTexts) {
    startConnected();
    click("Btn_Adv_1");
    click("Btn_Lang2_2");
    EXPECT_EQ(visiblePage(), 2);
    EXPECT_EQ(window->languageNumber(), 2);
    EXPECT_EQ(find<QLabel>("Btn_Adv_2")->text(), text("Str007"));
    EXPECT_TRUE(find("Disable_All_2")->isHidden());
    modals.messages.clear();
    // The same message page one showed in English now comes in language 2's text.
    window->ShowMessageId("Str022");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "Поиск указанного устройства");
}

TEST_F(WindowTest, ASecondStartRestoresTheWindow) {
    start();
    window->showMinimized();
    window->activateFromSecondStart();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, TheBusyWindowCentresOverTheMainWindow) {
    start();
    shell::TFormLoadingUI* busy = window->busyWindow();
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->size(), QSize(206, 196));
    EXPECT_TRUE(busy->windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect main = window->frameGeometry();
    // Created 40 pixels below centre, shown centred.
    EXPECT_EQ(busy->pos(), QPoint(main.x() + (main.width() - 206) / 2,
                                  main.y() + (main.height() - 196) / 2 + 40));
    window->showBusy();
    EXPECT_EQ(busy->pos(),
              QPoint(main.x() + (main.width() - 206) / 2, main.y() + (main.height() - 196) / 2));
    EXPECT_TRUE(busy->isVisible());
    window->hideBusy();
    EXPECT_FALSE(busy->isVisible());
}

// Orange, in the sense of the window's accent: red well above blue.
bool Orange(QColor c) {
    // Red must be above 120, more than twice the blue and above the green: (230, 120, 40) passes,
    // while grey (150, 150, 150) fails both the blue and the green tests.
    return c.red() > 120 && c.red() > 2 * c.blue() && c.red() > c.green();
}

TEST_F(WindowTest, WithoutAMouseThePageStripLooksUnlitAndStaysSoUnderTheMouse) {
    start(std::nullopt);
    ASSERT_TRUE(window->noDeviceView());
    auto picture = [this](const QString& name) { return shell::PictureNameOf(find(name)); };
    // Each of the five pages has its own copy of the strip, so all five are checked: Main keeps
    // the current-page picture and the rest the plain off picture.
    for (int n = 1; n <= 5; ++n) {
        const QString copy = QString::number(n);
        EXPECT_EQ(picture("Img_Main_" + copy), "SetS_05") << n;
        for (const char* base : {"Img_Switch_", "Img_Adv_", "Img_Breath_", "Img_Macro_"})
            EXPECT_EQ(picture(base + copy), "SetS_04") << base << n;
    }
    // Nothing like the connected look: the pictures differ from the normal
    // and selected ones.
    const QImage off = window->store().image(QStringLiteral("SetS_04")).toImage();
    const QImage offCurrent = window->store().image(QStringLiteral("SetS_05")).toImage();
    EXPECT_NE(off, window->store().image(QStringLiteral("SetS_01")).toImage());
    EXPECT_NE(offCurrent, window->store().image(QStringLiteral("SetS_03")).toImage());
    // Sampling at (50, 15) checks the unlit look by its colour, not only by the picture's name.
    EXPECT_FALSE(Orange(offCurrent.pixelColor(50, 15))) << "the current button is not lit";
    auto caption = [this](const char* label) {
        return find(QString::fromLatin1(label))->palette().color(QPalette::WindowText);
    };
    const QColor lit = caption("Btn_Save_1");
    // Greyed means at least 60 lightness below the caption of Btn_Save_1, which is taken as the
    // lit reference.
    EXPECT_LT(caption("Btn_Adv_1").lightness(), lit.lightness() - 60) << "greyed captions";
    // A language switch keeps the look.
    click("Btn_Lang2_1");
    EXPECT_LT(caption("Btn_Main_2").lightness(), lit.lightness() - 60);
    EXPECT_EQ(picture("Img_Main_2"), "SetS_05");

    // Hovering in and out over both the current button and another one must not bring back the
    // connected pictures.
    for (const char* label : {"Btn_Adv_1", "Btn_Main_1"}) {
        window->skin().stateImages().enter(find(label));
        window->skin().stateImages().leave(find(label));
    }
    EXPECT_EQ(picture("Img_Adv_1"), "SetS_04");
    EXPECT_EQ(picture("Img_Main_1"), "SetS_05");

    // Found: the normal strip with key set 1 selected.
    plugMouse(ShippedImage());
    // One tick after plugging the shipped image makes the connection usable and relights the
    // strip, checked here on page 3's copy.
    tick();
    ASSERT_TRUE(window->connectionUsable());
    EXPECT_EQ(picture("Img_Main_3"), "SetS_03");
    EXPECT_EQ(picture("Img_Adv_3"), "SetS_01");
    EXPECT_EQ(caption("Btn_Adv_1"), lit);
}

TEST_F(WindowTest, HoveringTheSelectedButtonKeepsItSelected) {
    startConnected();
    click("Btn_Adv_1");
    auto& states = window->skin().stateImages();
    for (const char* label : {"Btn_Adv_2", "Btn_Lang1_2"}) {
        // The picture name is the label's name without its four-letter "Btn_" prefix: Btn_Adv_2
        // becomes Img_Adv_2.
        const QString img = QStringLiteral("Img_") + QString::fromLatin1(label).mid(4);
        states.enter(find(label));
        EXPECT_EQ(shell::PictureNameOf(find(img)), "SetS_03") << label;
        states.leave(find(label));
        EXPECT_EQ(shell::PictureNameOf(find(img)), "SetS_03") << label;
    }
    // Another page's button still lights up.
    states.enter(find("Btn_Main_2"));
    // SetS_02 is what a button that is not selected shows under the pointer.
    EXPECT_EQ(shell::PictureNameOf(find("Img_Main_2")), "SetS_02");
}

TEST_F(WindowTest, OnlyTheSelectedPageButtonIsOrangeAboveTheContent) {
    startConnected();
    // Below the first page button, where the content well begins: plain on
    // every page.
    for (int page = 1; page <= 5; ++page) {
        const QImage base =
            window->findChild<shell::SkinPicture*>("Img_Base_" + QString::number(page))
                ->picture()
                .toImage();
        // Samples every fifth column from 100 to 150 on rows 123 to 128: 11 columns by 6 rows, 66
        // points on each page.
        for (int x = 100; x <= 150; x += 5) {
            for (int y = 123; y <= 128; ++y)
                EXPECT_FALSE(Orange(base.pixelColor(x, y))) << page << " " << x << "," << y;
        }
    }
}

TEST_F(WindowTest, MenuRowsHoverInTheWindowsOrange) {
    startConnected();
    click("Key4");
    for (const char* row : {"Key_MseKey", "Key_Special"}) {
        QWidget* w = find(row);
        // KeyStatusMouseEnter stands in for a real hover; the pixel 8 from the right edge at
        // mid-height is sampled for the colour.
        window->keys().KeyStatusMouseEnter(w);
        const QImage shot = w->grab().toImage();
        EXPECT_TRUE(Orange(shot.pixelColor(shot.width() - 8, shot.height() / 2))) << row;
    }
}

TEST_F(WindowTest, TheTitleIsTheLanguagesTitle) {
    start();
    EXPECT_EQ(window->windowTitle(), "Talvik Mouse");
    // Language 3's button is off in the shipped layout; its switch is the same.
    window->skin().SwitchLanguage(3);
    ASSERT_EQ(window->languageNumber(), 3);
    EXPECT_EQ(window->windowTitle(), "Gaming Mouse");
    EXPECT_EQ(window->applicationTitle(), "Gaming Mouse");
}

// The overlays go up and down around every settings click: as they draw
// nothing, the page under them must not be repainted for it.
TEST_F(WindowTest, ShowingAndHidingTheOverlaysRepaintsNothing) {
    start();
    QWidget* base = find("Img_Base_1");
    ASSERT_NE(base, nullptr);
    // Counts paint events on the page background without consuming them; returning false lets
    // every event reach the widget.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    // Paints still pending from start() are flushed before the filter goes in, so only paints
    // caused by the overlay toggles are counted.
    QCoreApplication::processEvents();
    base->installEventFilter(&counter);
    window->setOverlaysVisible(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(find("Disable_All_1")->isHidden());
    window->setOverlaysVisible(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_EQ(counter.paints, 0);
    // While a change under them is still shown.
    base->update();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    base->removeEventFilter(&counter);
}

// A program that idles all day must not wake twenty times a second to
// animate a window nobody sees.
TEST_F(WindowTest, TheBusyWindowAnimatesOnlyWhileShown) {
    start();
    shell::TFormLoadingUI* busy = window->busyWindow();
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->animating());
    window->showBusy();
    EXPECT_TRUE(busy->animating());
    const int before = busy->frame();
    QElapsedTimer waited;
    waited.start();
    while (busy->frame() == before && waited.elapsed() < 10000) QTest::qWait(10);
    EXPECT_NE(busy->frame(), before);
    window->hideBusy();
    EXPECT_FALSE(busy->animating());
    const int hidden = busy->frame();
    // At twenty frames a second, 150 ms would cover three frames, so an unchanged frame shows the
    // timer has stopped.
    QTest::qWait(150);
    EXPECT_EQ(busy->frame(), hidden);
}

}  // namespace
}  // namespace wt
