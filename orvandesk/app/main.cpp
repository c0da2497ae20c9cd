// orvandesk entry: one instance per user, the main window and the busy
// window, then the event loop. With --simulate a simulated Orvan mouse is
// attached (its memory kept between runs) and a small control window for it
// opens beside the main window.

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/platform/hidraw/HidrawHotplug.h"
#include "common/platform/hidraw/HidrawSystem.h"
#include "common/platform/pointer/DesktopPointer.h"
#include "common/shell/probe/DesktopProbe.h"
#include "common/shell/simulate/Simulate.h"
#include "common/shell/window/SingleInstance.h"
#include "orvandesk/app/DeviceEnvironment.h"
#include "orvandesk/app/SimulatorPanel.h"
#include "orvandesk/exchange/Connection.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/MainWindow.h"

namespace {

// Ends a test run once the first read from the mouse is on the window.
class QuitWhenConnected : public orvan::SessionObserver {
public:
    explicit QuitWhenConnected(std::function<void()> finish) : finish_(std::move(finish)) {}
    void imageDistributed(orvan::ImageEvent event, bool) override {
        if (event != orvan::ImageEvent::ReadFromMouse || done_) return;
        done_ = true;
        // After the read's sequence has put the pages right.
        QTimer::singleShot(0, finish_);
    }

private:
    std::function<void()> finish_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("orvandesk"));
    QCoreApplication::setApplicationName(QStringLiteral("orvandesk"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvandesk.orvandesk"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const shell::RunOptions options =
        shell::AddRunOptions(parser, QStringLiteral("a simulated Orvan mouse"));
    const QCommandLineOption engineering(
        QStringLiteral("engineering"),
        QStringLiteral("Show the Engineer button, which opens the factory engineering page."));
    const QCommandLineOption gunDisplay(
        QStringLiteral("gun-display"),
        QStringLiteral("Offer the gun functions (\"Fire Macro\", gun presets) in key set 2, "
                       "which the shipped option table leaves off."));
    parser.addOptions({engineering, gunDisplay});
    parser.process(app);

    shell::SingleInstance instance(QString::fromLatin1(orvandesk::kMainWindowCaption));
    // A desktop logging out (SIGTERM) or Ctrl+C ends like a closed window,
    // from the moment the socket exists.
    shell::QuitOnTerminationSignals();
    if (instance.activateRunning()) return 0;
    instance.listen();

    orvandesk::DeviceEnvironment devices =
        orvandesk::MakeDeviceEnvironment(parser.isSet(options.simulate));
    devices.hid = shell::WatchHidForDesktopProbe(devices.hid);

    // The detection timer keeps in step with a scaled clock.
    orvan::OrvanSession session(devices.hid, *devices.clock,
                                static_cast<int>(orvan::Connection::kTickMs / devices.timeScale));
    orvandesk::WindowEnvironment environment;
    environment.pointer = platform::MakeDesktopPointerSettings();
    environment.engineering = parser.isSet(engineering);
    environment.gunDisplay = parser.isSet(gunDisplay);
    orvandesk::TForm1 window(session, environment);
    if (!window.FormCreate()) return 1;
    window.createBusyWindow();
    QObject::connect(&instance, &shell::SingleInstance::activationRequested, &window,
                     &orvandesk::TForm1::activateFromSecondStart);
    window.show();
    shell::AttachDesktopProbe(window);
#if defined(__GLIBC__)
    // A program that idles all day: what start-up built and dropped again
    // (decoding, the passes) goes back to the system once the window is up.
    QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
    // The simulator's window alone does not keep the program running.
    session.startDetection();

    // Real hardware: a mouse plugged in is looked for at once, not on the next
    // beat of the detection timer.
    platform::HidHotplugPtr hotplug;
    std::unique_ptr<QSocketNotifier> hotplugNotifier;
    if (!parser.isSet(options.simulate)) hotplug = platform::makeHidrawHotplug();
    if (hotplug) {
        hotplugNotifier =
            std::make_unique<QSocketNotifier>(hotplug->waitHandle(), QSocketNotifier::Read);
        QObject::connect(hotplugNotifier.get(), &QSocketNotifier::activated, &session, [&] {
            // Only between sequences: the detection timer is stopped while one runs.
            if (hotplug->drain() && session.DevTimer().isActive()) session.DevTimerTimer();
        });
    }

    std::unique_ptr<orvandesk::SimulatorPanel> panel;
    if (devices.store) {
        panel = std::make_unique<orvandesk::SimulatorPanel>(*devices.store);
        panel->showBeside(window);
    }
    // Closing the main window ends the program, the simulator's window too.
    QObject::connect(&window, &shell::SkinnedWindow::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // Test and documentation runs: save the picture asked for, then quit.
    const auto finish = shell::FinishTestRun(window, parser.value(options.screenshot));
    shell::ScheduleQuitAfter(window, parser, options, finish);
    QuitWhenConnected quitter(finish);
    if (parser.isSet(options.quitWhenConnected)) session.addObserver(&quitter);
    const int rc = app.exec();
    session.removeObserver(&quitter);
    panel.reset();
    return rc;
}
