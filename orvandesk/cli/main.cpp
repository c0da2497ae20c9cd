// orvanctl entry: reads the command line before anything else, so bad
// arguments never reach the mouse; then attaches the mouse (or, with
// --simulate, orvandesk's simulated mouse and its stored memory) and runs
// the command on the session.

#include <QCoreApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidTrace.h"
#include "common/platform/hid/SimulatedHidSystem.h"
#include "common/platform/hidraw/HidrawSystem.h"
#include "orvandesk/app/SimulatedMouseStore.h"
#include "orvandesk/app/TimeScale.h"
#include "orvandesk/cli/Arguments.h"
#include "orvandesk/cli/Commands.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The same data folder as orvandesk: --simulate shares its mouse's memory.
    QCoreApplication::setOrganizationName(QStringLiteral("orvandesk"));
    QCoreApplication::setApplicationName(QStringLiteral("orvandesk"));

    const std::vector<std::string> args(argv + 1, argv + argc);
    const orvanctl::ParseResult parsed = orvanctl::ParseArguments(args);
    if (!parsed.request) {
        std::cerr << "orvanctl: " << parsed.error << "\nTry 'orvanctl --help'.\n";
        return orvanctl::kExitUsage;
    }
    const orvanctl::Request& request = *parsed.request;
    if (request.verb == orvanctl::Verb::Help || request.verb == orvanctl::Verb::Version) {
        orvanctl::Environment none;
        return orvanctl::RunRequest(request, none, std::cout, std::cerr);
    }

    // Scaled time is for test runs only; the program's own timings are real.
    const double scale = orvandesk::TimeScaleFromEnvironment();
    std::unique_ptr<platform::Clock> clock;
    if (scale > 1.0) {
        clock = std::make_unique<platform::ScaledClock>(scale);
    } else {
        clock = std::make_unique<platform::SteadyClock>();
    }

    std::shared_ptr<platform::HidSystem> hid;
    std::shared_ptr<platform::SimulatedHidSystem> simulated;
    std::unique_ptr<orvandesk::SimulatedMouseStore> store;
    if (request.simulate) {
        simulated = std::make_shared<platform::SimulatedHidSystem>(*clock);
        store = std::make_unique<orvandesk::SimulatedMouseStore>(*simulated);
        hid = simulated;
    } else {
        hid = platform::makeHidrawSystem();
    }
    hid = platform::traceFromEnvironment(hid, "ORVANDESK_HID_TRACE");

    orvanctl::Environment env{hid, clock.get()};
    const int code = orvanctl::RunRequest(request, env, std::cout, std::cerr);
    if (store && !store->save()) {
        std::cerr << "orvanctl: cannot store the simulated mouse's memory in "
                  << store->file().toStdString() << "\n";
        return code == orvanctl::kExitOk ? orvanctl::kExitFile : code;
    }
    return code;
}
