#pragma once
// The corrections of the advanced page's fire key fields, on the text typed
// (the fields take digits only). Plain C++.

#include <string>

namespace orvan::fire {

constexpr int kMinCount = 2;  // on the advanced page; the engineering page allows 1
constexpr int kMaxCount = 15;
constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 4094;

// While typing: empty becomes "2", above 15 "15"; anything else stays.
std::string CorrectCountTyping(const std::string& text);
// On leaving the field: as while typing, and "1" (or 0) becomes "2".
std::string CorrectCountLeaving(const std::string& text);
// Empty or not positive becomes "1", above 4094 "4094".
std::string CorrectInterval(const std::string& text);
// The value of a corrected field.
int FieldValue(const std::string& text, int fallback);

}  // namespace orvan::fire
