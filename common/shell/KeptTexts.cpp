/*
 * Copies chosen texts of the active language table into its own map, so later lookups need no
 * table.
 */
#include "common/shell/KeptTexts.h"

namespace shell {

namespace {

std::string IdOf(int number) {
    std::string digits = std::to_string(number);
    while (digits.size() < 3) digits.insert(digits.begin(), '0');
    return "Str" + digits;
}

}  // namespace

void KeptTexts::keepFrom(const LanguageTables& tables) {
    texts_.clear();
    for (const auto& [first, last] : kept_) {
        // Each kept id is stored, empty when the table lacks it.
        for (int n = first; n <= last; ++n) texts_[IdOf(n)] = tables.LanguageText(IdOf(n));
    }
    fontName_ = tables.LanguageText("FontName");
    title_ = tables.LanguageText("Title");
}

std::u16string KeptTexts::text(std::string_view id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? std::u16string() : it->second;
}

}  // namespace shell
