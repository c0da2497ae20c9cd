#pragma once
// Keys by their place on the keyboard. Linux names a physical key by its
// evdev code (X11 and Wayland deliver it as keycode = evdev + 8) whatever
// layout is active; Windows virtual keys and the mouse's keyboard usages name
// physical keys too, as a US keyboard labels them. Going through this table
// keeps the stored function the same when the user types with a Russian,
// German or French layout.

#include <cstdint>

namespace keys {

constexpr int kXKeycodeOffset = 8;

// The virtual key of an evdev code, 0 for keys the key table has no row for.
// Shift, Ctrl and Alt give their left and right forms (0xA0..0xA5).
std::uint16_t VirtualKeyOfEvdev(int evdevCode);

// As VirtualKeyOfEvdev, but with Shift, Ctrl and Alt folded to the generic
// 0x10, 0x11 and 0x12, as the keyboard input of Windows reports them.
std::uint16_t GenericVirtualKeyOfEvdev(int evdevCode);

// The generic form of a side-specific modifier key; other keys unchanged.
std::uint16_t GenericVirtualKey(std::uint16_t virtualKey);

}  // namespace keys
