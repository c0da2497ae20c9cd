#pragma once
// What the engineering page edits, as plain data: the combo boxes of the five
// option bytes with the bit pattern each item stands for, the 33 sensor
// register boxes, and the entry rules of its hex, id, code and USB string
// boxes. The page only puts these on controls and sends what they say.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvandesk/image/ImageLayout.h"

namespace orvan::engineering {

// One combo box over a bit field of an option byte.
struct OptionField {
    const char* name;     // the combo box ("cb_ICType")
    const char* caption;  // its label
    std::size_t offset;   // image byte 4..8
    int highBit;
    int lowBit;
    int itemCount;
    std::array<const char*, 4> items;
    // The field value each item stands for.
    std::array<uint8_t, 4> values;

    uint8_t mask() const {
        return static_cast<uint8_t>(((1U << (highBit - lowBit + 1)) - 1U) << lowBit);
    }
};

// The option groups in page order; every combo box of the five bytes, the
// report rate and the sensor rotation included.
std::span<const OptionField> OptionFields();
const OptionField* FindOptionField(std::string_view name);

// The option byte with only the field's bits set to the item's pattern; an
// item out of range leaves the byte as it is.
uint8_t WithOptionItem(uint8_t byte, const OptionField& field, int item);
// The item that shows the field's bits; a pattern no item names shows item 0.
int OptionItemOf(uint8_t byte, const OptionField& field);

// The captions of the five option groups, by image byte 4..8.
const char* OptionGroupCaption(std::size_t offset);

// The sensor register boxes, offsets 9..41 in order.
struct SensorRegister {
    const char* name;
    std::size_t offset;
    int maxDigits;  // hex digits the box takes
};
std::span<const SensorRegister> SensorRegisters();

// A register box's text: nothing to send while it is empty; above 0xFF it
// becomes "FF" (`corrected` holds the text the box must show then).
struct RegisterEntry {
    std::optional<uint8_t> value;
    std::optional<std::string> corrected;
};
RegisterEntry ParseRegister(std::string_view hexText);

// A vendor or product id: only exactly four hex digits give a value.
std::optional<uint16_t> ParseUsbId(std::string_view hexText);

// A manufacturer or product code (decimal, up to three digits): 256 and
// more become "255"; an empty box gives nothing.
struct CodeEntry {
    std::optional<uint8_t> value;
    std::optional<std::string> corrected;
};
CodeEntry ParseCode(std::string_view decimalText);

// The USB product string as the 16 image bytes: one byte per character,
// the rest zero; characters outside printable ASCII become '?', and text
// past 16 characters is cut.
std::array<uint8_t, field::kUsbProductStringSize> UsbStringBytes(std::string_view text);
// The string the image bytes hold, up to the first zero.
std::string UsbStringText(std::span<const uint8_t> bytes);

// The live-write pieces of the string: registers 111, 114, ... 123 with
// three bytes, then 126 with one.
struct LivePiece {
    uint8_t address;
    uint8_t length;
};
inline constexpr std::array<LivePiece, 6> kUsbStringPieces = {LivePiece{111, 3}, LivePiece{114, 3},
                                                              LivePiece{117, 3}, LivePiece{120, 3},
                                                              LivePiece{123, 3}, LivePiece{126, 1}};

// The fixed controller sequence of "Changed XData", in order.
struct XDataWrite {
    uint16_t address;
    uint8_t value;
};
inline constexpr std::array<XDataWrite, 3> kChangedXData = {
    XDataWrite{0x7241, 0x01}, XDataWrite{0x7242, 0x06}, XDataWrite{0x7243, 0x01}};

// Hex text of at most `digits` digits: nothing when empty or not hex.
std::optional<unsigned> ParseHex(std::string_view text, int digits);
// Two or four upper-case hex digits.
std::string Hex2(uint8_t value);
std::string Hex4(uint16_t value);

}  // namespace orvan::engineering
