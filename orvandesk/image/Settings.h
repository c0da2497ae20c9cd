#pragma once
// One declaration per setting the pages change: where it lies in the image,
// how its bytes encode the value, and how a change reaches the mouse. The
// user pages, the engineering page and the command line all write through
// these, so a setting is written the same way wherever it is changed.

#include <cstddef>
#include <cstdint>
#include <span>

#include "orvandesk/image/ImageLayout.h"

namespace orvan {

enum class Encoding {
    Number,      // one number 0..255
    Be16,        // a big-endian 16-bit number
    NibblePair,  // two 4-bit values, low nibble first
    Bits,        // a bit field of a byte, the others kept
    Rgb,         // three bytes red, green, blue
    Code,        // a 4-byte function code
};

enum class WriteKind {
    Live,           // the changed bytes go to the working copy at once
    LiveRestart,    // as Live, then the mouse restarts to take it (report rate)
    Profiles,       // the three key tables with the profiles pattern
    VendorSection,  // the whole vendor section
};

struct Setting {
    const char* name;
    std::size_t offset;
    std::size_t length;
    Encoding encoding;
    WriteKind write;
    // For Bits: the field's highest and lowest bit.
    int highBit = 7;
    int lowBit = 0;
};

namespace setting {
constexpr Setting KeySet{"key-set", field::ProfileSelect, 1, Encoding::NibblePair, WriteKind::Live};
constexpr Setting ButtonEffect{"button-effect", field::ButtonFlash, 1, Encoding::Number,
                               WriteKind::Live};
// The mode-switch parameters the key-set switch resets.
constexpr Setting SwitchParam1{"switch-param-1", field::SwitchParams, 1, Encoding::Number,
                               WriteKind::Live};
constexpr Setting SwitchParam2{"switch-param-2", field::SwitchParams + 1, 1, Encoding::Number,
                               WriteKind::Live};
constexpr Setting SwitchParam3{"switch-param-3", field::SwitchParams + 2, 1, Encoding::Number,
                               WriteKind::Live};
constexpr Setting DpiSteps{"dpi-steps", field::CpiSteps, 1, Encoding::Number, WriteKind::Live};
constexpr Setting CurrentDpi{"current-dpi", field::CurrentCpi, 1, Encoding::Number,
                             WriteKind::Live};
constexpr Setting ReportRate{
    "report-rate", field::Option0, 1, Encoding::Bits, WriteKind::LiveRestart, 5, 4};
constexpr Setting LedMode{"led-mode", field::LedMode, 1, Encoding::Bits, WriteKind::Live, 3, 0};
constexpr Setting BreathStepTime{"breath-step-time", field::BreathStepTime, 1, Encoding::Number,
                                 WriteKind::Live};
constexpr Setting BreathLower{"breath-lower", field::BreathLower, 2, Encoding::Be16,
                              WriteKind::Live};
constexpr Setting BreathUpper{"breath-upper", field::BreathUpper, 2, Encoding::Be16,
                              WriteKind::Live};
constexpr Setting BreathLowerTime{"breath-lower-time", field::BreathLowerTime, 2, Encoding::Be16,
                                  WriteKind::Live};
constexpr Setting BreathUpperTime{"breath-upper-time", field::BreathUpperTime, 2, Encoding::Be16,
                                  WriteKind::Live};
constexpr Setting Breath[4] = {BreathLower, BreathUpper, BreathLowerTime, BreathUpperTime};

// Settings of numbered entries: level 1..8, colour 1..10, slot 1..9.
constexpr Setting DpiLevelPair(int level) {
    return {"dpi-level-pair", field::CpiLevels + static_cast<std::size_t>((level - 1) / 2), 1,
            Encoding::NibblePair, WriteKind::Live};
}
constexpr Setting DpiColour(int level) {
    return {"dpi-colour", CpiColourOffset(static_cast<std::size_t>(level)), 3, Encoding::Rgb,
            WriteKind::Live};
}
constexpr Setting Colour(int k) {
    return {"colour", ColourOffset(static_cast<std::size_t>(k)), 3, Encoding::Rgb, WriteKind::Live};
}
constexpr Setting ComboSlot(int slot) {
    return {"combo-slot", ComboKeyOffset(static_cast<std::size_t>(slot)), 4, Encoding::Code,
            WriteKind::Live};
}
constexpr Setting KeyEntry(int keySet, int button) {
    return {"key",
            KeyEntryOffset(static_cast<std::size_t>(keySet), static_cast<std::size_t>(button)), 4,
            Encoding::Code, WriteKind::Profiles};
}

// The engineering page's raw fields; below 192 each offset is its own register.
constexpr Setting OptionByte(std::size_t offset) {
    return {"option", offset, 1, Encoding::Number, WriteKind::Live};
}
constexpr Setting SensorRegister(std::size_t offset) {
    return {"sensor-register", offset, 1, Encoding::Number, WriteKind::Live};
}
constexpr Setting UsbVendorId{"usb-vendor-id", field::UsbVendorId, 2, Encoding::Be16,
                              WriteKind::Live};
constexpr Setting UsbProductId{"usb-product-id", field::UsbProductId, 2, Encoding::Be16,
                               WriteKind::Live};
constexpr Setting UsbStringPiece(std::size_t offset, std::size_t length) {
    return {"usb-string", offset, length, Encoding::Number, WriteKind::Live};
}

// The plain settings, for lists and checks.
constexpr Setting kAll[] = {KeySet,          ButtonEffect,   SwitchParam1, SwitchParam2,
                            SwitchParam3,    DpiSteps,       CurrentDpi,   ReportRate,
                            LedMode,         BreathStepTime, BreathLower,  BreathUpper,
                            BreathLowerTime, BreathUpperTime};
}  // namespace setting

// The working copy a live write reaches.
constexpr std::size_t kLiveWritable = region::User.end();

}  // namespace orvan
