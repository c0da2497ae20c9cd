#pragma once
// What pellisdesk's main window is given besides its session: the desktop
// pointer settings of the performance page (none: its sliders show nothing
// and nothing is applied).

#include <memory>

#include "common/platform/pointer/PointerSettings.h"

namespace pellisdesk {

struct WindowEnvironment {
    std::shared_ptr<platform::PointerSettings> pointer;
};

}  // namespace pellisdesk
