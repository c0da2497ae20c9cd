#pragma once
// Texts of the active language that other parts of the window use after the
// text pass: the ids each program keeps (names, messages, captions), the font
// and the title. They are replaced by the next pass.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/shell/LanguageTable.h"

namespace shell {

// Inclusive ranges of id numbers ({100, 108} keeps Str100 .. Str108).
using KeptIdRanges = std::vector<std::pair<int, int>>;

class KeptTexts {
public:
    explicit KeptTexts(KeptIdRanges kept = {}) : kept_(std::move(kept)) {}

    // Takes the kept ids, "FontName" and "Title" from the active table.
    void keepFrom(const LanguageTables& tables);

    // Empty for an id that is not kept or absent from the table.
    std::u16string text(std::string_view id) const;
    const std::u16string& fontName() const { return fontName_; }
    const std::u16string& title() const { return title_; }

private:
    KeptIdRanges kept_;
    std::map<std::string, std::u16string, std::less<>> texts_;
    std::u16string fontName_;
    std::u16string title_;
};

}  // namespace shell
