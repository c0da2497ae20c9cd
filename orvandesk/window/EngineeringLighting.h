#pragma once
// The engineering page's LED controls: the LED type (whose change restores
// the built-in defaults of the new type and restarts the mouse), the LED
// count of the NT type, the effect list and the effects offered (byte 42).
// The lighting page shows the same bytes; it is refreshed after each change
// and its effect choice sends the effect, so both pages agree.

#include <QObject>

#include "orvandesk/image/SectionDefaults.h"
#include "orvandesk/window/PageContext.h"

namespace orvandesk {

class LightingPage;

class EngineeringLighting : public QObject {
    Q_OBJECT
public:
    EngineeringLighting(PageContext context, LightingPage& lighting, QObject* parent = nullptr);

    // The LED part of the page refresh: nothing sent.
    void fill();
    void cb_LEDModeChange(int item);
    void cb_LEDNumChange(int item);
    void cb_BreModeChange(int item);
    // The click of cb_Mode0 .. cb_Mode5.
    void TLRefreshBreathMode();

    // Effect number of item `item` of the type's effect list, and back.
    static int EffectOfItem(orvan::LedType type, int item);
    static int ItemOfEffect(orvan::LedType type, int effect);

private:
    // TLRefreshLEDTypeMode: the controls that depend on the type.
    void showType(orvan::LedType type);
    // TLRefreshBreathParameter: the effect list from the check boxes.
    void rebuildEffectList(orvan::LedType type);
    orvan::LedType shownType() const;
    uint8_t effectByte(orvan::LedType type, int item) const;

    PageContext c_;
    LightingPage& lighting_;
    bool filling_ = false;
};

}  // namespace orvandesk
