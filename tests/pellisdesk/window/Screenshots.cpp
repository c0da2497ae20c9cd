// Pictures of pellisdesk's window for a person to look at: every page in
// English and Russian with the mouse connected, a recorded macro, the
// lighting page of a mouse that lets it be set, the key menu, the no-device
// view and the "Simulated mouse" window.
// Saved to PELLISDESK_SCREENSHOT_DIR, or to a folder in the temporary
// directory.

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/platform/input/InputCapture.h"
#include "pellisdesk/image/ParameterData.h"
#include "pellisdesk/window/MacroPage.h"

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

class Screenshots : public PellisWindowTest {
protected:
    void recordAMacro();
};

// A few taps with their pauses, recorded into macro 1 and selected, so the
// event list shows its icons.
void Screenshots::recordAMacro() {
    click(QStringLiteral("Btn_Macro"));
    auto capture = std::make_unique<platform::ScriptedInputCapture>();
    platform::ScriptedInputCapture* input = capture.get();
    window->macroPage().recording().setCapture(std::move(capture));
    auto* names = find<QListWidget>(QStringLiteral("LB_MacroName"));
    names->setCurrentRow(0);
    window->macroPage().LB_MacroNameClick();
    click(QStringLiteral("Btn_Record"));
    std::uint32_t at = 1000;
    for (std::uint16_t vk : {0x47, 0x47, 0x20}) {  // G, G, space
        input->keyDown(vk, at);
        input->keyUp(vk, at + 60);
        at += 180;
        QApplication::processEvents();
    }
    click(QStringLiteral("Btn_Record"));
    window->macroPage().ApplyMacroName(QStringLiteral("Double tap"));
}

TEST_F(Screenshots, EveryPageInBothLanguages) {
    startConnected();
    recordAMacro();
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
    // Button 5 plays the recorded macro; button 6 chooses from the macros.
    click(QStringLiteral("Key5"));
    emit find<shell::SkinLabel>(QStringLiteral("Key_Macro"))->entered();
    auto* macros = find<QListWidget>(QStringLiteral("LB_KeyMacro"));
    emit macros->itemClicked(macros->item(0));
    click(QStringLiteral("Key6"));
    emit find<shell::SkinLabel>(QStringLiteral("Key_Macro"))->entered();
    EXPECT_TRUE(window->grab().save(ShotPath(QStringLiteral("pellisdesk-key-macro-en.png"))));
    window->HideAllMenu();
    hid->unplug(mouse.get());
    tick();
    EXPECT_TRUE(window->grab().save(ShotPath(QStringLiteral("pellisdesk-no-device-en.png"))));
}

TEST_F(Screenshots, TheLightingPageOfAMouseThatLetsItBeSet) {
    // The shipped data keep the lighting fixed (option byte bit 0); this
    // mouse has the bit clear, so every control of the page is in use.
    auto data = pellis_test::DefaultData();
    data[9] = static_cast<uint8_t>(data[9] & ~0x01);
    pellis::RecomputeCheck(std::span<uint8_t>(data).subspan(0, 27));
    mouse = sim::plugPellisMouse(*hid, data, sim::PellisMouse::FlashOptions());
    startConnected();
    click(QStringLiteral("Btn_Breath"));
    EXPECT_TRUE(
        window->grab().save(ShotPath(QStringLiteral("pellisdesk-lighting-settable-en.png"))));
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
