#pragma once
// orvanctl's commands on orvandesk's session: the same connection, sequences,
// settings declarations and rules as the window, without one. Each command
// connects, does its work and closes again.

#include <memory>
#include <ostream>
#include <string>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"
#include "orvandesk/cli/Arguments.h"

namespace orvanctl {

struct Environment {
    std::shared_ptr<platform::HidSystem> hid;
    platform::Clock* clock = nullptr;
};

// Runs a parsed request; returns the exit code. Results go to `out`, messages
// to `err`.
int RunRequest(const Request& request, Environment& env, std::ostream& out, std::ostream& err);

std::string HelpText();

}  // namespace orvanctl
