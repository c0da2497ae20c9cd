/*
 * Builds the real main window on the shared rig's simulated bus and virtual clock, and reads back
 * what it sent. start() plugs a mouse, creates the session and window and runs the window's
 * creation sequence. startConnected() adds one detection tick and clears the traffic log, so
 * sentCommands() and liveWrites() see only feature reports sent later, with the "set " prefix cut
 * off.
 */
#include "tests/orvandesk/window/WindowFixture.h"

#include <QFile>

namespace wt {

std::vector<uint8_t> ShippedImage() {
    QFile file(QStringLiteral(":/res/ORVANDATA_CFG1"));
    // An unreadable resource gives an empty image rather than failing here.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

void WindowTest::TearDown() {
    // The window is destroyed first because it holds a reference to the session.
    window.reset();
    session.reset();
}

void WindowTest::start(std::optional<std::vector<uint8_t>> image) {
    // With no image, no mouse is plugged and the window starts without a device.
    if (image) plugMouse(*image);
    // Tests run the detection tick themselves.
    session = std::make_unique<orvan::OrvanSession>(seenHid ? seenHid : hid, clock, 3600 * 1000);
    orvandesk::WindowEnvironment env;
    env.pointer = pointer;
    env.engineering = engineering;
    window = std::make_unique<orvandesk::TForm1>(*session, env);
    // Runs before FormCreate so a test can change what creation uses.
    if (beforeCreate) beforeCreate(*window);
    ASSERT_TRUE(window->FormCreate());
    window->createBusyWindow();
    window->show();
}

void WindowTest::startConnected(std::vector<uint8_t> image) {
    start(std::move(image));
    // One tick finds the mouse and reads it; the traffic it made is cleared so later checks see
    // only what the test caused.
    tick();
    ASSERT_TRUE(window->connectionUsable());
    ASSERT_FALSE(window->noDeviceView());
    hid->clearTraffic();
}

void WindowTest::click(const QString& name) {
    QWidget* w = find(name);
    // A missing control already fails the test inside find(), so the click is just skipped.
    if (w != nullptr) QTest::mouseClick(w, Qt::LeftButton);
}

int WindowTest::visiblePage() {
    // Returns the first of gbPage1..gbPage7 that is not hidden.
    for (int n = 1; n <= 7; ++n) {
        if (!find("gbPage" + QString::number(n))->isHidden()) return n;
    }
    return 0;
}

std::vector<std::string> WindowTest::sentCommands() {
    std::vector<std::string> out;
    for (const std::string& line : hid->featureLog()) {
        // Keeps only "set 40" feature reports and drops the 4-character "set " prefix.
        if (line.rfind("set 40", 0) == 0) out.push_back(line.substr(4));
    }
    return out;
}

std::vector<std::string> WindowTest::liveWrites() {
    std::vector<std::string> out;
    for (const std::string& line : sentCommands()) {
        // Of those, only commands starting "40 05 00".
        if (line.rfind("40 05 00", 0) == 0) out.push_back(line);
    }
    return out;
}

}  // namespace wt
