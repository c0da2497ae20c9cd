/*
 * Parses the 8-bit and UTF-16 settings tables line by line into sections of lower-cased keys, and
 * reads typed values out of them. ParseSettingsTable splits text at line breaks and feeds each
 * line to addLine, which carries the current section from one call to the next. hasSection and
 * value widen and lower-case their ASCII queries so they match the stored names. TableKeys wraps
 * one section of an 8-bit table: it reports each missing section, missing key or bad number to the
 * shared StartupProblems and returns 0 or empty text, so reading can go on.
 */
#include "common/shell/SettingsTable.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace shell {

namespace {

// Whether char is signed or not, a byte above 0x7F converts to a value above 0x20, so non-ASCII
// text is never trimmed.
template <class Char>
bool IsBlank(Char c) {
    // Blanks and control characters, as the tables' editors leave them (tabs, CR).
    return static_cast<uint32_t>(c) <= 0x20;
}

template <class Char>
std::basic_string_view<Char> Trim(std::basic_string_view<Char> s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII A to Z are folded; other letters, UTF-16 ones included, compare as written.
template <class Char>
std::basic_string<Char> Lower(std::basic_string_view<Char> s) {
    std::basic_string<Char> out(s);
    for (auto& c : out) {
        if (c >= Char('A') && c <= Char('Z')) c = static_cast<Char>(c - Char('A') + Char('a'));
    }
    return out;
}

// Each byte becomes the code unit of the same value, lower-cased as Lower does, so an 8-bit query
// name matches names stored in either table type.
template <class Char>
std::basic_string<Char> WidenLower(std::string_view ascii) {
    std::basic_string<Char> out;
    out.reserve(ascii.size());
    for (char c : ascii) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') u = static_cast<unsigned char>(u - 'A' + 'a');
        out.push_back(static_cast<Char>(u));
    }
    return out;
}

}  // namespace

template <class Char>
void BasicSettingsTable<Char>::addLine(View line) {
    View t = Trim(line);
    if (t.empty() || t.front() == Char(';')) return;
    if (t.size() >= 2 && t.front() == Char('[') && t.back() == Char(']')) {
        // "[ Options ]" opens section "options".
        current_ = Lower(Trim(t.substr(1, t.size() - 2)));
        inSection_ = true;
        // Creates the section even when no keys follow, so hasSection reports an empty [name] as
        // present.
        sections_[current_];
        return;
    }
    // Lines before the first header are dropped here.
    if (!inSection_) return;
    auto eq = t.find(Char('='));
    if (eq == View::npos) return;
    // The line splits at its first '=' only: "A = b=c" stores key "a" with value "b=c", and the
    // value keeps its case.
    String key = Lower(Trim(t.substr(0, eq)));
    String value(Trim(t.substr(eq + 1)));
    // A key given twice keeps the later value.
    sections_[current_].insert_or_assign(std::move(key), std::move(value));
}

template <class Char>
bool BasicSettingsTable<Char>::hasSection(std::string_view section) const {
    return sections_.count(WidenLower<Char>(section)) != 0;
}

template <class Char>
auto BasicSettingsTable<Char>::value(std::string_view section, std::string_view key) const
    -> std::optional<String> {
    auto s = sections_.find(WidenLower<Char>(section));
    if (s == sections_.end()) return std::nullopt;
    auto k = s->second.find(WidenLower<Char>(key));
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

// The members are defined in this file, so only these two character types can be used.
template class BasicSettingsTable<char>;
template class BasicSettingsTable<char16_t>;

SettingsTable ParseSettingsTable(std::string_view text) {
    SettingsTable table;
    size_t start = 0;
    // i runs one past the end so that a last line without a break is still fed; an empty last
    // piece is skipped by addLine.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            table.addLine(text.substr(start, i - start));
            // CR LF counts as one break: "a\r\nb" feeds "a" and then "b", with no empty line
            // between them.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    return table;
}

std::optional<int> ParseTableNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign is no number.
    if (text.empty()) return std::nullopt;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Anything after the digits rejects the text: "12 " and "1.5" both give nothing.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    // The text is parsed as long long, so values beyond int are rejected rather than wrapped:
    // "3000000000" gives nothing.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

TableKeys::TableKeys(const SettingsTable& table, std::string tableName, std::string section,
                     StartupProblems& problems)
    : table_(table),
      tableName_(std::move(tableName)),
      section_(std::move(section)),
      problems_(problems) {
    // A missing section is one defect, not one per key.
    if (!table_.hasSection(section_)) {
        problems_.missingSection(tableName_, section_);
        sectionMissing_ = true;
    }
}

bool TableKeys::has(std::string_view key) const {
    // has() logs the key but records no problem when it is absent.
    logged(key);
    return table_.value(section_, key).has_value();
}

int TableKeys::number(std::string_view key) const {
    logged(key);
    auto v = table_.value(section_, key);
    if (!v) {
        // A missing section was reported once in the constructor, so its keys are not reported
        // again.
        if (!sectionMissing_) problems_.missingKey(tableName_, key);
        return 0;
    }
    auto n = ParseTableNumber(*v);
    if (!n) {
        problems_.badNumber(tableName_, key, *v);
        return 0;
    }
    return *n;
}

std::string TableKeys::text(std::string_view key) const {
    logged(key);
    auto v = table_.value(section_, key);
    if (!v) {
        if (!sectionMissing_) problems_.missingKey(tableName_, key);
        return {};
    }
    return *v;
}

uint32_t TableKeys::colour(std::string_view prefix) const {
    auto part = [&](const char* suffix) {
        int v = number(std::string(prefix) + suffix);
        // A value of 300 becomes 255, and -4 becomes 0.
        return static_cast<uint32_t>(std::clamp(v, 0, 255));
    };
    uint32_t r = part("_R");
    uint32_t g = part("_G");
    uint32_t b = part("_B");
    // R = 16, G = 32, B = 48 gives 16 + 8192 + 3145728 = 3153936, that is 0x302010.
    return r + 256 * g + 65536 * b;
}

}  // namespace shell
