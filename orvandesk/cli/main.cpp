// orvanctl entry: reads the command line before anything else, so bad
// arguments never reach the mouse; then attaches the mouse (or, with
// --simulate, orvandesk's simulated mouse and its stored memory) and runs
// the command on the session.

#include <QCoreApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "orvandesk/app/DeviceEnvironment.h"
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

    orvandesk::DeviceEnvironment devices = orvandesk::MakeDeviceEnvironment(request.simulate);

    orvanctl::Environment env{devices.hid, devices.clock.get()};
    const int code = orvanctl::RunRequest(request, env, std::cout, std::cerr);
    if (devices.store && !devices.store->save()) {
        std::cerr << "orvanctl: cannot store the simulated mouse's memory in "
                  << devices.store->file().toStdString() << "\n";
        return code == orvanctl::kExitOk ? orvanctl::kExitFile : code;
    }
    return code;
}
