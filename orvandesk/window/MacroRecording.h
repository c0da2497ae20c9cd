#pragma once
// The macro page's recording is the shared one (common/shell/macro); the
// page gives it its pause groups and its event list.

#include "common/shell/macro/MacroRecording.h"

namespace orvandesk {

using MacroRecording = shell::MacroRecording;

}  // namespace orvandesk
