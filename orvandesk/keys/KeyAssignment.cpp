/*
 * Keeps three views of the button and combo slot codes in step: the code texts in the key text
 * table, the four bytes at each entry's offset in DataBuf, and the display names built through the
 * function context. StoreCode and StoreComboSlot update all three at once. RecodeFireKeys is the
 * one place that writes text and bytes without renaming. The rules (Left Key, AIM level,
 * mode-switch and gun masks) find buttons by comparing names with looked-up texts, so names are
 * refreshed before they are compared. After each option change, RefreshFireFun reads the
 * mode-switch options back from the codes, so options_ follows the codes.
 */
#include "orvandesk/keys/KeyAssignment.h"

#include <algorithm>

#include "common/keys/FunctionNames.h"
#include "common/keys/FunctionTextIds.h"
#include "common/keys/MenuItems.h"

namespace orvan {

namespace id = keys::orvan_text;

namespace {

// The gun preset texts checked by IsGunName are id::FirstGun through id::FirstGun + 6.
constexpr int kGunPresetCount = 7;
// Returned by reference for an invalid button or slot, so it must outlive the call. It is also
// stored to empty a combo slot or a button whose macro is gone.
const std::string kNoCode = "00000000";
// The empty name returned by reference for invalid indices.
const std::u16string kNoName;

// Key sets are 0-based and buttons 1-based; names_ and texts_.profiles are indexed by button - 1.
bool ValidButton(int keySet, int button) {
    return keySet >= 0 && keySet < kKeySetCount && button >= 1 && button <= kButtonCount;
}
bool ValidSlot(int slot) {
    return slot >= 1 && slot <= static_cast<int>(kComboKeyCount);
}

// The button kinds of the mode-switch choice, entries 1..6, with the code
// they are rewritten to (byte 3 is the mask).
struct ChoiceKind {
    int textId;
    keys::FunctionCode base;
};
// Indexed by choice entry - 1. Byte 3 of each base is zero, and RewriteMask puts the mask there.
// Entries 2..4 use the consecutive text ids DpiLoop, DpiLoop + 1 and DpiLoop + 2.
constexpr ChoiceKind kChoiceKinds[6] = {
    {id::MiddleKey, {0x01, 0x04, 0x00, 0x00}},   {id::DpiLoop, {0x09, 0x00, 0x00, 0x00}},
    {id::DpiLoop + 1, {0x09, 0x01, 0x00, 0x00}}, {id::DpiLoop + 2, {0x09, 0x02, 0x00, 0x00}},
    {id::Backward, {0x01, 0x08, 0x00, 0x00}},    {id::Forward, {0x01, 0x10, 0x00, 0x00}},
};
// The entry of Backward, whose buttons keep the chord mask while the LED-mode option is on.
constexpr int kBackwardChoice = 5;
constexpr std::uint8_t kLongPressMask = 0x08;
constexpr std::uint8_t kChordMask = 0x02;
const std::string kLedModeCode = "0E000000";
// Slot 2 carries either the LED-mode code or the game-mode code of a chord choice; slot 4 carries
// the game-mode code of a long-press choice.
constexpr int kChordSlot = 2;
constexpr int kLongPressSlot = 4;

// For example, entry 3 gives 0x08, entry 6 gives 0x02, and 0 or any other value gives 0.
std::uint8_t MaskOfChoice(int entry) {
    if (entry >= 1 && entry <= 4) return kLongPressMask;
    if (entry == 5 || entry == 6) return kChordMask;
    return 0;
}

}  // namespace

std::u16string KeyAssignment::Text(int textId) const {
    return keys::LookupText(context_.texts, textId);
}

// The names are derived from the code texts, so the table must be filled first.
void KeyAssignment::LoadFromImage() {
    FillKeyTextTable(texts_, data_);
    RefreshButtonNames();
}

// The slot names are built on a copy with assigningComboSlot set, so the shared context_ keeps its
// flag.
void KeyAssignment::RefreshButtonNames() {
    for (int s = 0; s < kKeySetCount; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            names_[s][b - 1] = keys::FunctionName(code(s, b), context_);
        }
    }
    keys::OrvanFunctionContext slots = context_;
    slots.assigningComboSlot = true;
    for (int n = 1; n <= static_cast<int>(kComboKeyCount); ++n) {
        slotNames_[n - 1] = keys::FunctionName(comboSlotCode(n), slots);
    }
}

const std::u16string& KeyAssignment::name(int keySet, int button) const {
    return ValidButton(keySet, button) ? names_[keySet][button - 1] : kNoName;
}

const std::u16string& KeyAssignment::comboSlotName(int slot) const {
    return ValidSlot(slot) ? slotNames_[slot - 1] : kNoName;
}

const std::string& KeyAssignment::code(int keySet, int button) const {
    return ValidButton(keySet, button) ? texts_.profiles[keySet][button - 1] : kNoCode;
}

const std::string& KeyAssignment::comboSlotCode(int slot) const {
    return ValidSlot(slot) ? texts_.comboKeys[slot - 1] : kNoCode;
}

// On the engineering page only key set 0 is guarded. On the key page key set 1 is guarded too,
// unless setModeBCheckLeftKey(false) was called.
bool KeyAssignment::LeftKeyRuleApplies(AssignView view, int keySet) const {
    if (view == AssignView::Engineering) return keySet == 0;
    return keySet == 0 || (keySet == 1 && modeBCheckLeftKey_);
}

// Simulates the change: the button being changed counts as newName, the others as their current
// names. With Left Key only on button 1, giving button 1 another name finds no match and returns
// false. An invalid button returns true, so the rule never refuses it.
bool KeyAssignment::KeepsLeftKey(int keySet, int button, const std::u16string& newName) const {
    if (!ValidButton(keySet, button)) return true;
    const std::u16string left = Text(id::LeftKey);
    for (int b = 1; b <= kButtonCount; ++b) {
        if ((b == button ? newName : names_[keySet][b - 1]) == left) return true;
    }
    return false;
}

// The empty name makes the button count as losing its own; true only when it holds Left Key and no
// other button of the set does.
bool KeyAssignment::IsOnlyLeftKey(int keySet, int button) const {
    return ValidButton(keySet, button) && names_[keySet][button - 1] == Text(id::LeftKey) &&
           !KeepsLeftKey(keySet, button, {});
}

// A bad text or invalid button changes nothing. The text stored is the one FunctionCodeText
// rebuilds from the parsed code, so table and bytes agree, and the name comes from the current
// context.
void KeyAssignment::StoreCode(int keySet, int button, const std::string& codeText) {
    const auto parsed = keys::ParseFunctionCode(codeText);
    if (!ValidButton(keySet, button) || !parsed) return;
    texts_.profiles[keySet][button - 1] = keys::FunctionCodeText(*parsed);
    std::copy(parsed->bytes.begin(), parsed->bytes.end(),
              data_.bytes.begin() + static_cast<std::ptrdiff_t>(KeyEntryOffset(keySet, button)));
    names_[keySet][button - 1] = keys::FunctionName(*parsed, context_);
}

// As StoreCode, but the name is built on a context copy flagged as a combo slot.
void KeyAssignment::StoreComboSlot(int slot, const std::string& codeText) {
    const auto parsed = keys::ParseFunctionCode(codeText);
    if (!ValidSlot(slot) || !parsed) return;
    texts_.comboKeys[slot - 1] = keys::FunctionCodeText(*parsed);
    std::copy(parsed->bytes.begin(), parsed->bytes.end(),
              data_.bytes.begin() + static_cast<std::ptrdiff_t>(ComboKeyOffset(slot)));
    keys::OrvanFunctionContext slots = context_;
    slots.assigningComboSlot = true;
    slotNames_[slot - 1] = keys::FunctionName(*parsed, slots);
}

// The flag is cleared so the menu item gives a button code. The Left Key check compares the name
// the new code would get, before anything is stored.
AssignResult KeyAssignment::AssignItem(AssignView view, int keySet, int button, int item) {
    if (!ValidButton(keySet, button)) return AssignResult::NoCode;
    context_.assigningComboSlot = false;
    const std::string codeText = keys::FunctionCodeOfItem(item, context_);
    if (codeText.empty()) return AssignResult::NoCode;
    if (LeftKeyRuleApplies(view, keySet) &&
        !KeepsLeftKey(keySet, button, keys::FunctionName(codeText, context_))) {
        return AssignResult::Refused;
    }
    StoreCode(keySet, button, codeText);
    return AssignResult::Stored;
}

// The flag is set only around the lookup, so the shared context is back in button mode afterwards.
// The empty text is returned when the item gives no code.
std::string KeyAssignment::AssignComboSlot(int slot, int item) {
    if (!ValidSlot(slot)) return {};
    context_.assigningComboSlot = true;
    const std::string codeText = keys::FunctionCodeOfItem(item, context_);
    context_.assigningComboSlot = false;
    if (!codeText.empty()) StoreComboSlot(slot, codeText);
    return codeText;
}

// Unlike AssignItem, no Left Key rule is applied here.
bool KeyAssignment::ApplyCombination(int keySet, int button, const std::string& codeText) {
    if (!ValidButton(keySet, button) || !keys::ParseFunctionCode(codeText)) return false;
    StoreCode(keySet, button, codeText);
    return true;
}

// Only the sole Left Key of its set is refused, in every key set and view. The address becomes
// high then low byte: 0x0123 gives "10012300".
AssignResult KeyAssignment::AssignDeviceMacro(int keySet, int button, std::uint16_t address) {
    if (!ValidButton(keySet, button) || !context_.memoryIsI2c) return AssignResult::NoCode;
    if (IsOnlyLeftKey(keySet, button)) return AssignResult::Refused;
    StoreCode(keySet, button,
              "10" + keys::HexByte(static_cast<std::uint8_t>(address >> 8)) +
                  keys::HexByte(static_cast<std::uint8_t>(address & 0xFF)) + "00");
    return AssignResult::Stored;
}

// The level is clamped to 1..12 and kept in the context; byte 1 holds level - 1. Level 15 becomes
// 12 and gives "050B0000". Buttons are matched by name, and StoreCode renames each from its new
// code.
bool KeyAssignment::SettingAIMKey(int level) {
    context_.aimLevel = std::clamp(level, 1, 12);
    const std::u16string aim = Text(id::AimKey);
    const std::string codeText =
        "05" + keys::HexByte(static_cast<std::uint8_t>(context_.aimLevel - 1)) + "0000";
    bool found = false;
    for (int s = 0; s < kKeySetCount; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            if (names_[s][b - 1] != aim) continue;
            StoreCode(s, b, codeText);
            found = true;
        }
    }
    return found;
}

// Byte 1 is capped at 11 and then 1 is added, so 0x0B and 0x20 both give 12. The loop does not
// break, so the last matching button wins.
std::optional<int> KeyAssignment::AimLevelOfKeySet(int keySet) const {
    if (keySet < 0 || keySet >= kKeySetCount) return std::nullopt;
    const std::u16string aim = Text(id::AimKey);
    std::optional<int> level;
    for (int b = 1; b <= kButtonCount; ++b) {
        if (names_[keySet][b - 1] != aim) continue;
        if (const auto c = keys::ParseFunctionCode(code(keySet, b))) {
            level = std::min<int>(c->bytes[1], 11) + 1;
        }
    }
    return level;
}

// The "Fire Macro" names are fixed strings, not text lookups; the gun preset names are.
bool KeyAssignment::IsGunName(const std::u16string& name) const {
    if (name.empty()) return false;
    for (int n = 1; n <= keys::kFireMacroListSize; ++n) {
        const std::string fixed = "Fire Macro" + std::to_string(n);
        if (name == std::u16string(fixed.begin(), fixed.end())) return true;
    }
    for (int g = 0; g < kGunPresetCount; ++g) {
        if (name == Text(id::FirstGun + g)) return true;
    }
    return false;
}

// An empty wanted text never matches, so an empty lookup cannot match unnamed buttons.
bool KeyAssignment::HasNamed(int keySet, const std::u16string& wanted) const {
    if (keySet < 0 || keySet >= kKeySetCount || wanted.empty()) return false;
    return std::find(names_[keySet].begin(), names_[keySet].end(), wanted) != names_[keySet].end();
}

bool KeyAssignment::HasGunButton(int keySet) const {
    if (keySet < 0 || keySet >= kKeySetCount) return false;
    return std::any_of(names_[keySet].begin(), names_[keySet].end(),
                       [this](const std::u16string& n) { return IsGunName(n); });
}

// Every button with this name gets bytes 0..2 of base, not its own, and byte 3 set to mask.
void KeyAssignment::RewriteMask(int firstSet, int lastSet, const std::u16string& wanted,
                                const keys::FunctionCode& base, std::uint8_t mask) {
    keys::FunctionCode rewritten = base;
    rewritten.bytes[3] = mask;
    const std::string codeText = keys::FunctionCodeText(rewritten);
    for (int s = firstSet; s <= lastSet; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            if (names_[s][b - 1] == wanted) StoreCode(s, b, codeText);
        }
    }
}

// Unlike RewriteMask, each gun button keeps its own bytes 0..2 and only byte 3 changes.
void KeyAssignment::RewriteGunMasks(int firstSet, int lastSet, std::uint8_t mask) {
    for (int s = firstSet; s <= lastSet; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            if (!IsGunName(names_[s][b - 1])) continue;
            auto c = keys::ParseFunctionCode(code(s, b));
            if (!c) continue;
            c->bytes[3] = mask;
            StoreCode(s, b, keys::FunctionCodeText(*c));
        }
    }
}

std::uint8_t KeyAssignment::ChoiceMask() const {
    return MaskOfChoice(options_.fireFunChoice);
}

// Three fixed bytes, then the context's profile setting offset as the fourth byte.
std::string KeyAssignment::GameModeCode() const {
    return "07D1F0" + keys::HexByte(context_.profileSetting.offset);
}

// Slot 2 is written first. Turning the option on while a chord choice holds slot 2 clears that
// choice, the masks of all six kinds and the gun masks. Backward buttons then get the chord mask,
// or 0 when off. RefreshFireFun reads the options back from the codes.
OptionWrite KeyAssignment::SetLedModeSwitch(bool on) {
    options_.ledModeSwitch = on;
    StoreComboSlot(kChordSlot, on ? kLedModeCode : kNoCode);
    if (on && (options_.fireFunChoice == 5 || options_.fireFunChoice == 6)) {
        // The chord choice loses slot 2; its buttons stop asking for it.
        options_.fireFunChoice = 0;
        for (const ChoiceKind& kind : kChoiceKinds) {
            RewriteMask(0, kKeySetCount - 1, Text(kind.textId), kind.base, 0);
        }
        RewriteGunMasks(0, kKeySetCount - 1, 0);
    }
    RewriteMask(0, kKeySetCount - 1, Text(id::Backward), kChoiceKinds[kBackwardChoice - 1].base,
                on ? kChordMask : 0);
    RefreshFireFun();
    return OptionWrite::VendorSection;
}

// A chord choice turns the LED-mode option off, since both need slot 2. For example, entry 2 gives
// slot 4 the game-mode code and slot 2 kNoCode, DPI Loop buttons byte 3 = 0x08, and the other
// kinds 0.
OptionWrite KeyAssignment::SetFireFunChoice(int entry) {
    entry = std::clamp(entry, 0, 6);
    options_.fireFunChoice = entry;
    const bool chord = entry == 5 || entry == 6;
    if (chord) options_.ledModeSwitch = false;
    // Slot 2 stays with the LED-mode option while that is on.
    if (!options_.ledModeSwitch) StoreComboSlot(kChordSlot, chord ? GameModeCode() : kNoCode);
    StoreComboSlot(kLongPressSlot, entry >= 1 && entry <= 4 ? GameModeCode() : kNoCode);
    const std::uint8_t mask = MaskOfChoice(entry);
    // Only the chosen kind gets the mask; Backward keeps 0x02 while the LED-mode option is on.
    for (int k = 1; k <= 6; ++k) {
        std::uint8_t m = k == entry ? mask : 0;
        if (k == kBackwardChoice && options_.ledModeSwitch) m = kChordMask;
        const ChoiceKind& kind = kChoiceKinds[k - 1];
        RewriteMask(0, kKeySetCount - 1, Text(kind.textId), kind.base, m);
    }
    // Saved before RefreshFireFun recomputes gunFireMode from the codes. Gun buttons get the
    // choice's mask only when the option was on.
    const bool gunOn = options_.gunFireMode;
    RewriteGunMasks(0, kKeySetCount - 1, gunOn ? mask : 0);
    RefreshFireFun();
    // The option is the user's: the masks it just cleared for "none" must not
    // switch it off.
    options_.gunFireMode = gunOn;
    return OptionWrite::VendorSection;
}

// With choice 0 the mask is 0 even when the option is on, so the codes alone cannot show it; hence
// the restore after RefreshFireFun.
OptionWrite KeyAssignment::SetGunFireMode(bool on) {
    options_.gunFireMode = on;
    RewriteGunMasks(0, kKeySetCount - 1, on ? ChoiceMask() : 0);
    RefreshFireFun();
    options_.gunFireMode = on;
    return OptionWrite::VendorSection;
}

// Toggle 8 acts only on key set 1, only when it has a gun button, and rewrites only that set's gun
// buttons. Toggles 1..7 need a button of the toggle's kind: toggle 1 Backward, toggle n kind n - 2
// (toggle 4 is DpiLoop + 1, entry 3). Clicking the active choice sets it back to 0.
OptionWrite KeyAssignment::ClickModeSwitchToggle(int toggle, int keySet) {
    RefreshButtonNames();
    if (toggle == 8) {
        if (keySet != 1 || !HasGunButton(keySet)) return OptionWrite::None;
        options_.gunFireMode = !options_.gunFireMode;
        RewriteGunMasks(1, 1, options_.gunFireMode ? ChoiceMask() : 0);
        const bool on = options_.gunFireMode;
        RefreshFireFun();
        options_.gunFireMode = on;
        return OptionWrite::VendorSection;
    }
    if (toggle < 1 || toggle > 7) return OptionWrite::None;
    const int required = toggle == 1 ? id::Backward : kChoiceKinds[toggle - 2].textId;
    if (!HasNamed(keySet, Text(required))) return OptionWrite::None;
    if (toggle == 1) return SetLedModeSwitch(!options_.ledModeSwitch);
    const int entry = toggle - 1;
    return SetFireFunChoice(options_.fireFunChoice == entry ? 0 : entry);
}

// Toggle 1 is the LED-mode option, toggle 8 gun mode, and toggles 2..7 are choice entries 1..6.
bool KeyAssignment::ToggleTicked(int toggle) const {
    if (toggle == 1) return options_.ledModeSwitch;
    if (toggle == 8) return options_.gunFireMode;
    return toggle >= 2 && toggle <= 7 && options_.fireFunChoice == toggle - 1;
}

// maskOf returns wanted only when some button of that name in any key set carries exactly wanted
// in byte 3.
void KeyAssignment::RefreshFireFun() {
    RefreshButtonNames();
    // The "Combo Enable" selectors, from the buttons of all three key sets.
    auto maskOf = [this](int textId, std::uint8_t wanted) -> std::uint8_t {
        const std::u16string n = Text(textId);
        for (int s = 0; s < kKeySetCount; ++s) {
            for (int b = 1; b <= kButtonCount; ++b) {
                if (names_[s][b - 1] != n) continue;
                const auto c = keys::ParseFunctionCode(code(s, b));
                if (c && c->bytes[3] == wanted) return wanted;
            }
        }
        return 0;
    };
    keys::OrvanComboMasks& masks = context_.comboMasks;
    masks.middle = maskOf(id::MiddleKey, kLongPressMask);
    masks.dpiCycle = maskOf(id::DpiLoop, kLongPressMask);
    masks.dpiUp = maskOf(id::DpiLoop + 1, kLongPressMask);
    masks.dpiDown = maskOf(id::DpiLoop + 2, kLongPressMask);
    masks.backward = maskOf(id::Backward, kChordMask);
    masks.forward = maskOf(id::Forward, kChordMask);
    // The first gun button's byte 3 is taken, then any later nonzero byte 3 replaces it. Masks
    // 0x08 then 0 leave 0x08.
    options_.gunMask = 0;
    for (int s = 0; s < kKeySetCount; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            if (!IsGunName(names_[s][b - 1])) continue;
            // Any gun button with a mask turns the option on, not only the last.
            const auto c = keys::ParseFunctionCode(code(s, b));
            if (c && (options_.gunMask == 0 || c->bytes[3] != 0)) options_.gunMask = c->bytes[3];
        }
    }

    // The engineering choices, from the masks and the slots that carry the mode switch.
    const std::u16string game = Text(id::GameMode);
    // Long-press choices count only when slot 4 is named game mode, chord choices only when slot 2
    // is. Later checks overwrite earlier ones: with middle and DPI down both at 0x08, the choice
    // is 4.
    const bool longPressSlot = comboSlotName(kLongPressSlot) == game;
    const bool chordSlot = comboSlotName(kChordSlot) == game;
    int choice = 0;
    if (longPressSlot) {
        if (masks.middle == kLongPressMask) choice = 1;
        if (masks.dpiCycle == kLongPressMask) choice = 2;
        if (masks.dpiUp == kLongPressMask) choice = 3;
        if (masks.dpiDown == kLongPressMask) choice = 4;
    }
    if (chordSlot) {
        if (masks.backward == kChordMask) choice = 5;
        if (masks.forward == kChordMask) choice = 6;
    }
    options_.fireFunChoice = choice;
    // Gun mode needs a nonzero gun mask and a slot carrying the game mode.
    options_.gunFireMode = options_.gunMask != 0 && (longPressSlot || chordSlot);
    options_.ledModeSwitch = comboSlotCode(kChordSlot) == kLedModeCode;
}

// Buttons are matched by the names built from the old fire key parameters. Only after every fire
// key is recoded does context_ take the new parameters and the names get rebuilt.
void KeyAssignment::RecodeFireKeys(
    const std::array<keys::OrvanFireKey, keys::kOrvanFireKeyCount>& fireKeys) {
    RefreshButtonNames();
    keys::OrvanFunctionContext next = context_;
    next.fireKeys = fireKeys;
    next.assigningComboSlot = false;
    for (int n = 1; n <= keys::kOrvanFireKeyCount; ++n) {
        const std::u16string wanted = Text(id::FireKey1 + n - 1);
        // The code comes from menu item 2100 + n - 1, under the new parameters.
        const std::string codeText = keys::FunctionCodeOfItem(2100 + n - 1, next);
        for (int s = 0; s < kKeySetCount; ++s) {
            for (int b = 1; b <= kButtonCount; ++b) {
                // Not StoreCode: it would rename the button with the old
                // parameters, and a later fire key could take it again.
                const auto parsed = keys::ParseFunctionCode(codeText);
                // An empty fire key text is skipped, so it cannot match unnamed buttons.
                if (wanted.empty() || names_[s][b - 1] != wanted || !parsed) continue;
                texts_.profiles[s][b - 1] = codeText;
                const auto at = static_cast<std::ptrdiff_t>(KeyEntryOffset(s, b));
                std::copy(parsed->bytes.begin(), parsed->bytes.end(), data_.bytes.begin() + at);
            }
        }
    }
    context_.fireKeys = fireKeys;
    RefreshButtonNames();
}

// Byte 1's low nibble + 1 gives the count, bytes 2..3 big-endian the interval, and bit 7 of byte 1
// the hold. Bytes 0x83, 0x00, 0x64 give 4, 100 and true; the last matching button wins.
std::array<std::optional<keys::OrvanFireKey>, keys::kOrvanFireKeyCount>
KeyAssignment::FireKeysOfKeySet(int keySet) const {
    std::array<std::optional<keys::OrvanFireKey>, keys::kOrvanFireKeyCount> seen;
    if (keySet < 0 || keySet >= kKeySetCount) return seen;
    for (int n = 1; n <= keys::kOrvanFireKeyCount; ++n) {
        const std::u16string wanted = Text(id::FireKey1 + n - 1);
        if (wanted.empty()) continue;
        for (int b = 1; b <= kButtonCount; ++b) {
            if (names_[keySet][b - 1] != wanted) continue;
            const auto c = keys::ParseFunctionCode(code(keySet, b));
            if (!c || !c->is(keys::FunctionType::FireKey)) continue;
            seen[static_cast<std::size_t>(n - 1)] =
                keys::OrvanFireKey{(c->bytes[1] & 0x0F) + 1, c->bytes[2] * 256 + c->bytes[3],
                                   (c->bytes[1] & 0x80) != 0};
        }
    }
    return seen;
}

// Covers key sets 0 and 1 only. Bytes 1..2 form the address big-endian, matched against in-use
// macros; if several share it, the last one's name wins.
KeysParameters KeyAssignment::InitKeysParameters() const {
    KeysParameters kept;
    for (int s = 0; s < 2; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            const auto c = keys::ParseFunctionCode(code(s, b));
            if (!c || !c->is(keys::FunctionType::DeviceMacro)) continue;
            const auto address = static_cast<std::uint16_t>(c->bytes[1] * 256 + c->bytes[2]);
            for (const keys::DeviceMacroEntry& macro : context_.deviceMacros) {
                if (macro.inUse && macro.address == address) kept[s][b - 1] = macro.name;
            }
        }
    }
    return kept;
}

// The context gets the new list first, so StoreCode names buttons by it. Each button that had a
// macro name gets the new address of the in-use macro of that name, or kNoCode when it is gone. A
// move from 0x0040 to 0x0020 turns "10004000" into "10002000". The text is compared before
// StoreCode replaces it.
bool KeyAssignment::RefreshKeysParameters(const KeysParameters& before,
                                          const std::vector<keys::DeviceMacroEntry>& macros) {
    context_.deviceMacros = macros;
    bool changed = false;
    for (int s = 0; s < 2; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            const std::u16string& wanted = before[s][b - 1];
            if (wanted.empty()) continue;
            std::string codeText = kNoCode;
            for (const keys::DeviceMacroEntry& macro : macros) {
                if (!macro.inUse || macro.name != wanted) continue;
                codeText = "10" + keys::HexByte(static_cast<std::uint8_t>(macro.address >> 8)) +
                           keys::HexByte(static_cast<std::uint8_t>(macro.address & 0xFF)) + "00";
                break;
            }
            if (codeText != code(s, b)) changed = true;
            StoreCode(s, b, codeText);
        }
    }
    return changed;
}

}  // namespace orvan
