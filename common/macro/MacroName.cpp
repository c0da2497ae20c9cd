#include "common/macro/MacroName.h"

namespace macro {

std::string StrToUnicodeHex(std::u16string_view) {
    return {};
}
std::u16string UnicodeHexToStr(std::string_view) {
    return {};
}
void MacroNameStrToUnicode(std::string_view, std::span<std::uint8_t>) {}
void EncodeName(std::u16string_view, std::span<std::uint8_t>) {}
std::u16string DecodeName(std::span<const std::uint8_t>) {
    return {};
}
std::u16string Utf16OfUtf8(std::string_view) {
    return {};
}
std::string Utf8OfUtf16(std::u16string_view) {
    return {};
}

}  // namespace macro
