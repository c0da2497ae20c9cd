#pragma once
// pellisdesk's real main window against a simulated Pellis mouse on a
// virtual clock. Tests run the detection tick themselves, so every wait of a
// sequence passes at once; modal dialogs are answered by the watcher.

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "common/platform/pointer/PointerStore.h"
#include "common/shell/SkinLabel.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/window/MainWindow.h"
#include "sim/pellis/PellisMouse.h"
#include "tests/support/window/ModalWatcher.h"

namespace pwt {

class PellisWindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Opens the window on a mouse of `options` holding the default data.
    void startConnected(sim::PellisMouse::Options options = sim::PellisMouse::FlashOptions());
    // A second window on the same mouse, as a restart of the program.
    void restart();
    void tick() { session->DevTimerTimer(); }

    template <class T = QWidget>
    T* find(const QString& name) {
        T* w = window->control<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // A click on a skinned label (button, key label, menu row).
    void click(const QString& name);
    // Key label k's menu, then the row named.
    void choose(int key, const QString& row);
    QString caption(const QString& name);
    QString text(const char* id) { return window->languageText(id); }
    // Command reports sent since the last clear, as "40 19 00 ..." lines.
    std::vector<std::string> commands() const;
    // Key entry `key` (0..11) of key set 0 as the mouse holds it.
    std::vector<uint8_t> mouseKeyEntry(int key) const;

    platform::VirtualClock clock;
    std::shared_ptr<platform::SimulatedHidSystem> hid =
        std::make_shared<platform::SimulatedHidSystem>(clock, platform::TrafficLog::Kept);
    std::shared_ptr<sim::PellisMouse> mouse;
    std::unique_ptr<pellis::PellisSession> session;
    std::unique_ptr<pellisdesk::TForm1> window;
    rig::ModalWatcher modals;
    // The desktop pointer settings, kept in a file of the test's own.
    QTemporaryDir pointerDir;
    std::shared_ptr<platform::PointerStore> pointer = std::make_shared<platform::PointerStore>(
        std::filesystem::path(pointerDir.filePath(QStringLiteral("pointer.conf")).toStdString()));
};

}  // namespace pwt
