/*
 * Builds what a program's --simulate and test runs need: the clock and HID system, the run
 * options, the end of a test run with an optional screenshot, a file that keeps a simulated
 * mouse's memory, and the pieces and placement of the simulator panel. MakeDeviceBase settles the
 * time scale first because both the clock and the simulated bus follow it.
 */
#include "common/shell/simulate/Simulate.h"

#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "common/platform/file/SafeFile.h"
#include "common/platform/hid/HidTrace.h"
#include "common/platform/hidraw/HidrawSystem.h"
#include "common/shell/DataFolder.h"

namespace shell {

// Values that do not parse or lie outside (1, 1000] give 1.0: "4" gives 4, while "0.5" and "2000"
// give 1.
double TimeScaleFromEnvironment(const char* variable) {
    bool ok = false;
    const double v = qEnvironmentVariable(variable).toDouble(&ok);
    return ok && v > 1.0 && v <= 1000.0 ? v : 1.0;
}

DeviceBase MakeDeviceBase(bool simulate, const char* timeScaleVariable) {
    DeviceBase e;
    // Scaled time is for test runs on the simulated mouse only: a real mouse
    // needs its real waits.
    e.timeScale = simulate ? TimeScaleFromEnvironment(timeScaleVariable) : 1.0;
    // A scale of exactly 1 uses the plain steady clock.
    if (e.timeScale > 1.0) {
        e.clock = std::make_unique<platform::ScaledClock>(e.timeScale);
    } else {
        e.clock = std::make_unique<platform::SteadyClock>();
    }
    if (simulate) {
        // hid and simulated then point at one object, so a caller holding either sees the same
        // bus.
        e.simulated = std::make_shared<platform::SimulatedHidSystem>(*e.clock);
        e.hid = e.simulated;
    } else {
        e.hid = platform::makeHidrawSystem();
    }
    return e;
}

std::shared_ptr<platform::HidSystem> TracedHid(std::shared_ptr<platform::HidSystem> hid,
                                               const char* traceVariable) {
    return platform::traceFromEnvironment(std::move(hid), traceVariable);
}

// The option names come from the returned RunOptions, so the caller queries the parser with the
// same strings; screenshot and quit-after take a value, and the others are switches.
RunOptions AddRunOptions(QCommandLineParser& parser, const QString& mouse) {
    RunOptions o;
    parser.addOptions({
        QCommandLineOption(o.simulate, QStringLiteral("Attach %1.").arg(mouse)),
        QCommandLineOption(o.screenshot,
                           QStringLiteral("Save a picture of the main window to <path> before "
                                          "quitting."),
                           QStringLiteral("path")),
        QCommandLineOption(o.quitAfter, QStringLiteral("Quit after <ms> milliseconds."),
                           QStringLiteral("ms")),
        QCommandLineOption(o.quitWhenConnected,
                           QStringLiteral("Quit as soon as the mouse is connected and its "
                                          "memory read.")),
    });
    return o;
}

std::function<void()> FinishTestRun(QWidget& window, const QString& screenshotPath) {
    // The window is captured by reference, so the returned function must not run after the window
    // is destroyed. A failed save is reported, and the window closes anyway.
    return [&window, screenshotPath] {
        if (!screenshotPath.isEmpty()) {
            if (window.grab().save(screenshotPath)) {
                std::printf("%s\n", qPrintable(screenshotPath));
            } else {
                std::fprintf(stderr, "Cannot save %s\n", qPrintable(screenshotPath));
            }
            std::fflush(stdout);
        }
        // Closing the main window alone must end the program.
        window.close();
    };
}

void ScheduleQuitAfter(QWidget& window, const QCommandLineParser& parser, const RunOptions& options,
                       const std::function<void()>& finish) {
    if (!parser.isSet(options.quitAfter)) return;
    // Negative or unparsable values fire after 0 ms; the timer is tied to the window and is
    // dropped with it.
    QTimer::singleShot(std::max(0, parser.value(options.quitAfter).toInt()), &window, finish);
}

QString SimulatedMouseFile(const char* name) {
    return QString::fromStdString((UserDataFolder() / name).string());
}

std::optional<std::vector<uint8_t>> ReadStoredMemory(const QString& file, std::size_t size) {
    QFile stored(file);
    if (!stored.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reading one byte more than size catches longer files: with 64 expected, a read of 65 bytes
    // is rejected, and so is a shorter file.
    const QByteArray bytes = stored.read(static_cast<qint64>(size) + 1);
    if (bytes.size() != static_cast<qsizetype>(size)) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool WriteStoredMemory(const QString& file, const std::vector<uint8_t>& memory) {
    // An empty result from WriteFileSafely counts as success.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return platform::WriteFileSafely(std::filesystem::path(QFile::encodeName(file).toStdString()),
                                     memory)
        .empty();
}

// The layout reparents the new checkbox to its widget.
QCheckBox* SimulatorSwitch(QLayout* layout, const QString& name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

void AddMemoryFileLabel(QLayout* layout, const QString& file) {
    auto* label = new QLabel(QStringLiteral("Memory kept in:\n%1").arg(file));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
}

// The panel is sized first so that its width is known. With the frame's right edge at 899, the
// panel goes to x 911. If that plus the panel's width passes the screen's right edge, it moves to
// the frame's left minus its width minus 12, but never left of the screen, where it may cover the
// main window.
void ShowBeside(QWidget& panel, const QWidget& mainWindow) {
    panel.adjustSize();
    const QRect main = mainWindow.frameGeometry();
    QPoint at(main.right() + 12, main.top());
    if (QScreen* screen = mainWindow.screen()) {
        const QRect s = screen->availableGeometry();
        // No room on the right: the left side, or over the main window's edge.
        if (at.x() + panel.width() > s.right())
            at.setX(std::max(s.left(), main.left() - panel.width() - 12));
    }
    panel.move(at);
    panel.show();
}

}  // namespace shell
