/*
 * Checks that FunctionName turns Pellis function codes, eight hex digits, back into display names.
 * It works through a PellisFunctionContext whose texts come from IdTexts, so a fixed name shows up
 * as its text id, such as "Str210". Each test builds a context, sometimes fills in fireKeys or
 * deviceMacros, and compares the result with the expected UTF-16 string. An empty expectation
 * means the code gets no name. The last test feeds FunctionCodeOfItem's codes back into
 * FunctionName, so menu items and naming must agree.
 */
#include <gtest/gtest.h>

#include "common/keys/FunctionNames.h"
#include "common/keys/MenuItems.h"
#include "tests/common/keys/IdTexts.h"

namespace keys {
namespace {

using test::IdTexts;
using test::U16;

// Only the texts are set, so codes that depend on fire keys or device macros name nothing until a
// test fills those in.
PellisFunctionContext Context() {
    PellisFunctionContext context;
    context.texts = IdTexts();
    return context;
}

TEST(PellisFunctionName, NamesOfEveryGroup) {
    const std::pair<const char*, const char*> cases[] = {
        {"00000000", "Str209"}, {"01010000", "Str210"}, {"01100000", "Str214"},
        {"01040008", ""},  // no combo masks in this program
        {"04010000", "Str220"}, {"04030000", "Str222"}, {"0F000000", "Str240"},
        {"0F010300", "Str240"},  // fire mode buttons carry the chosen modes
        {"05000000", "Str241"}, {"07000000", "Str242"}, {"09000000", "Str243"},
        {"0C000000", "Str244"}, {"0D000000", "Str245"}, {"0E000000", "Str246"},
        {"09010000", "Str247"}, {"09020000", "Str248"}, {"0300CD00", "Str250"},
        {"0300E200", "Str256"}, {"03022300", "Str260"}, {"03022A00", "Str266"},
        {"02080700", "Win+D"},  // no "Desktop" entry here
        {"02000000", "Str205"}, {"07810000", ""},       {"0B000100", ""},
        {"1006A0FF", ""},       {"0A000000", ""},       {"nonsense", ""},
    };
    const PellisFunctionContext context = Context();
    // The code is streamed on failure so the failing row can be told apart in the output.
    for (auto [code, name] : cases) EXPECT_EQ(FunctionName(code, context), U16(name)) << code;
}

TEST(PellisFunctionName, FireKeysMatchCountAndTwelveBitIntervalInOrder) {
    PellisFunctionContext context = Context();
    // In "0613A123" the low nibble of the second byte, 3, is the count. The low twelve bits of the
    // last two bytes, 0x123 = 291, are the interval. The first entry with count 3 and interval
    // 0x123 is the second, and it gives Str231: the names run Str230 plus the entry's position.
    context.fireKeys = {{{2, 16, 0}, {3, 0x123, 0}, {3, 0x123, 0}, {4, 64, 0}}};
    const std::pair<const char*, const char*> cases[] = {
        {"06120010", "Str230"},
        {"0613A123", "Str231"},  // the kept high bits are not part of the
                                 // interval; 3 and 4 also match
        {"06140040", "Str233"},
        {"06130010", ""},
        {"06120011", ""},
    };
    for (auto [code, name] : cases) EXPECT_EQ(FunctionName(code, context), U16(name)) << code;
}

TEST(PellisFunctionName, MacroButtonsByTheMacroNumbersName) {
    PellisFunctionContext context = Context();
    // The third byte of a "10" code is the macro number, so "10000300" picks the entry numbered 3.
    // An entry whose flag is false, or a number not in the list, names nothing.
    context.deviceMacros = {{0, true, u"Macro1"}, {3, true, u"Jump"}, {5, false, u"Unused"}};
    const std::pair<const char*, std::u16string> cases[] = {
        {"10000000", u"Macro1"},
        {"10000300", u"Jump"},
        {"10000500", u""},  // a slot not in use
        {"10001F00", u""},  // not listed
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(FunctionName(code, context), name) << code;
}

// Every code the menu gives is named back as its entry.
TEST(PellisFunctionName, MenuCodesNameBack) {
    const PellisFunctionContext context = Context();
    // In each pair the item's last two digits equal the name's offset within its block of names.
    // For example, 1005 gives Str245 and 1404 gives Str264.
    const std::pair<int, const char*> items[] = {
        {900, "Str210"},  {904, "Str214"},  {1000, "Str240"}, {1005, "Str245"}, {1008, "Str248"},
        {1102, "Str222"}, {1200, "Str230"}, {1203, "Str233"}, {1303, "Str253"}, {1404, "Str264"},
    };
    for (auto [item, name] : items) {
        EXPECT_EQ(FunctionName(FunctionCodeOfItem(item, context), context), U16(name)) << item;
    }
}

}  // namespace
}  // namespace keys
