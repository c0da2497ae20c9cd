#pragma once
// The dialogs receive Qt key events while the key tables speak Windows
// virtual keys, which name physical keys. On Windows the event carries the
// virtual key itself; on X11 and Wayland it comes from the event's keycode
// through the physical key table. Only events without either are worked out
// from the Qt key and the keypad flag, as a US keyboard gives it, so a
// shifted symbol still names its key ("!" is "1").

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace keys {

// 0 for a key that no virtual key stands for (the key tables name it "None").
std::uint16_t VirtualKeyOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The event's own virtual key where the platform gives one, else the key of
// its keycode, else VirtualKeyOfQtKey of its key and modifiers.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

// A key known by its evdev code (0: none) or else by its Qt key, with Shift,
// Ctrl and Alt in their generic form, as recording stores them.
std::uint16_t GenericVirtualKeyOf(int evdevCode, int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace keys
