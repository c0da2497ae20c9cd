// The plain X11 backend: the core pointer control through Xlib. Kept apart so
// only this file sees the Xlib headers (their macros clash with Qt's).
#include <X11/Xlib.h>

#include "common/platform/pointer/DesktopPointer.h"

namespace platform {

bool ApplyToX11Display(const X11PointerControl& control) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XChangePointerControl(display, True, control.setThreshold ? True : False, control.numerator,
                          control.denominator, control.threshold);
    // XCloseDisplay flushes the request.
    XCloseDisplay(display);
    return true;
}

}  // namespace platform
