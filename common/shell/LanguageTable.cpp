/*
 * Turns language resource bytes into settings tables: the bytes are decoded to UTF-16, split into
 * entries, and each entry is added as one line. LanguageTables holds three such tables, caches
 * every looked-up text per table, and builds a reverse map from text to id once; both caches are
 * emptied when a table is replaced.
 */
#include "common/shell/LanguageTable.h"

#include <optional>

namespace shell {

namespace {

bool IsSeparator(char16_t c) {
    // Space and every control character, NUL included, separate entries.
    return c <= 0x20;
}

std::string SectionOf(int n) {
    return "lang" + std::to_string(n);
}

}  // namespace

std::u16string DecodeLanguageBytes(std::string_view bytes) {
    std::u16string text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        text.reserve((bytes.size() - 2) / 2);
        // Pairs are little-endian: FF FE 41 00 gives "A"; the i + 1 bound drops a trailing odd
        // byte.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            auto lo = static_cast<unsigned char>(bytes[i]);
            auto hi = static_cast<unsigned char>(bytes[i + 1]);
            text.push_back(static_cast<char16_t>(lo | (hi << 8)));
        }
        return text;
    }
    text.reserve(bytes.size());
    // Without the mark each byte becomes the code unit of the same value.
    for (char c : bytes) text.push_back(static_cast<unsigned char>(c));
    return text;
}

std::vector<std::u16string> SplitLanguageEntries(std::u16string_view text) {
    std::vector<std::u16string> entries;
    size_t i = 0;
    const size_t n = text.size();
    auto skipSeparators = [&] {
        while (i < n && IsSeparator(text[i])) ++i;
    };
    skipSeparators();
    while (i < n) {
        std::u16string entry;
        // Example: a "b ""c"" d" e gives three entries: a, then b "c" d, then e.
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        entry.push_back(u'"');
                        i += 2;
                        continue;
                    }
                    // After the closing quote no separator is required: "a"b gives a and b, as the
                    // next entry starts at b.
                    ++i;
                    break;
                }
                entry.push_back(text[i++]);
            }
        } else {
            size_t start = i;
            while (i < n && !IsSeparator(text[i])) ++i;
            entry.assign(text.substr(start, i - start));
        }
        entries.push_back(std::move(entry));
        skipSeparators();
    }
    return entries;
}

LanguageSettings ParseLanguageTable(std::string_view bytes) {
    LanguageSettings table;
    for (const auto& entry : SplitLanguageEntries(DecodeLanguageBytes(bytes))) {
        table.addLine(entry);
    }
    return table;
}

void LanguageTables::setTable(int n, std::string_view bytes) {
    if (n < 1 || n > kCount) return;
    tables_[n - 1] = ParseLanguageTable(bytes);
    // Cached answers of this table and the whole reverse map refer to the old table, so both are
    // dropped.
    texts_[n - 1].clear();
    ids_.clear();
    idsBuilt_ = false;
}

void LanguageTables::setActive(int n) {
    if (n >= 1 && n <= kCount) active_ = n;
}

std::u16string LanguageTables::text(int n, std::string_view id) const {
    if (n < 1 || n > kCount) return {};
    auto& known = texts_[n - 1];
    auto it = known.find(std::string(id));
    if (it == known.end()) {
        // Misses are cached too, as empty strings.
        it = known.emplace(id, tables_[n - 1].value(SectionOf(n), id).value_or(std::u16string()))
                 .first;
    }
    return it->second;
}

std::u16string LanguageTables::LanguageText(std::string_view id) const {
    return text(active_, id);
}

std::string LanguageTables::FindTextId(std::u16string_view wanted) const {
    if (wanted.empty()) return {};
    if (!idsBuilt_) {
        // The same order as a search: a later match replaces an earlier one.
        for (int n = 1; n <= kCount; ++n) {
            // Numbers are written without padding (Str7, not Str007); a later table or a higher
            // number overwrites an earlier match for the same text.
            for (int number = 0; number <= 800; ++number) {
                std::string id = "Str" + std::to_string(number);
                if (auto v = tables_[n - 1].value(SectionOf(n), id); v && !v->empty())
                    ids_[*v] = std::move(id);
            }
        }
        idsBuilt_ = true;
    }
    const auto it = ids_.find(std::u16string(wanted));
    return it != ids_.end() ? it->second : std::string();
}

}  // namespace shell
