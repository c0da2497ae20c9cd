#pragma once
// The real main window against a simulated mouse on a virtual clock. The
// detection timer is never left to fire by itself: tests run its tick, so
// every wait of a sequence passes on the virtual clock at once. Modal
// dialogs are answered by a watcher that records what they said.

#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/hid/SimulatedHidSystem.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/FactoryGestures.h"
#include "orvandesk/window/FileButtons.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/LightingPage.h"
#include "orvandesk/window/MainWindow.h"
#include "sim/orvan/OrvanMouse.h"
#include "tests/support/orvan/OrvanRig.h"
#include "tests/support/window/ModalWatcher.h"

namespace wt {

using rig::ModalWatcher;

std::vector<uint8_t> ShippedImage();

// On the shared rig: its virtual clock, simulated bus (`hid`) and mouse.
class WindowTest : public rig::Fixture<rig::OrvanBench> {
protected:
    std::unique_ptr<orvan::OrvanSession> session;
    std::unique_ptr<orvandesk::TForm1> window;
    ModalWatcher modals;
    // The HID system the window sees, when it is not `hid` itself.
    std::shared_ptr<platform::HidSystem> seenHid;
    // The pointer settings the window edits; none by default.
    std::shared_ptr<platform::PointerSettings> pointer;
    // Start as with --engineering.
    bool engineering = false;
    // Runs on the new window before its creation sequence (replacing resources).
    std::function<void(orvandesk::TForm1&)> beforeCreate;

    void TearDown() override;

    // Opens the window; with `image` a mouse holding it is attached first.
    void start(std::optional<std::vector<uint8_t>> image = ShippedImage());
    // One detection tick, as DevTimer would run it.
    void tick() { window->session().DevTimerTimer(); }
    // The window with the mouse found and its image read.
    void startConnected(std::vector<uint8_t> image = ShippedImage());

    template <class T = QWidget>
    T* find(const QString& name) {
        T* w = window->control<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name);
    // The page container shown now (1..7), 0 for none.
    int visiblePage();
    // Feature reports the window sent, as "40 05 00 A7 ..." lines.
    std::vector<std::string> sentCommands();
    std::vector<std::string> liveWrites();
    QString text(const char* id) { return window->languageText(id); }
};

}  // namespace wt
