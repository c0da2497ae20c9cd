#pragma once
// What orvandesk reads from its resources at start-up and orvanctl needs
// too: the three default images (the first tells which mouse to look for),
// the option table's second id pair and Left Key rule, and the language
// tables whose first language names the functions.

#include <string>
#include <string_view>

#include "common/shell/LanguageTable.h"
#include "common/shell/OrgTable.h"
#include "orvandesk/image/ImageBuffers.h"

namespace orvanctl {

struct ProgramData {
    orvan::DefaultImages defaults{};
    shell::OrgOptions org;
    shell::LanguageTables languages;

    // Text of id (e.g. "Str108") in language 1, as UTF-8.
    std::string text(std::string_view id) const;
};

// Needs the program's resources linked in; a missing one leaves 0xFF bytes
// or empty texts, as the window would show them.
ProgramData LoadProgramData();

std::string Utf8(const std::u16string& text);

}  // namespace orvanctl
