// Recording on the macro page through the scripted input source: whole
// recording into the library file, the page's lock, the click on Stop, the
// budget's automatic stop and insert recording kept only on OK.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/platform/input/InputCapture.h"
#include "common/platform/input/WindowInputCapture.h"
#include "common/shell/Controls.h"
#include "common/shell/DataFolder.h"
#include "orvandesk/window/MacroPage.h"
#include "orvandesk/window/MacroRecording.h"
#include "tests/support/x11/PrivateXServer.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

using platform::CapturedButton;

// Drives the macro page's recording through a ScriptedInputCapture that injects timed key and
// button events. Each test then checks the page's locks, its event list and the library bytes on
// disk after Stop or OK. The fixture seeds a library whose first macro is Tap under a temporary
// XDG_DATA_HOME, connects the window, opens the macro page and hands the scripted source to the
// recording. Each test then selects the macro, picks a delay mode and toggles Btn_Start. Captured
// events reach the page by queued delivery, so settle() must run before the list is checked. Two
// tests swap in other sources: the window's own input and an X11 capture on a private Xvfb.
constexpr int kRecord = 272;
constexpr std::uint16_t kCtrl = 0x11;
constexpr std::uint16_t kC = 0x43;

QByteArray Bytes(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out.append(static_cast<char>(b));
    return out;
}

// A library file whose first macro is "Tap" (A, 50 ms, A).
QByteArray TapLibrary() {
    // One hundred records of kRecord bytes each. The name's letters sit at odd offsets 1, 3 and 5,
    // and the macro body starts at offset 16, where bodyOnDisk reads it back.
    QByteArray bytes(100 * kRecord, '\0');
    bytes[1] = 'T';
    bytes[3] = 'a';
    bytes[5] = 'p';
    bytes.replace(16, 8, Bytes({0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00}));
    return bytes;
}

class MacroRecordingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(data_.isValid());
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        const QString path = libraryPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TapLibrary());
        f.close();
        startConnected();
        window->Btn_Macro_0Click();
        // input keeps a plain pointer, while ownership moves into the recording, so the tests can
        // keep scripting events after setCapture.
        auto capture = std::make_unique<platform::ScriptedInputCapture>();
        input = capture.get();
        page().recording().setCapture(std::move(capture));
    }
    void TearDown() override {
        // The environment is put back only after the base fixture's teardown has run.
        WindowTest::TearDown();
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }

    QString libraryPath() const {
        return QString::fromStdString((shell::UserDataFolder() / "Orvan-Macro.bin").string());
    }
    QByteArray bodyOnDisk() {
        QFile f(libraryPath());
        // Reads the 256 bytes from offset 16, where TapLibrary puts the macro body; a file that
        // cannot be opened gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll().mid(16, 256) : QByteArray();
    }
    orvandesk::MacroPage& page() { return window->macroPage(); }
    orvandesk::MacroRecording& recording() { return page().recording(); }
    QListWidget* names() { return find<QListWidget>(QStringLiteral("LB_PCMacroName")); }
    QListWidget* events() { return find<QListWidget>(QStringLiteral("LB_macro")); }
    void selectMacro() {
        // The first row is clicked at its centre through the viewport, so the list's own click
        // handling loads the macro.
        QTest::mouseClick(names()->viewport(), Qt::LeftButton, {},
                          names()->visualItemRect(names()->item(0)).center());
    }
    // The queued hand-over of captured events.
    void settle() { QApplication::processEvents(); }
    // The key goes up 10 ms after it went down; settle() then runs so that both events are in the
    // list when tap returns.
    void tap(std::uint16_t vk, std::uint32_t at) {
        input->keyDown(vk, at);
        input->keyUp(vk, at + 10);
        settle();
    }

    QTemporaryDir data_;
    QByteArray savedDataHome_;
    // Borrowed from the capture the recording owns; it is valid only until setCapture replaces
    // that capture.
    platform::ScriptedInputCapture* input = nullptr;
};

TEST_F(MacroRecordingTest, WholeRecordingLocksThePageAndWritesTheLibraryOnStop) {
    click("Btn_Start");
    EXPECT_FALSE(recording().recording()) << "no macro selected: nothing happens";
    EXPECT_FALSE(input->running());

    selectMacro();
    click("IB_NoDelay");
    click("Btn_Start");
    ASSERT_TRUE(recording().recording());
    EXPECT_TRUE(input->running());
    EXPECT_FALSE(window->session().DevTimer().isActive()) << "the device timer is stopped";
    EXPECT_FALSE(find("Disable_All_4")->isHidden());
    EXPECT_FALSE(find("Gb_Delay")->isEnabled());
    EXPECT_FALSE(names()->isEnabled());
    EXPECT_FALSE(find("Btn_New")->isEnabled());
    EXPECT_EQ(page().events(), macro::EventList{"00"}) << "the header is there from the start";
    EXPECT_EQ(events()->count(), 0);
    EXPECT_EQ(shell::CaptionOf(find("Btn_Start")), text("Str401"));
    // The language is switched to 2 and back while recording, to show that the relabel keeps the
    // Stop caption on Btn_Start.
    window->Btn_LangClick(2);
    EXPECT_EQ(shell::CaptionOf(find("Btn_Start")), text("Str401")) << "Stop in the new language";
    window->Btn_LangClick(1);

    input->keyDown(kCtrl, 100);
    // A second keyDown for Ctrl with no keyUp between them stands for auto-repeat. Five injected
    // events give four rows, so the repeat adds no line.
    input->keyDown(kCtrl, 130);  // auto-repeat
    input->keyDown(kC, 150);
    input->keyUp(kC, 200);
    input->keyUp(kCtrl, 300);
    settle();
    EXPECT_EQ(events()->count(), 4);
    EXPECT_EQ(events()->currentRow(), 3) << "the last line is selected";

    // Stop writes the library and lifts each lock that Start set: device timer, overlay, delay
    // group, name list and New button.
    click("Btn_Start");
    EXPECT_FALSE(recording().recording());
    EXPECT_FALSE(input->running());
    EXPECT_EQ(shell::CaptionOf(find("Btn_Start")), text("Str400"));
    EXPECT_EQ(bodyOnDisk().left(9), Bytes({0x81, 0x01, 0x82, 0x06, 0x02, 0x06, 0x01, 0x01, 0x00}));
    EXPECT_TRUE(window->session().DevTimer().isActive());
    EXPECT_TRUE(find("Disable_All_4")->isHidden());
    EXPECT_TRUE(find("Gb_Delay")->isEnabled());
    EXPECT_TRUE(names()->isEnabled());
    EXPECT_TRUE(find("Btn_New")->isEnabled());

    // Events after the stop reach nothing.
    input->keyDown(kC, 400);
    settle();
    EXPECT_EQ(events()->count(), 4);
}

TEST_F(MacroRecordingTest, TheClickOnStopIsNotRecordedAndOtherLeftClicksAre) {
    selectMacro();
    click("IB_NoDelay");
    click("Btn_Start");
    // This first left click happens before the pointer is over Btn_Start, so it is recorded.
    input->buttonDown(CapturedButton::Left, 10);
    input->buttonUp(CapturedButton::Left, 20);
    settle();
    // The Enter event puts the pointer over Btn_Start. The press at 30 and the release after Stop
    // then belong to the Stop click and are not recorded.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(find("Btn_Start"), &enter);
    input->buttonDown(CapturedButton::Left, 30);
    settle();
    click("Btn_Start");
    input->buttonUp(CapturedButton::Left, 40);
    settle();
    EXPECT_EQ(bodyOnDisk().left(3), Bytes({0xA1, 0x21, 0x00}));
}

TEST_F(MacroRecordingTest, AFullBudgetStopsTheRecordingByItself) {
    selectMacro();
    click("IB_NoDelay");
    click("Btn_Start");
    // The bound of 130 is higher than the budget allows, so the loop normally ends because
    // recording() turns false. The bound only keeps a budget that never trips from looping for
    // ever.
    for (int i = 0; i < 130 && recording().recording(); ++i) {
        input->buttonDown(CapturedButton::Right, 0);
        input->buttonUp(CapturedButton::Right, 0);
        settle();
    }
    EXPECT_FALSE(recording().recording());
    EXPECT_FALSE(input->running());
    const QByteArray body = bodyOnDisk();
    EXPECT_EQ(body.left(244).count(static_cast<char>(0xA2)), 122);
    EXPECT_EQ(body[244], '\0');
    EXPECT_TRUE(find("Disable_All_4")->isHidden());
}

TEST_F(MacroRecordingTest, InsertRecordingIsKeptOnlyOnOk) {
    selectMacro();
    // Right-clicking the second event row and then Btn_Insert opens the insert panel on that row.
    // The same steps open it twice, for the Cancel run and for the OK run.
    const auto openPanel = [&] {
        QTest::mousePress(events()->viewport(), Qt::RightButton, {},
                          events()->visualItemRect(events()->item(1)).center());
        QTest::mouseRelease(events()->viewport(), Qt::RightButton, {},
                            events()->visualItemRect(events()->item(1)).center());
        click("Btn_Insert");
        find<QComboBox>("CB_Insert")->setCurrentIndex(2);  // keys, in front
        click("IB_InsertNoDelay");
    };
    openPanel();
    ASSERT_TRUE(page().insertPanelOpen());
    click("Btn_InsertStart");
    ASSERT_TRUE(recording().insertRecording());
    // While insert recording runs, CB_Insert, OK and Cancel are all disabled, and they come back
    // once Btn_InsertStart is pressed again.
    EXPECT_FALSE(find("CB_Insert")->isEnabled());
    EXPECT_FALSE(find("Btn_OK")->isEnabled());
    EXPECT_FALSE(find("Btn_Cancel")->isEnabled());
    tap(kC, 0);
    click("Btn_InsertStart");
    EXPECT_FALSE(recording().recording());
    EXPECT_TRUE(find("CB_Insert")->isEnabled());
    EXPECT_TRUE(find("Btn_OK")->isEnabled());
    // The two recorded C lines land after the header and the first A line, in front of the 50 ms
    // pause, so memory holds six lines against Tap's four.
    EXPECT_EQ(page().events(), (macro::EventList{"10", "1 A CODE:8204", "1 C CODE:8206",
                                                 "2 C CODE:0206", "0 50", "2 A CODE:0204"}));
    const QByteArray before = bodyOnDisk();
    EXPECT_EQ(before.left(8), Bytes({0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00}))
        << "not written before OK";

    click("Btn_Cancel");
    EXPECT_EQ(page().events().size(), 4u) << "Cancel drops the recorded lines";

    openPanel();
    click("Btn_InsertStart");
    tap(kC, 0);
    click("Btn_InsertStart");
    click("Btn_OK");
    // After OK, the file holds Tap's first two bytes, then four new bytes for the C pair, then the
    // rest of Tap.
    EXPECT_EQ(bodyOnDisk().left(12),
              Bytes({0x82, 0x04, 0x82, 0x06, 0x02, 0x06, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00}));
}

TEST_F(MacroRecordingTest, WithoutASystemWideSourceTheWindowsOwnInputIsRecordedAfterANote) {
    // This source is not system-wide. Str817 is shown on the first Start, and two runs check that
    // it is not shown again.
    page().recording().setCapture(std::make_unique<platform::WindowInputCapture>());
    selectMacro();
    click("IB_NoDelay");
    for (int run = 0; run < 2; ++run) {
        click("Btn_Start");
        ASSERT_TRUE(recording().recording());
        QTest::keyClick(window->windowHandle(), Qt::Key_C);
        settle();
        click("Btn_Start");
    }
    ASSERT_EQ(modals.messages.size(), 1u) << "said once";
    EXPECT_EQ(modals.messages[0], text("Str817"));
    EXPECT_EQ(bodyOnDisk().left(5), Bytes({0x82, 0x06, 0x02, 0x06, 0x00}));
}

TEST_F(MacroRecordingTest, UnderXTheKeysAndClicksOfAnotherClientAreRecorded) {
    rig::PrivateXServer server;
    // An empty display name means no Xvfb could be started, so the test fails with the package
    // hint.
    ASSERT_FALSE(server.display().empty()) << "no Xvfb (Debian package xvfb)";
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    std::unique_ptr<platform::InputCapture> x11 = platform::MakeX11RawInputCapture();
    qputenv("DISPLAY", display);
    ASSERT_NE(x11, nullptr);
    page().recording().setCapture(std::move(x11));

    selectMacro();
    click("IB_NoDelay");
    click("Btn_Start");
    server.keys({37, 54, -54, -37});  // Ctrl, C, C up, Ctrl up
    server.buttons({9, -9});          // forward
    QElapsedTimer waited;
    waited.start();
    // Waits up to ten seconds for six rows, four from the key events and two from the forward
    // button, polling in 50 ms slices.
    while (events()->count() < 6 && waited.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    click("Btn_Start");
    EXPECT_EQ(bodyOnDisk().left(11),
              Bytes({0x81, 0x01, 0x82, 0x06, 0x02, 0x06, 0x01, 0x01, 0xA8, 0x28, 0x00}));
    // The capture's connection goes before its server does.
    page().recording().setCapture(nullptr);
}

}  // namespace
}  // namespace wt
