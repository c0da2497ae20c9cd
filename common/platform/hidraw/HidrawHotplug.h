#pragma once
// hidraw add/remove/change events for HidHotplug: the udev monitor when udev
// runs (events come after udev has applied its rules, so a node that a rule
// opened to the user is ready when we hear of it), else inotify on the
// device folder.

#include <string>

#include "common/platform/hid/HidHotplug.h"

namespace platform {

// nullptr when neither source can be set up; the detection timer still runs.
HidHotplugPtr makeHidrawHotplug();

// Watches devDir for hidraw* nodes appearing, disappearing or changing their
// permissions. The fallback of makeHidrawHotplug(); tests point it at a
// scratch folder.
HidHotplugPtr makeInotifyHidrawHotplug(const std::string& devDir);

}  // namespace platform
