/*
 * Converts between the key tables' binary entries and the key page's hex texts, and builds the
 * code and the shown name of a macro button. FillKeyTexts writes two upper-case digits per byte,
 * high nibble first. KeyTextsToData parses them back, accepts either letter case, and commits an
 * entry only once all of its digits have parsed.
 */
#include "pellisdesk/image/KeyTexts.h"

#include <optional>

namespace pellis {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Gives the value of a hex digit, or nothing for any other character, so one bad digit makes the
// whole entry invalid.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

}  // namespace

void KeyTexts::Clear() {
    for (auto& set : sets)
        for (auto& text : set) text.clear();
}

void FillKeyTexts(KeyTexts& texts, const ParameterData& data) {
    for (int set = 0; set < kKeySets; ++set)
        for (int key = 0; key < kKeysPerSet; ++key) {
            std::string text;
            for (Byte b : KeyEntry(data, set, key)) {
                text.push_back(kHex[b >> 4]);
                text.push_back(kHex[b & 0x0F]);
            }
            texts.sets[set][key] = std::move(text);
        }
}

void KeyTextsToData(const KeyTexts& texts, ParameterData& data) {
    for (int set = 0; set < kKeySets; ++set)
        for (int key = 0; key < kKeysPerSet; ++key) {
            const std::string& text = texts.sets[set][key];
            if (text.size() != 2 * kKeyEntrySize) continue;
            std::array<Byte, kKeyEntrySize> entry{};
            bool valid = true;
            for (std::size_t i = 0; i < kKeyEntrySize && valid; ++i) {
                const auto high = HexDigit(text[2 * i]);
                const auto low = HexDigit(text[2 * i + 1]);
                valid = high && low;
                if (valid) entry[i] = static_cast<Byte>(*high << 4 | *low);
            }
            // Writing only after every byte has parsed means a text that is only partly valid
            // cannot leave a partly changed entry.
            if (valid) SetKeyEntry(data, set, key, entry);
        }
}

std::string MacroKeyCode(int k) {
    // Only the low byte of k is used: k = 5 gives "10000500" and k = 31 gives "10001F00".
    const auto n = static_cast<unsigned>(k) & 0xFF;
    return std::string("1000") + kHex[n >> 4] + kHex[n & 0x0F] + "00";
}

std::u16string MacroShownName(const std::u16string& stored, int k) {
    if (!stored.empty()) return stored;
    std::u16string name = u"Macro";
    for (char c : std::to_string(k + 1)) name.push_back(static_cast<char16_t>(c));
    return name;
}

}  // namespace pellis
