#pragma once
// What both programs' --simulate runs share: the time scale of test runs,
// the file in which a simulated mouse keeps its memory between runs, and the
// pieces of the "Simulated mouse" window that sits beside the main window.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"
#include "common/platform/hid/SimulatedHidSystem.h"

class QCheckBox;
class QCommandLineParser;
class QLayout;
class QWidget;

namespace shell {

// `variable` (ORVANDESK_TIME_SCALE, PELLISDESK_TIME_SCALE), for test runs
// with --simulate only: every wait and the detection timer run that many
// times faster. Unset, empty or not above 1 means real time.
double TimeScaleFromEnvironment(const char* variable);

// The clock and HID system a program runs its session on: with --simulate a
// simulated bus on a clock scaled by `timeScaleVariable`, otherwise hidraw
// on real time; `traceVariable` names the environment variable that traces
// the reports.
struct DeviceBase {
    double timeScale = 1.0;
    std::unique_ptr<platform::Clock> clock;
    std::shared_ptr<platform::SimulatedHidSystem> simulated;  // with --simulate only
    std::shared_ptr<platform::HidSystem> hid;
};
DeviceBase MakeDeviceBase(bool simulate, const char* timeScaleVariable);
// Wraps the system in the report trace when `traceVariable` is set.
std::shared_ptr<platform::HidSystem> TracedHid(std::shared_ptr<platform::HidSystem> hid,
                                               const char* traceVariable);

// The command-line options of both programs: --simulate and the options of
// test and documentation runs (--screenshot, --quit-after,
// --quit-when-connected).
struct RunOptions {
    QString simulate = QStringLiteral("simulate");
    QString screenshot = QStringLiteral("screenshot");
    QString quitAfter = QStringLiteral("quit-after");
    QString quitWhenConnected = QStringLiteral("quit-when-connected");
};
// `mouse` names the simulated mouse in the help ("a simulated Orvan mouse").
RunOptions AddRunOptions(QCommandLineParser& parser, const QString& mouse);
// What a test run does at its end: the picture asked for is saved (its path
// printed) and the window closed, which ends the program.
std::function<void()> FinishTestRun(QWidget& window, const QString& screenshotPath);
// --quit-after: `finish` after that many milliseconds.
void ScheduleQuitAfter(QWidget& window, const QCommandLineParser& parser, const RunOptions& options,
                       const std::function<void()>& finish);

// `name` in the user's data folder.
QString SimulatedMouseFile(const char* name);
// The stored memory when the file holds exactly `size` bytes; a file of
// another size is not ours.
std::optional<std::vector<uint8_t>> ReadStoredMemory(const QString& file, std::size_t size);
// Whole or not at all (temp file and rename); the folder is made first.
bool WriteStoredMemory(const QString& file, const std::vector<uint8_t>& memory);

// A switch of the simulator window, named for tests.
QCheckBox* SimulatorSwitch(QLayout* layout, const QString& name, const QString& text);
// The label that says where the memory is kept.
void AddMemoryFileLabel(QLayout* layout, const QString& file);
// Places the simulator window right of the main window, or left of it when
// the screen has no room there.
void ShowBeside(QWidget& panel, const QWidget& mainWindow);

}  // namespace shell
