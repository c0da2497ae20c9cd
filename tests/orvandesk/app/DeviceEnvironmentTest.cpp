// The environment a real mouse is driven in: a scaled clock would cut the
// mouse's restart short, so the test-only time scale needs --simulate.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "orvandesk/app/DeviceEnvironment.h"

namespace {

TEST(DeviceEnvironmentTest, TheTimeScaleIsIgnoredWithoutTheSimulatedMouse) {
    ::setenv("ORVANDESK_TIME_SCALE", "50", 1);
    const orvandesk::DeviceEnvironment real = orvandesk::MakeDeviceEnvironment(false);
    ::unsetenv("ORVANDESK_TIME_SCALE");
    EXPECT_EQ(real.timeScale, 1.0);
    EXPECT_EQ(dynamic_cast<platform::ScaledClock*>(real.clock.get()), nullptr);
}

}  // namespace
