#pragma once
// The key page's texts: every key entry of the three key sets as 8 upper-case
// hex digits, byte 0 first ("01010000"). The window assigns functions by
// text; the texts go back into the key tables when the block is written.

#include <array>
#include <string>

#include "pellisdesk/image/ParameterData.h"

namespace pellis {

struct KeyTexts {
    std::array<std::array<std::string, kKeysPerSet>, kKeySets> sets;

    void Clear();
    bool operator==(const KeyTexts&) const = default;
};

// Rebuilds every text from the key tables.
void FillKeyTexts(KeyTexts& texts, const ParameterData& data);
// Every text that is 8 hex digits replaces its entry; an empty or malformed
// text leaves the entry as it is.
void KeyTextsToData(const KeyTexts& texts, ParameterData& data);

// A button playing macro k (0..31): "10" "00" k "00", the macro's number in
// byte 2. The key code table has no code of its own for it.
std::string MacroKeyCode(int k);
// What a button or the key menu shows for macro k: its name, or "Macro"
// and k + 1 while it has none.
std::u16string MacroShownName(const std::u16string& stored, int k);

}  // namespace pellis
