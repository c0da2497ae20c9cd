#pragma once
// The desktop benchmark's eyes inside a program. Off unless the environment
// variable GM_DESKTOP_PROBE holds a script; then it watches the program's main
// window and writes what it sees to standard error, one line per figure:
//
//   paint          "probe paint <ns>" once the first repaint of the window is
//                  flushed (steady clock, CLOCK_MONOTONIC on Linux, so the
//                  launcher can subtract its own exec time)
//   wait:<ms>      waits that long
//   click:<name>   a left click on the named child of the window, then
//                  "probe click <name> <handler us> <repaint us> <report us>":
//                  click to handler return, click to the last repaint it
//                  caused being flushed, and click to the first feature report
//                  sent through a watched HID system (-1 when none)
//   quit           ends the program
//
// Steps are separated by commas: "paint,wait:8000,click:Btn_Lang2_1,quit".
// Without the variable nothing is installed and nothing costs.

#include <QWidget>
#include <memory>

#include "common/platform/hid/HidSystem.h"

namespace shell {

// With the probe on, `hid` wrapped so that the probe sees when a feature
// report is sent; otherwise `hid` itself. Call it before the session is made.
std::shared_ptr<platform::HidSystem> WatchHidForDesktopProbe(
    std::shared_ptr<platform::HidSystem> hid);

// Installs the probe on `window` when GM_DESKTOP_PROBE is set; call it after
// showing the window and before the event loop starts.
void AttachDesktopProbe(QWidget& window);

}  // namespace shell
