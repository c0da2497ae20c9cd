#pragma once
// What the main window is given besides its session: the desktop pointer
// settings the advanced page edits (none: not shown).

#include <memory>

#include "common/platform/pointer/PointerSettings.h"

namespace orvandesk {

struct WindowEnvironment {
    std::shared_ptr<platform::PointerSettings> pointer;
    // Shows the Engineer page button, which the shipped layout hides.
    bool engineering = false;
    // Gun functions in key set 2 as if the option table enabled them.
    bool gunDisplay = false;
};

}  // namespace orvandesk
