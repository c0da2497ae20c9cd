#pragma once
// What the Pellis sequences ask of the main window. The window implements it
// with its timer, overlays, labels and pages; tests implement it with a
// recorder.

namespace pellis {

enum class MemoryKind { None, Eeprom, Flash };

class PellisHost {
public:
    virtual ~PellisHost() = default;

    virtual void stopDetectionTimer() = 0;
    virtual void startDetectionTimer() = 0;
    // Lets the window handle pending input and painting during waits.
    virtual void processPendingEvents() = 0;
    virtual void closeMenus() = 0;
    // The blocking overlay over the pages.
    virtual void blockPages() = 0;
    virtual void unblockPages() = 0;
    virtual void showBusy() = 0;
    virtual void hideBusy() = 0;

    // The four status labels go away when a read starts.
    virtual void hideStatusLabels() = 0;
    // No mouse: "No Device Found" and the check-the-port label, menus closed,
    // text rolling stopped, the no-device view, the macro lists emptied.
    virtual void showNoDevice() = 0;
    // The mouse is of the other layout variant: the type-error label and the
    // no-device view.
    virtual void showTypeError() = 0;
    // The mouse holds other manufacturer or product ids: the id-error label
    // and the no-device view.
    virtual void showIdError() = 0;

    // The parameters are in the image: put them on the window with the
    // pointer settings and the window state of the kind.
    virtual void showParameters(MemoryKind kind) = 0;
    // The macro names of the image into the macro list.
    virtual void refreshMacroNames() = 0;
    // The window's controls into the image (parameter sections, key texts,
    // fire modes and, in the Flash kind, the macro names).
    virtual void takeWindowValues() = 0;
    // The pointer settings the window holds, to the desktop.
    virtual void applyPointerSettings() = 0;
};

}  // namespace pellis
