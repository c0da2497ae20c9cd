#pragma once
// What the session asks of the program around it: the window (busy window,
// page blocking, messages, the modal refusal) or, without a window, the
// command line and the tests, which leave most of it as it is.

#include <cstdint>

#include "common/device/DeviceHost.h"

namespace orvan {

class SessionHost : public device::DeviceHost {
public:
    // Covers or uncovers the pages so that no second sequence can start.
    virtual void setPagesBlocked(bool /*blocked*/) {}
    // Closes the key menu and its lists.
    virtual void closeMenus() {}
    // A message of the active language by its text id.
    virtual void showMessageId(const char* /*id*/) {}
    // The mouse's ids did not match: a modal box that returns when closed.
    virtual void showIdsRejected() {}
    // The engineering page's buttons while its defaults are written.
    virtual void setEngineeringButtonsEnabled(bool /*enabled*/) {}
};

// What happened to the image, once per event. The window puts it on the pages.
enum class ImageEvent {
    NoDevice,       // the first default image while no mouse is connected
    ReadFromMouse,  // a read after the mouse was accepted
    Defaults,       // a default image or the built-in defaults, about to be written
    FromFile,       // a BIN file, about to be written
};

class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // DataBuf and the models hold a new image; `workingReplaced` says the
    // whole working image was replaced (the macro scripts shown are stale).
    virtual void imageDistributed(ImageEvent /*event*/, bool /*workingReplaced*/) {}
    // The mouse's macro list was unpacked anew (read, reset, file, addition,
    // deletion, import).
    virtual void deviceMacrosChanged() {}
    // The mouse's key-set button switched to key set 0..2.
    virtual void keySetChanged(int /*keySet*/) {}
    // The mouse's DPI button moved the current level to 1..8.
    virtual void dpiLevelChanged(int /*level*/) {}
    // The mouse has gone (or was never found).
    virtual void mouseLost() {}
    // The mouse cannot be served: the default image is of the Flash kind.
    virtual void identityRefused() {}
    // The manufacturer and product id bytes read during identification.
    virtual void idsRead(uint8_t /*manufacturerId*/, uint8_t /*productId*/) {}
    // The check of the patch code found in a read.
    virtual void patchCheckRead(uint16_t /*check*/) {}
    // No mouse could be opened, but one with the expected ids is present and
    // this user may not open it (true), or that is over (false).
    virtual void accessBlocked(bool /*blocked*/) {}
    // Button codes changed outside the key page (the fire keys were set):
    // labels that show them must be rebuilt.
    virtual void keyCodesChanged() {}
    // A close that had to wait for a whole-image write or a restart may go
    // ahead now.
    virtual void readyToClose() {}
};

}  // namespace orvan
