#pragma once
// Both programs notice plugging and unplugging by the number of HID
// interfaces. A count taken while the bus is still settling is not trusted:
// it is taken five times and accepted when at least two readings agreed with
// the one just before them.

#include <optional>

#include "common/device/DeviceLink.h"

namespace device {

// The settled interface count, or nothing when the bus is still moving.
std::optional<int> StableInterfaceCount(DeviceLink& link);

}  // namespace device
