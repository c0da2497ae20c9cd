// Pictures of pellisdesk's window for a person to look at: every page in
// English and Russian with the mouse connected, the key menu, the no-device
// view and the "Simulated mouse" window.
// Saved to PELLISDESK_SCREENSHOT_DIR, or to a folder in the temporary
// directory.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "pellisdesk/app/SimulatedMouseStore.h"
#include "pellisdesk/app/SimulatorPanel.h"
#include "tests/support/pellis/PellisRig.h"

#include "pellisdesk/window/LightingPage.h"
#include "tests/pellisdesk/window/WindowFixture.h"

namespace pwt {
namespace {

QString ShotPath(const QString& name) {
    QString dir = qEnvironmentVariable("PELLISDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("pellisdesk-window-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

class Screenshots : public PellisWindowTest {};

TEST_F(Screenshots, EveryPageInBothLanguages) {
    startConnected();
    const std::pair<const char*, const char*> pages[] = {{"Btn_Main", "keys"},
                                                         {"Btn_Adv", "performance"},
                                                         {"Btn_Breath", "lighting"},
                                                         {"Btn_Macro", "macros"}};
    for (const auto& [language, suffix] : {std::pair{1, "en"}, std::pair{2, "ru"}}) {
        click(QStringLiteral("Btn_Lang%1").arg(language));
        for (const auto& [button, name] : pages) {
            click(QString::fromLatin1(button));
            EXPECT_TRUE(window->grab().save(
                ShotPath(QStringLiteral("pellisdesk-%1-%2.png").arg(name, suffix))));
        }
    }
    click(QStringLiteral("Btn_Lang1"));
    click(QStringLiteral("Btn_Main"));
    click(QStringLiteral("Key4"));
    click(QStringLiteral("Key_Special"));
    emit find<shell::SkinLabel>(QStringLiteral("Key_Special"))->entered();
    EXPECT_TRUE(window->grab().save(ShotPath(QStringLiteral("pellisdesk-key-menu-en.png"))));
    window->HideAllMenu();
    hid->unplug(mouse.get());
    tick();
    EXPECT_TRUE(window->grab().save(ShotPath(QStringLiteral("pellisdesk-no-device-en.png"))));
}

TEST_F(Screenshots, TheSimulatedMouseWindow) {
    QTemporaryDir dir;
    platform::VirtualClock panelClock;
    platform::SimulatedHidSystem system(panelClock);
    pellisdesk::SimulatedMouseStore store(system, pellis_test::DefaultData(),
                                          dir.filePath(QStringLiteral("mouse.bin")));
    pellisdesk::SimulatorPanel panel(store);
    panel.show();
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(ShotPath(QStringLiteral("pellisdesk-simulated-mouse.png"))));
}

}  // namespace
}  // namespace pwt
