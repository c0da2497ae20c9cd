/*
 * Corrects the fire key fields' text. Digits reads a digits-only string, and the count and
 * interval rules clamp it to their ranges, returning the text unchanged when it is already in
 * range.
 */
#include "orvandesk/fire/FireKeyRules.h"

#include <algorithm>
#include <optional>

namespace orvan::fire {

namespace {
// Empty text or any non-digit gives nothing. The value saturates at 1,000,000 so long digit
// strings cannot overflow; for example, "99999999" reads as 1000000.
std::optional<long> Digits(const std::string& text) {
    if (text.empty()) return std::nullopt;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = std::min(v * 10 + (c - '0'), 1'000'000L);
    }
    return v;
}
}  // namespace

std::string CorrectCountTyping(const std::string& text) {
    const auto v = Digits(text);
    if (!v) return std::to_string(kMinCount);
    if (*v > kMaxCount) return std::to_string(kMaxCount);
    return text;
}

std::string CorrectCountLeaving(const std::string& text) {
    const std::string typed = CorrectCountTyping(text);
    // "1" passes the typing check but is below the minimum, so it becomes "2", as does "0".
    return Digits(typed).value_or(0) < kMinCount ? std::to_string(kMinCount) : typed;
}

std::string CorrectInterval(const std::string& text) {
    const auto v = Digits(text);
    if (!v || *v < kMinInterval) return std::to_string(kMinInterval);
    if (*v > kMaxInterval) return std::to_string(kMaxInterval);
    return text;
}

int FieldValue(const std::string& text, int fallback) {
    // Text that is not all digits gives the fallback.
    return static_cast<int>(Digits(text).value_or(fallback));
}

}  // namespace orvan::fire
