// Pictures of the window for a person to look at: English and Russian with
// the mouse connected, the no-device view, the message dialog, the reset
// question and the update page. Saved to ORVANDESK_SCREENSHOT_DIR, or to a
// folder in the temporary directory.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include "common/keys/dialogs/CombinationKeyDialog.h"
#include "common/shell/DataFolder.h"
#include "orvandesk/app/SimulatedMouseStore.h"
#include "orvandesk/app/SimulatorPanel.h"
#include "orvandesk/window/MacroPage.h"
#include "orvandesk/window/UpdatePage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

QString ShotPath(const char* name) {
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(QString::fromLatin1(name));
}

// The window with a dialog open over it, as a person sees it: the dialog's
// form colour is see-through where its shape leaves it out.
QPixmap WithDialog(QWidget& window, QWidget& dialog) {
    QPixmap shot = window.grab();
    const QPoint at = dialog.frameGeometry().topLeft() - window.frameGeometry().topLeft();
    QPainter painter(&shot);
    if (!dialog.mask().isEmpty()) painter.setClipRegion(dialog.mask().translated(at));
    painter.drawPixmap(at, dialog.grab());
    return shot;
}

TEST_F(WindowTest, Screenshots) {
    start();
    tick();
    ASSERT_TRUE(window->connectionUsable());
    const QPixmap english = window->grab();
    EXPECT_EQ(english.size(), QSize(1030, 662));
    EXPECT_TRUE(english.save(ShotPath("main-window-en.png")));
    click("Btn_Switch_1");
    click("Key4");
    for (const char* row : {"Key_Special", "Key_CPIKey"})
        window->keys().KeyStatusMouseEnter(find(row));
    EXPECT_TRUE(window->grab().save(ShotPath("key-menu.png")));
    window->HideAllMenu();

    // The combination-key dialog over the page, Ctrl ticked and C pressed.
    click("Key4");
    QTest::mouseClick(find("Key_Assembly"), Qt::LeftButton);
    if (auto* dialog = window->findChild<keys::TForm2*>()) {
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("CB_Ctrl")), Qt::LeftButton);
        QTest::keyClick(dialog->findChild<QWidget*>(QStringLiteral("Edt_Assembly")), Qt::Key_C);
        EXPECT_TRUE(WithDialog(*window, *dialog).save(ShotPath("combination-key-dialog.png")));
        dialog->reject();
    } else {
        ADD_FAILURE() << "the combination-key dialog did not open";
    }
    EXPECT_TRUE(window->grab().save(ShotPath("connected.png")));

    // Unplugged: the defaults under the blocking overlays, and the message.
    modals.inspect = [this](QWidget* dialog) {
        EXPECT_TRUE(WithDialog(*window, *dialog).save(ShotPath("message-dialog.png")));
    };
    hid->unplug(mouse.get());
    tick();
    modals.inspect = nullptr;
    ASSERT_EQ(modals.messages.size(), 1u);
    hid->plug(mouse);
    tick();
    ASSERT_TRUE(window->connectionUsable());

    click("Btn_Lang2_1");
    EXPECT_EQ(window->languageNumber(), 2);
    EXPECT_EQ(find<QLabel>("Btn_Main_1")->text(), "Режим A");
    EXPECT_TRUE(window->grab().save(ShotPath("main-window-ru.png")));

    platform::SimulatedHidSystem panelHid(clock);
    QTemporaryDir dir;
    orvandesk::SimulatedMouseStore store(panelHid, dir.filePath("mouse.bin"));
    orvandesk::SimulatorPanel panel(store);
    panel.showBeside(*window);
    EXPECT_TRUE(panel.grab().save(ShotPath("simulated-mouse.png")));
}

// The update page with a patch file loaded, and the message once the mouse
// is back after the update.
TEST_F(WindowTest, UpdatePageScreenshots) {
    start();
    tick();
    ASSERT_TRUE(window->connectionUsable());
    window->Btn_Update_0Click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patch.bin"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(528, '\0'));
    }
    window->updatePage().loadPatchFrom(path);
    EXPECT_TRUE(window->grab().save(ShotPath("update-page.png")));
    modals.inspect = [this](QWidget* dialog) {
        EXPECT_TRUE(WithDialog(*window, *dialog).save(ShotPath("update-finished.png")));
    };
    click("Btn_Program");
    ASSERT_EQ(modals.messages.size(), 1u);
}

// Before the mouse is found, when it is lost, and before a reset, in English
// and Russian.
TEST_F(WindowTest, NoDeviceMessageAndQuestionScreenshots) {
    start(std::nullopt);
    ASSERT_TRUE(window->noDeviceView());
    EXPECT_TRUE(window->grab().save(ShotPath("no-device.png")));
    click("Btn_Lang2_1");
    ASSERT_EQ(window->languageNumber(), 2);
    EXPECT_TRUE(window->grab().save(ShotPath("no-device-ru.png")));

    // Found, then lost again: the message in Russian.
    plugMouse(ShippedImage());
    tick();
    ASSERT_TRUE(window->connectionUsable());
    modals.inspect = [this](QWidget* dialog) {
        EXPECT_TRUE(WithDialog(*window, *dialog).save(ShotPath("message-dialog-ru.png")));
    };
    hid->unplug(mouse.get());
    tick();
    ASSERT_EQ(modals.messages.size(), 1u);
    hid->plug(mouse);
    tick();
    ASSERT_TRUE(window->connectionUsable());

    // The reset question, answered No, in both languages.
    modals.inspect = [this](QWidget* dialog) {
        const char* name =
            window->languageNumber() == 2 ? "reset-question-ru.png" : "reset-question.png";
        EXPECT_TRUE(WithDialog(*window, *dialog).save(ShotPath(name)));
    };
    modals.answers = {false, false};
    click("Btn_Confirm1_1");
    click("Btn_Lang1_1");
    ASSERT_EQ(window->languageNumber(), 1);
    click("Btn_Confirm1_1");
    EXPECT_EQ(modals.questions.size(), 2u);
}

// A library of a few macros in a data folder of its own: "Burst" is shown
// open, then with the insert panel for a pointer move.
TEST_F(WindowTest, MacroPageScreenshots) {
    QTemporaryDir data;
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    {
        const auto record = [](const QString& name, std::initializer_list<int> body) {
            QByteArray r(272, '\0');
            for (int i = 0; i < name.size(); ++i) r[2 * i + 1] = name[i].toLatin1();
            int at = 16;
            for (int b : body) r[at++] = static_cast<char>(b);
            return r;
        };
        QByteArray library;
        library +=
            record(QStringLiteral("Reload"), {0x82, 0x15, 0xFE, 0x00, 0x28, 0x02, 0x15, 0x00});
        library +=
            record(QStringLiteral("Burst"),
                   {0xFD, 0x03, 0xA1, 0xFE, 0x00, 0x3C, 0x21, 0xFE, 0x00, 0x50, 0x04, 0x00, 0x05,
                    0xFC, 0x81, 0x02, 0x82, 0x2C, 0xFE, 0x00, 0x64, 0x02, 0x2C, 0x01, 0x02, 0x00});
        library += record(QStringLiteral("Chat GG"),
                          {0x82, 0x28, 0x02, 0x28, 0x82, 0x0A, 0x02, 0x0A, 0x00});
        library.append(QByteArray(27200 - library.size(), '\0'));
        const QString folder = QString::fromStdString(shell::UserDataFolder().string());
        QDir().mkpath(folder);
        QFile f(QDir(folder).filePath(QStringLiteral("Orvan-Macro.bin")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(library);
    }
    start();
    tick();
    ASSERT_TRUE(window->connectionUsable());
    window->Btn_Macro_0Click();
    auto* names = window->control<QListWidget>(QStringLiteral("LB_PCMacroName"));
    auto* events = window->control<QListWidget>(QStringLiteral("LB_macro"));
    ASSERT_EQ(names->count(), 3);
    names->setCurrentRow(1);
    window->macroPage().LB_PCMacroNameClick();
    events->setCurrentRow(4);
    EXPECT_TRUE(window->grab().save(ShotPath("macro-page.png")));

    window->macroPage().Btn_InsertClick();
    window->control<QComboBox>(QStringLiteral("CB_Insert"))->setCurrentIndex(4);
    EXPECT_TRUE(window->grab().save(ShotPath("macro-insert.png")));
    window->macroPage().Btn_CancelClick();
    qputenv("XDG_DATA_HOME", home);
}

}  // namespace
}  // namespace wt
