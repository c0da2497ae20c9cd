#pragma once
// Macro names: UTF-16 code units (std::u16string), stored high byte first in
// a zero-padded name field. A name field whose first code unit is zero marks
// a free slot.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace macro {

// Four upper-case hex digits per code unit, high byte first.
std::string StrToUnicodeHex(std::u16string_view text);
// Back from four digits per code unit; stops at the first zero unit.
std::u16string UnicodeHexToStr(std::string_view hex);
// Stores the digit pairs into `field` from byte 0 (the caller zeroes it
// first); never writes past the field.
void MacroNameStrToUnicode(std::string_view hex, std::span<std::uint8_t> field);

// Zeroes the field and stores the name, cut to what fits.
void EncodeName(std::u16string_view name, std::span<std::uint8_t> field);
// The name stored in the field, up to its first zero unit.
std::u16string DecodeName(std::span<const std::uint8_t> field);

// UTF-8 conversions for the command line and tests; invalid input becomes
// U+FFFD.
std::u16string Utf16OfUtf8(std::string_view text);
std::string Utf8OfUtf16(std::u16string_view text);

}  // namespace macro
