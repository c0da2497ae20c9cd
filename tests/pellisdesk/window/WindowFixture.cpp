/*
 * Helpers for the window tests that build a session and main window on the shared simulated HID
 * system, then drive the window by emitting signals on named skinned labels. restart() is the
 * single place that creates both objects, and startConnected() only adds a mouse first. Traffic is
 * cleared after start-up, so commands() reports only what a test itself caused.
 */
#include "tests/pellisdesk/window/WindowFixture.h"

#include <QApplication>

#include "common/shell/Controls.h"
#include "common/shell/SkinLabel.h"
#include "tests/support/pellis/PellisRig.h"

namespace pwt {

void PellisWindowTest::TearDown() {
    // The window was built on *session, so it is destroyed first.
    window.reset();
    session.reset();
}

void PellisWindowTest::startConnected(sim::PellisMouse::Options options) {
    // A mouse a test already plugged, for example with changed data, is kept.
    if (!mouse) mouse = sim::plugPellisMouse(*hid, pellis_test::DefaultData(), options);
    restart();
}

void PellisWindowTest::restart() {
    // The old window refers to the old session, so it goes before that session is replaced.
    window.reset();
    session = std::make_unique<pellis::PellisSession>(hid, clock, 3600 * 1000);
    pellisdesk::WindowEnvironment environment;
    environment.pointer = pointer;
    window = std::make_unique<pellisdesk::TForm1>(*session, environment);
    ASSERT_TRUE(window->FormCreate());
    window->createBusyWindow();
    window->show();
    tick();
    ASSERT_TRUE(window->connectionUsable());
    ASSERT_FALSE(window->noDeviceView());
    // Start-up traffic is dropped, so commands() sees only the test's own reports.
    hid->clearTraffic();
}

void PellisWindowTest::click(const QString& name) {
    auto* label = find<shell::SkinLabel>(name);
    ASSERT_NE(label, nullptr);
    emit label->clicked();
    QApplication::processEvents();
}

void PellisWindowTest::choose(int key, const QString& row) {
    click(QStringLiteral("Key%1").arg(key));
    click(row);
}

QString PellisWindowTest::caption(const QString& name) {
    QWidget* w = find(name);
    return w == nullptr ? QString() : shell::CaptionOf(w);
}

std::vector<std::string> PellisWindowTest::commands() const {
    std::vector<std::string> out;
    for (const auto& line : hid->featureLog())
        if (line.rfind("set 40", 0) == 0) out.push_back(line.substr(4));
    return out;
}

std::vector<uint8_t> PellisWindowTest::mouseKeyEntry(int key) const {
    const auto block = mouse->parameterBlock();
    // Entries are 4 bytes from offset 110, so key 3 reads bytes 122 to 125.
    const auto at = block.begin() + 110 + 4 * key;
    return {at, at + 4};
}

}  // namespace pwt
