/*
 * Turns the program's argument list into one Request, or into an error message, without touching
 * the mouse. ParseArguments first separates options from positional words. It then hands the words
 * after the command to a Words reader, and the per-command parsers (ParseGet, ParseSet) check each
 * value's range and fill the Request's field, index, number, rgb or function. All parsers share
 * one error string. Setting and effect names come from the fixed tables kFields and the three
 * effect tables, which FieldName, LedEffectName and LedEffectNumber also read.
 */
#include "orvandesk/cli/Arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "orvandesk/image/FieldCodec.h"
#include "orvandesk/performance/DpiRules.h"

namespace orvanctl {

namespace {

struct FieldSpelling {
    Field field;
    const char* name;
};
// FieldOf, FieldList and FieldName all read this table, so adding a row makes a setting parseable,
// listed in error messages and nameable at once. Field::All has no row: FieldOf never yields it,
// and FieldName falls back to "all" for it.
constexpr FieldSpelling kFields[] = {
    {Field::DpiLevels, "dpi-levels"},   {Field::Dpi, "dpi"},
    {Field::CurrentDpi, "current-dpi"}, {Field::ReportRate, "report-rate"},
    {Field::LedEffect, "led-effect"},   {Field::LedColour, "led-colour"},
    {Field::DpiColour, "dpi-colour"},   {Field::Button, "button"},
};

// Effect names per LED type, by effect number.
constexpr const char* kRgbEffects[6] = {"Off",   "Random", "Sequence",
                                        "Fixed", "Blend",  "CPI Breath"};
// Empty strings mark effect numbers that the type lacks; LedEffectName returns them as empty names
// and LedEffectNumber skips them when matching.
constexpr const char* kSyncEffects[6] = {"Off", "Sync Breath", "Sync No-breath", "", "", ""};
constexpr const char* kNtEffects[6] = {"Off", "Random", "Blend", "", "Fixed", "CPI Breath"};

// Each character is cast through unsigned char so that bytes above 127 reach std::tolower as valid
// non-negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Accepts only a whole decimal int that fills the entire text. "12" gives 12; "12a" stops early
// and gives nullopt, as does a value too large for int, which from_chars reports as out of range.
// A leading '-' is accepted, so callers check ranges themselves.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Accepts RRGGBB with an optional leading '#', in either letter case: "#ff8000" becomes {255, 128,
// 0}. Each pair must parse as exactly two hex digits, so "12G456" fails at its second pair.
std::optional<std::array<std::uint8_t, 3>> Colour(std::string text) {
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (text.size() != 6) return std::nullopt;
    std::array<std::uint8_t, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned value = 0;
        const char* first = text.data() + 2 * i;
        const auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc() || ptr != first + 2) return std::nullopt;
        rgb[i] = static_cast<std::uint8_t>(value);
    }
    return rgb;
}

// Reads the positional words of one command; the first failure wins.
class Words {
public:
    // Keeps a reference to the caller's error string, which must outlive this reader; the words
    // are owned here and consumed front to back through at_.
    Words(std::vector<std::string> words, std::string& error)
        : words_(std::move(words)), error_(error) {}

    bool done() const { return at_ >= words_.size(); }
    bool more() const { return !done(); }
    const std::string& next() { return words_[at_++]; }

    // A whole number in [low, high]; `what` names it in the message.
    std::optional<int> number(const char* what, int low, int high) {
        // Consumes the word even when it is out of range and quotes it in the message. With what
        // "colour number" and range 1..10, "11" yields: colour number must be 1..10, not "11".
        if (done()) return fail(std::string("missing ") + what);
        const std::string& word = next();
        const auto value = Number(word);
        if (!value || *value < low || *value > high) {
            return fail(std::string(what) + " must be " + std::to_string(low) + ".." +
                        std::to_string(high) + ", not \"" + word + "\"");
        }
        return value;
    }
    // Succeeds only when every word was consumed; otherwise it names the first leftover word, as
    // in: too many arguments for info: "x".
    bool finish(const std::string& command) {
        if (done()) return true;
        fail("too many arguments for " + command + ": \"" + words_[at_] + "\"");
        return false;
    }
    // Returning nullopt lets number() hand a failure straight back, while parsers that return bool
    // pair it with the comma operator, as in return w.fail(...), false.
    std::nullopt_t fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return std::nullopt;
    }

private:
    std::vector<std::string> words_;
    std::size_t at_ = 0;
    std::string& error_;
};

// Exact, case-sensitive match against kFields, so "DPI" does not find "dpi".
std::optional<Field> FieldOf(const std::string& name) {
    for (const auto& f : kFields) {
        if (name == f.name) return f.field;
    }
    return std::nullopt;
}

// Joins every spelling with ", " for error messages, e.g. "dpi-levels, dpi, current-dpi, ...".
std::string FieldList() {
    std::string list;
    for (const auto& f : kFields) list += (list.empty() ? "" : ", ") + std::string(f.name);
    return list;
}

// With no words, get keeps Field::All and index 0, meaning every setting. For dpi, dpi-colour,
// led-colour and button, an optional number narrows the answer to one level, colour or button. Any
// other setting takes no extra word, so finish() rejects one.
bool ParseGet(Words& w, Request& r) {
    if (w.done()) return true;
    const std::string name = w.next();
    const auto field = FieldOf(name);
    if (!field) return w.fail("unknown setting \"" + name + "\"; known: " + FieldList()), false;
    r.field = *field;
    switch (r.field) {
        case Field::Dpi:
        case Field::DpiColour:
            if (w.more()) {
                const auto level = w.number("DPI level", 1, orvan::kDpiLevels);
                if (!level) return false;
                r.index = *level;
            }
            break;
        case Field::LedColour:
            if (w.more()) {
                const auto k = w.number("colour number", 1, 10);
                if (!k) return false;
                r.index = *k;
            }
            break;
        case Field::Button:
            if (w.more()) {
                const auto b = w.number("button number", 1, 12);
                if (!b) return false;
                r.index = *b;
            }
            break;
        default:
            break;
    }
    return w.finish("get " + name);
}

// Unlike get, set needs a setting followed by the words that setting requires, in order. Each case
// leaves its result in the Request members that Set reads: number for counts, DPI values, rates
// and effects; index for the level, colour or button; rgb for colours; function for buttons.
// Returning false leaves the reason in the shared error string.
bool ParseSet(Words& w, Request& r) {
    if (w.done()) return w.fail("set needs a setting; known: " + FieldList()), false;
    const std::string name = w.next();
    const auto field = FieldOf(name);
    if (!field) return w.fail("unknown setting \"" + name + "\"; known: " + FieldList()), false;
    r.field = *field;
    switch (r.field) {
        case Field::DpiLevels: {
            const auto n = w.number("number of DPI levels", 1, orvan::kDpiLevels);
            if (!n) return false;
            r.number = *n;
            break;
        }
        case Field::Dpi: {
            const auto level = w.number("DPI level", 1, orvan::kDpiLevels);
            if (!level) return false;
            r.index = *level;
            if (w.done()) return w.fail("missing DPI value"), false;
            const std::string word = w.next();
            const auto value = Number(word);
            // A word that is not a number goes straight to the not-found case; a number must
            // appear in kCpiValues.
            const auto* at = value ? std::find(std::begin(orvan::kCpiValues),
                                               std::end(orvan::kCpiValues), *value)
                                   : std::end(orvan::kCpiValues);
            if (at == std::end(orvan::kCpiValues)) {
                return w.fail(
                           "DPI value must be one of 200, 400, 600, 800, 1000, 1200, 1600, "
                           "2000, 2400, 3200, 4800, 6400, not \"" +
                           word + "\""),
                       false;
            }
            r.number = *value;
            break;
        }
        case Field::CurrentDpi: {
            const auto level = w.number("DPI level", 1, orvan::kDpiLevels);
            if (!level) return false;
            r.number = *level;
            break;
        }
        case Field::ReportRate: {
            if (w.done()) return w.fail("missing report rate"), false;
            std::string word = Lower(w.next());
            // Case is folded first, so "500Hz" and "500HZ" both become "500". A bare "hz" is too
            // short to strip and then fails as a number.
            if (word.size() > 2 && word.ends_with("hz")) word.resize(word.size() - 2);
            const auto rate = Number(word);
            if (!rate || std::find(orvan::kReportRates.begin(), orvan::kReportRates.end(), *rate) ==
                             orvan::kReportRates.end()) {
                return w.fail("report rate must be 125, 250, 500 or 1000, not \"" + word + "\""),
                       false;
            }
            r.number = *rate;
            break;
        }
        case Field::LedEffect: {
            if (w.done()) return w.fail("missing LED effect"), false;
            const std::string word = w.next();
            // Any effect number or name of any LED type passes here; whether the mouse's current
            // LED type has that effect is checked only when setting, against its live LED mode.
            r.number = LedEffectNumber(word);
            if (r.number < 0) {
                return w.fail("unknown LED effect \"" + word +
                              "\"; give a number 0..5 or a name such as \"Fixed\""),
                       false;
            }
            break;
        }
        case Field::LedColour:
        case Field::DpiColour: {
            const bool led = r.field == Field::LedColour;
            // LedColour and DpiColour share the colour parsing; only the first number's range and
            // its name in messages differ.
            const auto k = led ? w.number("colour number", 1, 10)
                               : w.number("DPI level", 1, orvan::kDpiLevels);
            if (!k) return false;
            r.index = *k;
            if (w.done()) return w.fail("missing colour (RRGGBB)"), false;
            const std::string word = w.next();
            const auto rgb = Colour(word);
            if (!rgb)
                return w.fail("colour must be six hex digits RRGGBB, not \"" + word + "\""), false;
            r.rgb = *rgb;
            break;
        }
        case Field::Button: {
            const auto b = w.number("button number", 1, 12);
            if (!b) return false;
            r.index = *b;
            if (w.done()) return w.fail("missing function for button " + std::to_string(*b)), false;
            // The function text is kept as typed; it is resolved later, against the program texts
            // in RunRequest and against the mouse's key context in SetButton.
            r.function = w.next();
            break;
        }
        // FieldOf never returns All, so the command line cannot reach this case; it keeps the
        // switch complete.
        case Field::All:
            break;
    }
    return w.finish("set " + name);
}

}  // namespace

// Reverse lookup in kFields; Field::All, which has no row, gets "all".
const char* FieldName(Field field) {
    for (const auto& f : kFields) {
        if (f.field == field) return f.name;
    }
    return "all";
}

// Any type other than "Sync" or "NT" reads the RGB table, and numbers outside 0..5 give an empty
// name. For example, ("NT", 4) gives "Fixed" while ("Sync", 4) gives "".
std::string LedEffectName(const std::string& ledType, int effect) {
    if (effect < 0 || effect > 5) return {};
    const auto& names = ledType == "Sync" ? kSyncEffects
                        : ledType == "NT" ? kNtEffects
                                          : kRgbEffects;
    return names[effect];
}

// A number is taken as given when it is 0..5 and otherwise rejected with no name lookup, so "7"
// gives -1. Names match case-insensitively, searching RGB, then Sync, then NT, so a name found in
// two tables takes the first: "Fixed" gives 3 though NT has it at 4, and "blend" gives 4, not NT's
// 2.
int LedEffectNumber(const std::string& text) {
    if (const auto n = Number(text)) return *n >= 0 && *n <= 5 ? *n : -1;
    const std::string wanted = Lower(text);
    for (const auto* names : {kRgbEffects, kSyncEffects, kNtEffects}) {
        for (int e = 0; e < 6; ++e) {
            if (*names[e] != '\0' && Lower(names[e]) == wanted) return e;
        }
    }
    return -1;
}

// Options may stand anywhere among the words until "--", after which every argument is a word; "-"
// and other arguments shorter than two characters are positional too. Help and version win over
// option errors and over the command, and help wins over version. Only then are option errors
// reported, the command and its words parsed, and the options cross-checked against the command.
ParseResult ParseArguments(const std::vector<std::string>& args) {
    Request r;
    std::string error;
    std::vector<std::string> words;
    bool help = false;
    bool version = false;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnd || a.size() < 2 || a[0] != '-') {
            words.push_back(a);
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--simulate") {
            r.simulate = true;
        } else if (a == "--json") {
            r.json = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--key-set" || a.starts_with("--key-set=")) {
            std::string value;
            // "--key-set=2" carries its value after the 10-character prefix. A bare "--key-set"
            // takes the next argument and consumes it, so that argument is not read as a word; as
            // the last argument it gets an empty value, which fails.
            if (a.size() > 9) {
                value = a.substr(10);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            }
            const auto k = Number(value);
            if (!k || *k < 1 || *k > 3) {
                if (error.empty()) error = "--key-set must be 1, 2 or 3";
            } else {
                r.keySet = *k;
            }
        } else if (error.empty()) {
            error = "unknown option \"" + a + "\"";
        }
    }
    if (help) {
        r.verb = Verb::Help;
        return {r, {}};
    }
    if (version) {
        r.verb = Verb::Version;
        return {r, {}};
    }
    if (!error.empty()) return {std::nullopt, error};
    if (words.empty()) return {std::nullopt, "no command given"};

    const std::string command = words.front();
    // The error string is still empty here, because any option error returned above.
    Words w({words.begin() + 1, words.end()}, error);
    bool ok = true;
    if (command == "list") {
        r.verb = Verb::List;
        ok = w.finish(command);
    } else if (command == "info") {
        r.verb = Verb::Info;
        ok = w.finish(command);
    } else if (command == "dump" || command == "load") {
        r.verb = command == "dump" ? Verb::Dump : Verb::Load;
        if (w.done()) {
            w.fail(command + " needs a file name");
            ok = false;
        } else {
            r.file = w.next();
            ok = w.finish(command);
        }
    } else if (command == "get") {
        r.verb = Verb::Get;
        ok = ParseGet(w, r);
    } else if (command == "set") {
        r.verb = Verb::Set;
        ok = ParseSet(w, r);
    } else if (command == "reset") {
        r.verb = Verb::Reset;
        const auto n = w.number("default image", 1, 3);
        // finish() runs only when the number parsed, so a bad number is the error reported;
        // defaults is filled from the parsed number either way.
        ok = n && w.finish(command);
        if (n) r.defaults = *n;
    } else if (command == "help") {
        r.verb = Verb::Help;
    } else {
        return {std::nullopt, "unknown command \"" + command + "\""};
    }
    if (!ok) return {std::nullopt, error};
    // Verbs other than get and set leave field at All, so --key-set is refused only for get or set
    // of a setting other than button.
    if (r.keySet != 0 && r.field != Field::Button && r.field != Field::All) {
        return {std::nullopt, "--key-set applies to buttons only"};
    }
    if (r.json && (r.verb == Verb::Dump || r.verb == Verb::Load || r.verb == Verb::Set ||
                   r.verb == Verb::Reset)) {
        return {std::nullopt, "--json applies to list, info and get"};
    }
    return {r, {}};
}

}  // namespace orvanctl
