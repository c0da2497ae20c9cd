// Pictures of the window for a person to look at: English and Russian with
// the mouse connected, the no-device view, the message dialog, the reset
// question and the update page. Saved to ORVANDESK_SCREENSHOT_DIR, or to a
// folder in the temporary directory.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include "common/keys/dialogs/CombinationKeyDialog.h"
#include "orvandesk/app/SimulatedMouseStore.h"
#include "orvandesk/app/SimulatorPanel.h"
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

}  // namespace
}  // namespace wt
