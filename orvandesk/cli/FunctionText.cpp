/*
 * Turns what a person types for a button function into a choice, trying three readings in order: a
 * code that keys::ParseFunctionCode accepts, then the name of a menu entry, then a key
 * combination. For names, ResolveFunction maps each lower-cased function name to the distinct
 * codes of the menu entries that show it. A name with one code yields that menu item, and a name
 * with several yields an error listing the codes. CombinationCode splits on '+' into modifier bits
 * and at most two key usages. Lower and Trim make every comparison blind to case and to outer
 * spaces and tabs.
 */
#include "orvandesk/cli/FunctionText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "common/keys/FunctionCode.h"
#include "common/keys/FunctionNames.h"
#include "common/keys/KeyTable.h"
#include "common/keys/MenuItems.h"

namespace orvanctl {

namespace {

// Going through unsigned char keeps std::tolower defined for bytes above 0x7F.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Only spaces and tabs are cut, so " Ctrl\t" becomes "Ctrl", and text that is all blanks becomes
// empty.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Language table 1 holds English texts only, so the names are plain ASCII.
std::string Narrow(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    // Each UTF-16 unit becomes one byte, and any unit at or above 0x80 becomes '?'.
    for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace

std::string CombinationCode(const std::string& text) {
    std::uint8_t modifiers = 0;
    std::vector<keys::Usage> usages;
    std::size_t start = 0;
    // Using <= rather than < lets a trailing '+' produce one more, empty part. For "Ctrl+", start
    // reaches 5, which equals the size, and the empty part rejects the text.
    while (start <= text.size()) {
        const std::size_t plus = text.find('+', start);
        const std::string part = Lower(Trim(std::string_view(text).substr(
            start, plus == std::string::npos ? std::string::npos : plus - start)));
        // A leading '+', a doubled "++" and an empty text all reject the whole combination.
        if (part.empty()) return {};
        if (part == "ctrl") {
            modifiers |= keys::modifier::Ctrl;
        } else if (part == "shift") {
            modifiers |= keys::modifier::Shift;
        } else if (part == "alt") {
            modifiers |= keys::modifier::Alt;
        } else if (part == "win") {
            modifiers |= keys::modifier::Win;
        } else {
            keys::Usage usage = 0;
            // Key names are searched in index order, compared in lower case, and the first match
            // wins.
            for (int index = 0; index < keys::kKeyIndexCount && usage == 0; ++index) {
                if (Lower(keys::KeyIndexName(index)) == part) usage = keys::UsageOfKeyIndex(index);
            }
            // A part that is neither a modifier nor a key name rejects the text, and so does a
            // third key: "A+B+C" fails at C.
            if (usage == 0 || usages.size() == 2) return {};
            usages.push_back(usage);
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    if (modifiers == 0 && usages.empty()) return {};
    // An unused key slot is zero. "Ctrl+C" gives {0x02, Ctrl, usage of C, 0}, which the header
    // writes as 02 01 06 00.
    usages.resize(2, 0);
    return keys::FunctionCodeText({0x02, modifiers, usages[0], usages[1]});
}

FunctionChoice ResolveFunction(const std::string& text, const keys::OrvanFunctionContext& context) {
    const std::string wanted = Lower(Trim(text));
    if (wanted.empty()) return FunctionError{"a button function cannot be empty"};
    // Codes are checked first, so eight hex digits are never looked up as a name.
    if (const auto code = keys::ParseFunctionCode(wanted)) {
        return CodeChoice{keys::FunctionCodeText(*code), false};
    }

    // Every menu entry by the name its code shows on a button; entries
    // whose codes differ but share a name cannot be told apart by name.
    keys::OrvanFunctionContext naming = context;
    // Names come from a copy of the context with memoryIsI2c set. The caller's context is left
    // unchanged, and every entry is named under that one setting.
    naming.memoryIsI2c = true;
    std::map<std::string, std::vector<std::pair<int, std::string>>> byName;
    for (const keys::MenuEntry& entry : keys::OrvanMenuEntries()) {
        const std::string code = keys::FunctionCodeOfItem(entry.item, naming);
        if (code.empty()) continue;
        const std::string name = Lower(Narrow(keys::FunctionName(code, naming)));
        if (name.empty()) continue;
        auto& found = byName[name];
        // An entry whose code is already listed under this name is not added again, so repeats of
        // one code never make a name ambiguous.
        const bool known = std::any_of(found.begin(), found.end(),
                                       [&](const auto& f) { return f.second == code; });
        if (!known) found.emplace_back(entry.item, code);
    }
    if (const auto it = byName.find(wanted); it != byName.end()) {
        // The menu item is returned, not the code it had under the naming context.
        if (it->second.size() == 1) return MenuItemChoice{it->second.front().first};
        std::string codes;
        // For example "01010000, 02010600": the codes are joined by ", ".
        for (const auto& [item, code] : it->second) codes += (codes.empty() ? "" : ", ") + code;
        return FunctionError{"\"" + Trim(text) + "\" names more than one function (" + codes +
                             "); give its code as eight hex digits"};
    }

    // Combinations are tried last, so a menu name that also reads as a combination resolves to the
    // menu entry. The untrimmed text is passed because CombinationCode trims and lowers each part
    // itself.
    const std::string combination = CombinationCode(text);
    if (!combination.empty()) return CodeChoice{combination, true};
    return FunctionError{"unknown button function \"" + Trim(text) +
                         "\"; give a name the window shows (\"Left Key\", \"DPI Up\"), a key "
                         "combination (\"Ctrl+C\") or eight hex digits (\"01010000\")"};
}

}  // namespace orvanctl
