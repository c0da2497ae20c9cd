/*
 * Converts macro names between UTF-16 strings and fixed-size byte fields that hold each code unit
 * high byte first. EncodeName goes through hex text, four digits per unit, and back into bytes
 * inside the field, while DecodeName reads unit pairs straight from the field. The UTF-8
 * converters are separate helpers that put U+FFFD in place of malformed input instead of failing.
 */
#include "common/macro/MacroName.h"

#include <algorithm>

#include "common/macro/MacroBody.h"

namespace macro {

std::string StrToUnicodeHex(std::u16string_view text) {
    std::string hex;
    hex.reserve(text.size() * 4);
    for (const char16_t unit : text) {
        // Example: u'A' is unit 0x0041, bytes 00 41, text "0041".
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(unit >> 8),
                                       static_cast<std::uint8_t>(unit & 0xFF)};
        hex += HexOfBytes(bytes);
    }
    return hex;
}

std::u16string UnicodeHexToStr(std::string_view hex) {
    const std::vector<std::uint8_t> bytes = BytesOfHex(hex);
    return DecodeName(bytes);
}

void MacroNameStrToUnicode(std::string_view hex, std::span<std::uint8_t> field) {
    const std::vector<std::uint8_t> bytes = BytesOfHex(hex);
    // Copies only as many bytes as both hold, so extra hex is dropped and a short string leaves
    // the field's tail untouched.
    std::copy_n(bytes.begin(), std::min(bytes.size(), field.size()), field.begin());
}

void EncodeName(std::u16string_view name, std::span<std::uint8_t> field) {
    // Zeroing first leaves a zero unit after the name, which ends DecodeName unless the name fills
    // the field.
    std::fill(field.begin(), field.end(), 0);
    // A 10-byte field keeps at most 5 units.
    MacroNameStrToUnicode(StrToUnicodeHex(name.substr(0, field.size() / 2)), field);
}

std::u16string DecodeName(std::span<const std::uint8_t> field) {
    std::u16string name;
    // Stops at a zero unit or the field's end; an odd final byte is skipped.
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
        const auto unit = static_cast<char16_t>(field[i] << 8 | field[i + 1]);
        if (unit == 0) break;
        name.push_back(unit);
    }
    return name;
}

std::u16string Utf16OfUtf8(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char lead = byteAt(i);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text is invalid.
        bool valid = i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const unsigned char next = byteAt(i + k);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms such as C0 80, values past U+10FFFF and surrogates are rejected. Only the
        // lead byte is skipped, so each stray continuation byte then becomes its own U+FFFD.
        if (!valid || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 minus 0x10000 is 0xF600, which gives the pair D83D, DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

std::string Utf8OfUtf16(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // Only a high surrogate followed by a low one combines; an unpaired one becomes U+FFFD, so
        // no surrogate reaches the output.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace macro
