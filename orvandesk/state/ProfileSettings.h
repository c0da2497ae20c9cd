#pragma once
// The key-set settings the key page, the lighting page and the engineering
// page share: the key-set colour choice and the button effect. The
// mode-switch choices and combo masks belong to the key assignment.

#include <algorithm>
#include <cstdint>

#include "common/model/Notifier.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/image/ImageLayout.h"

namespace orvan {

// The key-set colour list: colours 0..9, then the fixed colour, stored as 15.
inline constexpr int kFixedColourItem = 10;
inline constexpr uint8_t kFixedColourNibble = 15;
inline constexpr int kButtonEffectItems = 2;

constexpr uint8_t KeySetColourNibble(int item) {
    return item == kFixedColourItem ? kFixedColourNibble : static_cast<uint8_t>(item & 0x0F);
}

class ProfileSettings {
public:
    void LoadFromImage(const DataBuf& data) {
        const int nibble = data[field::ProfileSelect] >> 4;
        colourItem_ = nibble == kFixedColourNibble ? kFixedColourItem : std::min(nibble, 9);
        const int flash = data[field::ButtonFlash];
        effectItem_ = std::clamp(flash < 2 ? flash : flash - 4, 0, kButtonEffectItems - 1);
        changed.notify();
    }

    int colourItem() const { return colourItem_; }
    void setColourItem(int item) { colourItem_ = item; }
    int effectItem() const { return effectItem_; }
    void setEffectItem(int item) { effectItem_ = item; }

    model::Notifier<> changed;

private:
    int colourItem_ = 0;
    int effectItem_ = 0;
};

}  // namespace orvan
