// Pictures of a recording on the macro page: during it and after Stop. The
// input comes from another client of a private Xvfb, seen by the XInput2
// capture as any program's input would be.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/platform/input/InputCapture.h"
#include "common/shell/DataFolder.h"
#include "orvandesk/window/MacroPage.h"
#include "orvandesk/window/MacroRecording.h"
#include "tests/support/x11/PrivateXServer.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// Records a key chord and two mouse clicks sent by a separate client of a private Xvfb server, and
// saves two grabs of the main window: one while the recording runs and one after Stop.
// RecordingShotPath picks where the pictures go. WaitForRows polls the event list until the
// captured events have reached it. The test first seeds a one-macro library under a temporary
// XDG_DATA_HOME, so the name list has a row to select. The X11 capture is created while DISPLAY
// names the private server, and it is dropped before that server goes out of scope.
QString RecordingShotPath(const char* name) {
    // ORVANDESK_SCREENSHOT_DIR is used when it is set; otherwise the pictures go to
    // orvandesk-window-shots under the system temp folder, which is created on demand.
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(QString::fromLatin1(name));
}

void WaitForRows(QListWidget* list, int rows) {
    QElapsedTimer waited;
    waited.start();
    // The loop gives up after ten seconds even if fewer rows have come, so a lost event yields a
    // picture with fewer lines rather than a hang; processEvents delivers the queued captured
    // events meanwhile.
    while (list->count() < rows && waited.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

TEST_F(WindowTest, MacroRecordingScreenshots) {
    QTemporaryDir data;
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    {
        // Name bytes sit at odd offsets with a zero before each: for "Combo", i = 0 to 4 writes
        // offsets 1, 3, 5, 7 and 9. The rest of the 27200 bytes, 100 times the 272-byte record the
        // recording tests use, stay zero.
        QByteArray library(27200, '\0');
        const QByteArray name("Combo");
        for (int i = 0; i < name.size(); ++i) library[2 * i + 1] = name[i];
        const QString folder = QString::fromStdString(shell::UserDataFolder().string());
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath(QStringLiteral("Orvan-Macro.bin")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(library);
    }
    rig::PrivateXServer server;
    ASSERT_FALSE(server.display().empty()) << "no Xvfb (Debian package xvfb)";
    const QByteArray display = qgetenv("DISPLAY");
    // DISPLAY names the private server only while the capture is created, and is put back at once
    // so the window keeps the caller's display.
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    std::unique_ptr<platform::InputCapture> x11 = platform::MakeX11RawInputCapture();
    qputenv("DISPLAY", display);
    ASSERT_NE(x11, nullptr);

    start();
    tick();
    window->Btn_Macro_0Click();
    // The X11 source replaces the page's capture before Btn_Start is pressed, so the recording
    // started below listens to the private server.
    window->macroPage().recording().setCapture(std::move(x11));
    auto* names = window->control<QListWidget>(QStringLiteral("LB_PCMacroName"));
    auto* events = window->control<QListWidget>(QStringLiteral("LB_macro"));
    ASSERT_EQ(names->count(), 1);
    names->setCurrentRow(0);
    window->macroPage().LB_PCMacroNameClick();
    click("IB_RecDelay");
    click("Btn_Start");
    server.keys({37, 54, -54, -37});  // Ctrl+C
    WaitForRows(events, 7);
    server.buttons({1, -1, 3, -3});  // a left and a right click
    WaitForRows(events, 14);
    // The grab comes only after both batches have arrived or their waits have timed out, so it
    // shows the list as filled by the capture.
    EXPECT_TRUE(window->grab().save(RecordingShotPath("macro-recording.png")));
    click("Btn_Start");
    EXPECT_FALSE(window->macroPage().recording().recording());
    EXPECT_TRUE(window->grab().save(RecordingShotPath("macro-recorded.png")));
    // The capture is dropped while the private server still exists; the server itself is destroyed
    // when the test's scope ends.
    window->macroPage().recording().setCapture(nullptr);
    // Puts the caller's XDG_DATA_HOME back; the temporary data folder is removed when data goes
    // out of scope.
    qputenv("XDG_DATA_HOME", home);
}

}  // namespace
}  // namespace wt
