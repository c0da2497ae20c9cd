#pragma once
// pellisdesk's key menus as data: the full menu of buttons 4 to 12 and the
// short list of buttons 1 to 3 that swaps the three main buttons.

#include "common/shell/window/MenuTree.h"

namespace pellisdesk {

shell::MenuTree PellisKeyMenu();
// Pnl_LRM: Left Key, Right Key, Middle Key.
shell::MenuTree MainButtonMenu();

// Rows of Pnl_Special: all of them with the ':' layout variant; the '*'
// variant's panel is two rows shorter.
inline constexpr int kSpecialPanelHeightStar = 218;
inline constexpr int kSpecialPanelHeightColon = 266;
// Pnl_Main with and without the macro entry (Flash and EEPROM kind).
inline constexpr int kMainPanelHeightFlash = 146;
inline constexpr int kMainPanelHeightEeprom = 122;

}  // namespace pellisdesk
