// Saving and loading the BIN file through the window.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/shell/window/BusyWindow.h"
#include <sys/stat.h>

#include "orvandesk/image/ImageLayout.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// Drives the window's BIN save and load against a simulated, connected mouse, then checks the
// files written, the messages shown, the commands sent and what stays on screen. Each test starts
// through the WindowTest fixture and writes into its own QTemporaryDir through path(). ReadAll
// gives back an empty array when a file cannot be opened, so a missing file fails the comparison
// instead of stopping the test. Dialogs are answered through the fixture's modals object, which
// holds queued answers, records messages and questions, and has an inspect hook that sees each
// dialog before it is answered. LeftOnScreen watches the busy window's Show events to catch a file
// dialog or popup that is still visible when the long operation starts.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BinButtonsTest : public WindowTest {
protected:
    // Each fixture instance gets its own directory, which is removed with the test, so names like
    // backup.bin never clash between tests.
    QTemporaryDir dir;
    // Joins a bare name onto the temporary directory. Where a test checks that saving appends
    // .bin, the name is given without the extension.
    QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(BinButtonsTest, SaveLoadSaveGivesTheSameFile) {
    startConnected();
    window->files().saveBinTo(path("first"));
    const QByteArray first = ReadAll(path("first.bin"));
    // 2048 bytes is the whole image, so any shorter file means the save was partial.
    ASSERT_EQ(first.size(), 2048);
    const auto memory = mouse->memory();
    // The saved file must be the simulated mouse's memory byte for byte, compared over the same
    // 2048 bytes.
    EXPECT_EQ(first, QByteArray(reinterpret_cast<const char*>(memory.data()), 2048));

    // Loading writes the file to the mouse and reconnects. Afterwards the connection must be
    // usable and no load may still be marked as running.
    window->files().loadBinFrom(path("first.bin"));
    EXPECT_TRUE(window->connectionUsable()) << "connected again after the restart";
    EXPECT_FALSE(session->loading());
    window->files().saveBinTo(path("second"));
    // A second save after the round trip must equal the first, which shows the load wrote back
    // exactly what had been saved.
    EXPECT_EQ(ReadAll(path("second.bin")), first);
    EXPECT_TRUE(modals.messages.empty());
}

// Records, each time the busy window comes up, whether a file dialog or a
// popup (the dialog's name completion) is still on the screen.
class LeftOnScreen : public QObject {
public:
    std::vector<bool> seen;

protected:
    // Runs for every event of the busy window, but only Show is examined. Each Show adds one
    // entry, so seen.front() records the screen at the first appearance.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Either an active popup, or any visible top-level window that is a file dialog or a
            // Qt::Popup, counts as left on screen.
            bool left = QApplication::activePopupWidget() != nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() &&
                    (qobject_cast<QFileDialog*>(w) || w->windowType() == Qt::Popup))
                    left = true;
            }
            seen.push_back(left);
        }
        // The event is passed on unchanged, so watching does not alter how the busy window shows.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(BinButtonsTest, TheFileDialogAndItsCompletionAreGoneBeforeTheLongLoad) {
    startConnected();
    // The saved mouse.bin gives the Load dialog a valid file to pick.
    window->files().saveBinTo(path("mouse"));
    // The dialog is answered as a user would: typing shows the completion
    // list, then the file is chosen.
    modals.inspect = [this](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr) return;
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            if (QCompleter* completer = name->completer()) completer->popup()->show();
        }
        // The save dialog gets a name that does not exist yet, so no overwrite question comes up.
        // The open dialog gets the file saved above.
        dialog->selectFile(dialog->acceptMode() == QFileDialog::AcceptSave ? path("again.bin")
                                                                           : path("mouse.bin"));
        // accept is invoked through the meta-object, so the dialog closes while the completion
        // popup shown above is still up.
        QMetaObject::invokeMethod(dialog, "accept");
    };
    LeftOnScreen watcher;
    window->busyWindow()->installEventFilter(&watcher);
    for (const char* button : {"Btn_Load_1", "Btn_Save_1"}) {
        // Each button starts with an empty record. Only the first Show is judged, because the busy
        // window may show again once the dialog is gone.
        watcher.seen.clear();
        click(button);
        ASSERT_FALSE(watcher.seen.empty()) << button << ": the busy window came up";
        EXPECT_FALSE(watcher.seen.front()) << button;
    }
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(BinButtonsTest, AFileWithoutTheMarkerIsRefusedAndNothingIsWritten) {
    startConnected();
    auto bytes = ShippedImage();
    // Any marker value other than the shipped one must make the file refused before anything is
    // sent to the mouse.
    bytes[orvan::field::MemoryKindMarker] = 0xFF;
    {
        QFile f(path("bad.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // A copy of the working image taken before the load, used to prove that the refused file
    // changed nothing in the session.
    const auto before = session->image().working;
    window->files().loadBinFrom(path("bad.bin"));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "Loading .bin is error!");
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(session->image().working, before);
    EXPECT_FALSE(session->loading());
    // The Disable_All_1 overlay stays hidden, so the refused load left the pages unblocked.
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(BinButtonsTest, AfterTheReadOfASaveTheWindowShowsTheKeySetTheMouseIsIn) {
    startConnected();
    click("Btn_Switch_1");
    click("Btn_Adv_1");
    // Saving reads the mouse first. After that read, the window must still show page 2 and profile
    // index 1, the key set the mouse is in.
    window->files().saveBinTo(path("modeb"));
    EXPECT_EQ(window->pageMark(), 2);
    EXPECT_EQ(find<QComboBox>("cb_Profile")->currentIndex(), 1);
    // The next choice goes to key set 2, where the mouse is.
    hid->clearTraffic();
    // Choosing Key4 and then a middle-button assignment must land in profiles[1][3]: index 1 for
    // key set 2, index 3 for the fourth key.
    window->keys().ShowPnlMain_OnClick(find("Key4"));
    click("Key_MseKey");
    click("Key_Middle");
    EXPECT_EQ(session->keyTexts().profiles[1][3], "01040000");
}

TEST_F(BinButtonsTest, SavingAlwaysAppendsTheExtension) {
    startConnected();
    window->files().saveBinTo(path("backup"));
    EXPECT_TRUE(QFile::exists(path("backup.bin")));
    // The extension is added even when the name already ends in .bin, which gives backup.bin.bin.
    window->files().saveBinTo(path("backup.bin"));
    EXPECT_TRUE(QFile::exists(path("backup.bin.bin")));
}

TEST_F(BinButtonsTest, TheOverwriteQuestionIsAboutTheFileWritten) {
    startConnected();
    // "backup" typed: backup.bin is what would be replaced.
    for (const char* name : {"backup", "backup.bin"}) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // One queued No answers the first overwrite question. The second save finds the queue empty,
    // and its question lets the save go ahead.
    modals.answers.push_back(false);
    window->files().saveBinTo(path("backup"));
    ASSERT_EQ(modals.questions.size(), 1u);
    // The question names backup.bin, the file that would be replaced, not the name that was typed.
    EXPECT_EQ(modals.questions[0], text("Str833").arg(path("backup.bin")));
    EXPECT_EQ(ReadAll(path("backup.bin")), "old") << "No keeps the file";
    EXPECT_TRUE(sentCommands().empty()) << "and nothing is read";

    window->files().saveBinTo(path("backup"));
    EXPECT_EQ(modals.questions.size(), 2u);
    EXPECT_EQ(ReadAll(path("backup.bin")).size(), 2048);
    // The file whose name matches the typed one, without an extension, is left untouched.
    EXPECT_EQ(ReadAll(path("backup")), "old");

    window->files().saveBinTo(path("new"));
    EXPECT_EQ(modals.questions.size(), 2u) << "nothing to replace, nothing asked";
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(BinButtonsTest, FilesThatCannotBeUsedAreNamedInTheActiveLanguage) {
    startConnected();
    // mkfifo returns 0 once the named pipe exists. Without the pipe the test cannot go on.
    ASSERT_EQ(::mkfifo(path("pipe.bin").toLocal8Bit().constData(), 0600), 0);
    // A FIFO with no writer: the load says so at once instead of waiting.
    window->files().loadBinFrom(path("pipe.bin"));
    // no-folder does not exist, so the write fails.
    window->files().saveBinTo(path("no-folder/backup"));
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[0], text("Str831").arg(path("pipe.bin")));
    // The message only has to begin with Str830 filled in with the path including .bin, because
    // more text may follow.
    EXPECT_TRUE(modals.messages[1].startsWith(text("Str830").arg(path("no-folder/backup.bin"))))
        << modals.messages[1].toStdString();
    EXPECT_FALSE(session->loading());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(BinButtonsTest, WithoutAMouseTheButtonsOnlySaySo) {
    // nullopt starts the window with no mouse plugged in, so every button finds no device.
    start(std::nullopt);
    for (const char* button : {"Btn_Save_1", "Btn_Load_1", "Btn_Confirm1_1"}) {
        modals.messages.clear();
        click(button);
        ASSERT_EQ(modals.messages.size(), 1u) << button;
        EXPECT_EQ(modals.messages[0], "Finding the specified device");
    }
    EXPECT_FALSE(session->loading());
}

TEST_F(BinButtonsTest, ClosingDuringTheWholeImageWriteWaitsForItThenCloses) {
    startConnected();
    auto image = ShippedImage();
    std::fill(image.begin() + 400, image.begin() + 420, uint8_t{0x5A});  // unused area, unchecked
    QFile file(path("changed.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    file.close();

    // Close as soon as the whole-image write has begun.
    bool asked = false;
    bool closedEarly = false;
    // A zero-interval timer parented to the window fires whenever events are processed during
    // loadBinFrom, so it can act in the middle of the load.
    auto* probe = new QTimer(window.get());
    probe->setInterval(0);
    QObject::connect(probe, &QTimer::timeout, [&] {
        // Acts once, the first time the last sent command begins with the prefix that starts the
        // whole-image write. rfind at position 0 is a prefix test, and asked stops the timer's
        // later firings from closing again.
        if (!asked && !sentCommands().empty() && sentCommands().back().rfind("40 07 00 00 08 00", 0) == 0) {
            asked = true;
            // While the write runs, close() must refuse and return false.
            closedEarly = window->close();
        }
    });
    probe->start();
    window->files().loadBinFrom(path("changed.bin"));
    probe->stop();

    ASSERT_TRUE(asked);
    EXPECT_FALSE(closedEarly);
    EXPECT_EQ(mouse->memory(), image) << "written whole";
    // One more pass of the event loop lets the close that waited for the write and the restart
    // take effect.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible()) << "closed once the write and restart were over";
}

TEST_F(BinButtonsTest, ClosingWhileIdleIsImmediate) {
    startConnected();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace wt
