// pellisdesk entry: one instance per user, the main window and the busy
// window, then the event loop. With --simulate a simulated Pellis mouse is
// attached (its memory kept between runs) and a small control window for it
// opens beside the main window.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>

#include <memory>

#include "common/platform/pointer/DesktopPointer.h"
#include "common/shell/probe/DesktopProbe.h"
#include "common/shell/simulate/Simulate.h"
#include "common/shell/window/SingleInstance.h"
#include "pellisdesk/app/SimulatedMouseStore.h"
#include "pellisdesk/app/SimulatorPanel.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/window/MainWindow.h"
#include "resources/pellisdesk/data/DefaultDataResource.h"

namespace {

// Ends a test run once the first read from the mouse is on the window.
class QuitWhenConnected : public pellis::SessionObserver {
public:
    explicit QuitWhenConnected(std::function<void()> finish) : finish_(std::move(finish)) {}
    void parametersShown(pellis::MemoryKind kind) override {
        if (kind == pellis::MemoryKind::None || done_) return;
        done_ = true;
        QTimer::singleShot(0, finish_);
    }

private:
    std::function<void()> finish_;
    bool done_ = false;
};

std::vector<uint8_t> DefaultData() {
    QFile file(QString::fromLatin1(pellis::kDefaultDataResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pellisdesk"));
    QCoreApplication::setApplicationName(QStringLiteral("pellisdesk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pellisdesk.pellisdesk"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const shell::RunOptions options =
        shell::AddRunOptions(parser, QStringLiteral("a simulated Pellis mouse"));
    parser.process(app);

    shell::SingleInstance instance(QString::fromLatin1(pellisdesk::kMainWindowCaption));
    shell::QuitOnTerminationSignals();
    if (instance.activateRunning()) return 0;
    instance.listen();

    shell::DeviceBase devices =
        shell::MakeDeviceBase(parser.isSet(options.simulate), "PELLISDESK_TIME_SCALE");
    std::unique_ptr<pellisdesk::SimulatedMouseStore> store;
    if (devices.simulated)
        store =
            std::make_unique<pellisdesk::SimulatedMouseStore>(*devices.simulated, DefaultData());
    const auto hid =
        shell::WatchHidForDesktopProbe(shell::TracedHid(devices.hid, "PELLISDESK_HID_TRACE"));

    pellis::PellisSession session(
        hid, *devices.clock, static_cast<int>(pellis::Connection::kTickMs / devices.timeScale));
    pellisdesk::WindowEnvironment environment;
    environment.pointer = platform::MakeDesktopPointerSettings();
    pellisdesk::TForm1 window(session, environment);
    if (!window.FormCreate()) return 1;
    window.createBusyWindow();
    QObject::connect(&instance, &shell::SingleInstance::activationRequested, &window,
                     &pellisdesk::TForm1::activateFromSecondStart);
    window.show();
    shell::AttachDesktopProbe(window);
    session.startDetection();
    // The first tick at once: a mouse already attached is found without
    // waiting a whole detection period.
    QTimer::singleShot(0, &session, &pellis::PellisSession::DevTimerTimer);

    std::unique_ptr<pellisdesk::SimulatorPanel> panel;
    if (store) {
        panel = std::make_unique<pellisdesk::SimulatorPanel>(*store);
        panel->showBeside(window);
    }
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
