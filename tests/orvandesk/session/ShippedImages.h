#pragma once
// The three default images the program ships (":/res/ORVANDATA_CFG1..3"), as
// the session is configured with them at start.

#include <cstdint>
#include <vector>

#include "orvandesk/session/OrvanSession.h"

namespace sessiontest {

std::vector<uint8_t> Resource(int n);
orvan::DefaultImages Defaults();

}  // namespace sessiontest
