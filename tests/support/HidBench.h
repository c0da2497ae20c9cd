#pragma once
// The base of every device test: a virtual clock and a simulated HID bus on
// it. Waits of a sequence pass on the clock, so timing is exact and costs no
// real time; the bus keeps every report that crosses in its traffic log.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/clock/Clock.h"
#include "common/platform/hid/SimulatedHidSystem.h"

namespace rig {

// Lines of a feature log ("set 40 0D ...", "get 41 ...") that start with
// `prefix`, and how many there are.
std::vector<std::string> linesStartingWith(const std::vector<std::string>& log,
                                           std::string_view prefix);
std::size_t countStartingWith(const std::vector<std::string>& log, std::string_view prefix);
// The reports sent that start with `prefix`, without the "set " of the log:
// "40 05 00 A7 ...".
std::vector<std::string> sentReports(const std::vector<std::string>& log,
                                     std::string_view prefix = {});

struct HidBench {
    platform::VirtualClock clock;
    // Shared, as the code under test keeps the system it was given.
    std::shared_ptr<platform::SimulatedHidSystem> hid =
        std::make_shared<platform::SimulatedHidSystem>(clock, platform::TrafficLog::Kept);

    // The traffic log: feature reports since the last clearTraffic().
    std::vector<std::string> log() const { return hid->featureLog(); }
    std::vector<std::string> sent(std::string_view prefix = {}) const {
        return sentReports(log(), prefix);
    }
    void clearTraffic() { hid->clearTraffic(); }
};

// A GoogleTest fixture on a rig: `class ReadTest : public rig::Fixture<rig::OrvanLink> {};`
template <class Rig>
class Fixture : public ::testing::Test, public Rig {};

}  // namespace rig
