#pragma once
// The LED settings the lighting page and the engineering page share: the
// LED type and package read from the image, which also decide the built-in
// defaults. Effects, colours and breathing values are image bytes.

#include "common/model/Notifier.h"
#include "orvandesk/lighting/LightingRules.h"

namespace orvan {

class LedSettings {
public:
    const lighting::LedTypeState& type() const { return type_; }
    // The type and package from the LedMode byte of an image shown.
    void ShowFrom(uint8_t ledMode) {
        type_.ShowFrom(ledMode);
        changed.notify();
    }
    // The mouse is gone: the type is unknown until the next image.
    void Forget() {
        type_.Forget();
        changed.notify();
    }
    void Fill(DefaultsContext& context) const { type_.Fill(context); }

    model::Notifier<> changed;

private:
    lighting::LedTypeState type_;
};

}  // namespace orvan
