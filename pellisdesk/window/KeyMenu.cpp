/*
 * Defines two menu trees as constant tables: a cascade for buttons 4 to 12, and a three-row list
 * for buttons 1 to 3. Each MenuRow holds a row name, a row number and an action. An Item row also
 * holds an item number, and a Submenu row holds the object name of the panel or list it opens.
 * kLists ties each panel name to a number and its rows: 0 for the top panel, 1 for the panels
 * opened from it, and 2 for Pnl_ACPI and Pnl_Fire, which open from Pnl_Special. The two public
 * functions wrap these tables in MenuTree.
 */
#include "pellisdesk/window/KeyMenu.h"

namespace pellisdesk {

namespace {

using A = shell::MenuAction;
using shell::MenuList;
using shell::MenuRow;

// The macro entry is last: the EEPROM kind's shorter panel leaves it out.
constexpr MenuRow kMain[] = {
    {"Key_MseKey", 201, A::Submenu, 0, "Pnl_MseKey"},
    {"Key_Special", 202, A::Submenu, 0, "Pnl_Special"},
    {"Key_Media", 203, A::Submenu, 0, "Pnl_Media"},
    {"Key_WWW", 204, A::Submenu, 0, "Pnl_WWW"},
    {"Key_Assembly", 205, A::UserDefined},
    {"Key_Macro", 206, A::Submenu, 0, "LB_KeyMacro"},
};
constexpr MenuRow kMouse[] = {
    {"Key_Left", 210, A::Item, 900},   {"Key_Right", 211, A::Item, 901},
    {"Key_Middle", 212, A::Item, 902}, {"Key_B4", 213, A::Item, 903},
    {"Key_B5", 214, A::Item, 904},
};
// Key_Fire and Key_ACPI open panels of the third depth; the rest are items.
constexpr MenuRow kSpecial[] = {
    {"Key_FireMode", 240, A::Item, 1000},   {"Key_Fire", 208, A::Submenu, 0, "Pnl_Fire"},
    {"Key_AIM", 241, A::Item, 1001},        {"Key_ACPI", 207, A::Submenu, 0, "Pnl_ACPI"},
    {"Key_Profile", 242, A::Item, 1002},    {"Key_CPI", 243, A::Item, 1003},
    {"Key_CPIUp", 247, A::Item, 1007},      {"Key_CPIDown", 248, A::Item, 1008},
    {"Key_ReportRate", 244, A::Item, 1004}, {"Key_Default", 245, A::Item, 1005},
    {"Key_LEDMode", 246, A::Item, 1006},
};
constexpr MenuRow kPower[] = {
    {"Key_PowerDown", 220, A::Item, 1100},
    {"Key_Sleep", 221, A::Item, 1101},
    {"Key_WakeUp", 222, A::Item, 1102},
};
constexpr MenuRow kFire[] = {
    {"Key_Fire1", 230, A::Item, 1200},
    {"Key_Fire2", 231, A::Item, 1201},
    {"Key_Fire3", 232, A::Item, 1202},
    {"Key_Fire4", 233, A::Item, 1203},
};
constexpr MenuRow kMedia[] = {
    {"Key_PlayPause", 250, A::Item, 1300},     {"Key_Stop", 251, A::Item, 1301},
    {"Key_PreviousTrack", 252, A::Item, 1302}, {"Key_NextTrack", 253, A::Item, 1303},
    {"Key_VolumePlus", 254, A::Item, 1304},    {"Key_VolumeMinus", 255, A::Item, 1305},
    {"Key_Mute", 256, A::Item, 1306},
};
constexpr MenuRow kWww[] = {
    {"Key_WWWHome", 260, A::Item, 1400},      {"Key_WWWSearch", 261, A::Item, 1401},
    {"Key_WWWBack", 262, A::Item, 1402},      {"Key_WWWForward", 263, A::Item, 1403},
    {"Key_WWWStop", 264, A::Item, 1404},      {"Key_WWWRefresh", 265, A::Item, 1405},
    {"Key_WWWFavorites", 266, A::Item, 1406},
};

// Every Submenu target appears here except LB_KeyMacro, which is a list widget built with the
// window controls. KeyPage styles each panel named here.
constexpr MenuList kLists[] = {
    {"Pnl_Main", 0, kMain},   {"Pnl_MseKey", 1, kMouse}, {"Pnl_Special", 1, kSpecial},
    {"Pnl_Media", 1, kMedia}, {"Pnl_WWW", 1, kWww},      {"Pnl_ACPI", 2, kPower},
    {"Pnl_Fire", 2, kFire},
};

// These rows reuse kMouse's row numbers 210 to 212 and item numbers 900 to 902, so left, right and
// middle resolve to the same item in either menu.
constexpr MenuRow kLrm[] = {
    {"Key_LRMLeft", 210, A::Item, 900},
    {"Key_LRMRight", 211, A::Item, 901},
    {"Key_LRMMiddle", 212, A::Item, 902},
};
constexpr MenuList kLrmLists[] = {{"Pnl_LRM", 0, kLrm}};

}  // namespace

// Builds a new MenuTree on each call; KeyPage calls it once for its cascade and once to walk the
// panel names.
shell::MenuTree PellisKeyMenu() {
    return shell::MenuTree(kLists);
}

shell::MenuTree MainButtonMenu() {
    return shell::MenuTree(kLrmLists);
}

}  // namespace pellisdesk
