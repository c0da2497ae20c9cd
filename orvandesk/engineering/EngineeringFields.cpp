/*
 * Holds the engineering page's field tables and the entry rules of its text boxes as plain
 * functions over static data. A combo box is one OptionField over a bit range of an image byte:
 * WithOptionItem writes an item's bit pattern into that byte, and OptionItemOf maps the bits back
 * to an item. The page turns register, id and code text into bytes with ParseRegister, ParseUsbId
 * and ParseCode, all built on ParseHex or plain decimal digits. UsbStringBytes and UsbStringText
 * convert between the product string and its image bytes. Hex2 and Hex4 format values for display.
 */
#include "orvandesk/engineering/EngineeringFields.h"

#include <algorithm>
#include <cstdio>

namespace orvan::engineering {

namespace {

using F = OptionField;

// The Disable/Enable captions shared by the on/off boxes; only the first two entries are copied
// into those fields' items, and the two null slots just fill the array.
constexpr const char* kOff[4] = {"Disable", "Enable", nullptr, nullptr};

// Bits 2..0 of byte 4 and 7..4 of byte 8 have no box: they are kept.
constexpr std::array<OptionField, 23> kOptionFields = {{
    // Byte 4
    F{"cb_ICType",
      "IC Type:",
      field::Option0,
      7,
      6,
      4,
      {"OrvanA", "OrvanA", "OrvanB", "OrvanC/OrvanB"},
      {0, 1, 2, 3}},
    F{"cb_RepRate",
      "USB Report:",
      field::Option0,
      5,
      4,
      4,
      {"125Hz", "250Hz", "500Hz", "1000Hz"},
      {0, 1, 2, 3}},
    F{"cb_SensorEnhance",
      "Sensor Enhance:",
      field::Option0,
      3,
      3,
      2,
      {kOff[0], kOff[1], nullptr, nullptr},
      {0, 1, 0, 0}},
    // Byte 5
    F{"cb_Package",
      "LED Type:",
      field::Option4,
      7,
      7,
      2,
      {"Z-Uduz LED", "RGB LED", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_KbdType",
      "Key Type:",
      field::Option4,
      6,
      6,
      2,
      {"IO", "Multi Key", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_CPIIndication",
      "CPI Indication:",
      field::Option4,
      5,
      4,
      3,
      {"No Indication", "Fade ", "Flash", nullptr},
      {1, 2, 3, 0}},
    F{"cb_CPISet",
      "CPI Set:",
      field::Option4,
      3,
      2,
      4,
      {"800,1200,1600,2400", "600,1200,2400,4800", "1000,2400,3200,6000", "400,800,1600,2400"},
      {3, 2, 1, 0}},
    F{"cb_CPILevel",
      "CPI Level:",
      field::Option4,
      1,
      0,
      4,
      {"1st", "4th", "3rd", "2nd"},
      {0, 1, 2, 3}},
    // Byte 6
    F{"cb_SensorRotation",
      "Sensor Rotation:",
      field::Option5,
      7,
      6,
      4,
      {"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0"},
      {3, 2, 1, 0}},
    F{"cb_CPIPrescaleSel",
      "CPI Prescale:",
      field::Option5,
      5,
      4,
      4,
      {"1.00x", "1.12x", "1.25x", "1.33x"},
      {3, 1, 2, 0}},
    F{"cb_FireKeyFreq",
      "Fire Key Freq:",
      field::Option5,
      3,
      2,
      4,
      {"Random", "3Hz", "4Hz", "5Hz"},
      {0, 1, 2, 3}},
    F{"cb_FireKeyCount",
      "Fire Key Count:",
      field::Option5,
      1,
      0,
      4,
      {"Continue", "4 times", "3 times", "2 times"},
      {0, 1, 2, 3}},
    // Byte 7
    F{"cb_LEDCtrl0",
      "LED Ctrl 0:",
      field::Option6,
      7,
      7,
      2,
      {"open drain", "drive high", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_LEDCtrl1",
      "LED Ctrl 1:",
      field::Option6,
      6,
      6,
      2,
      {"high active", "low active", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_LEDModeFuse",
      "LED Mode Fuse:",
      field::Option6,
      5,
      4,
      4,
      {"1/F3(ZK LED)", "2/F2(ZK LED)", "5/F1(ZK LED)", "4/2(28s Sync LED)"},
      {0, 1, 2, 3}},
    F{"cb_ComboKeyTime",
      "Combo Key Time:",
      field::Option6,
      3,
      3,
      2,
      {"2s", "3s", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_USBCDR",
      "USB CDR:",
      field::Option6,
      2,
      2,
      2,
      {"CDR2", "CDR1", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_SensorSleep",
      "Sensor Sleep:",
      field::Option6,
      1,
      1,
      2,
      {"Enable", "Disable", nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_LEDPower",
      "Usb Msc Mode:",
      field::Option6,
      0,
      0,
      2,
      {"drive high", "open drain", nullptr, nullptr},
      {0, 1, 0, 0}},
    // Byte 8
    F{"cb_EFTrelyNAK",
      "EFT rely NAK:",
      field::Option7,
      3,
      3,
      2,
      {kOff[0], kOff[1], nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_EFTrelug",
      "EFT relug:",
      field::Option7,
      2,
      2,
      2,
      {kOff[0], kOff[1], nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_KeepProfileInfo",
      "Keep Profile Info:",
      field::Option7,
      1,
      1,
      2,
      {kOff[0], kOff[1], nullptr, nullptr},
      {0, 1, 0, 0}},
    F{"cb_ProfileLEDFlash",
      "Profile LED Flash:",
      field::Option7,
      0,
      0,
      2,
      {kOff[0], kOff[1], nullptr, nullptr},
      {0, 1, 0, 0}},
}};

// One box per image byte 9..41, in offset order; every box takes two hex digits except
// edt_LEDInit0, which takes four.
constexpr std::array<SensorRegister, field::kSensorRegisterCount> kRegisters = {{
    {"edt_Avg_lb_lq", 9, 2},
    {"edt_Avg_hb_lq", 10, 2},
    {"edt_Avg_tg_lq", 11, 2},
    {"edt_Avg_lb", 12, 2},
    {"edt_Avg_hb", 13, 2},
    {"edt_Avg_tg", 14, 2},
    {"edt_MiscBitCfg", 15, 2},
    {"edt_HSqDcrDiv_LSqDcrDiv", 16, 2},
    {"edt_LfBpsShlThr", 17, 2},
    {"edt_LfHfsqThr", 18, 2},
    {"edt_CrpThrGain1Sql", 19, 2},
    {"edt_CrpThrGain1Sqh", 20, 2},
    {"edt_CrpThrGain2Sql", 21, 2},
    {"edt_CrpThrGain2Sqh", 22, 2},
    {"edt_CrpThrGain4Sql", 23, 2},
    {"edt_CrpThrGain4Sqh", 24, 2},
    {"edt_CrpThrGain8Sqx", 25, 2},
    {"edt_BpGainThr_LandThrWeight", 26, 2},
    {"edt_CrpCntThr_LftBpsGainThr", 27, 2},
    {"edt_HsqCorBit_LsqCorBit", 28, 2},
    {"edt_LftCorBitAvgThr", 29, 2},
    {"edt_SubpixCorBit_MaxGain", 30, 2},
    {"edt_MaxShut", 31, 2},
    {"edt_LandCntThr", 32, 2},
    {"edt_LiftCntThr", 33, 2},
    {"edt_CorBitHfsqThr", 34, 2},
    {"edt_illumXledAvgThr", 35, 2},
    {"edt_BpHfsqThr", 36, 2},
    {"edt_HgLsqCorBit_LgLsqCorBit", 37, 2},
    {"edt_HgLsqThr", 38, 2},
    {"edt_Misc_G8CorBit", 39, 2},
    {"edt_LEDInit0", 40, 4},
    {"edt_LEDInit1", 41, 2},
}};

// Value of one hex digit in either case; -1 tells ParseHex that the text is not hex.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The table is static, so the span and the pointers FindOptionField returns stay valid for the
// whole program.
std::span<const OptionField> OptionFields() {
    return kOptionFields;
}

// Linear search by exact, case-sensitive name; nullptr when no box has that name.
const OptionField* FindOptionField(std::string_view name) {
    for (const OptionField& f : OptionFields()) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

// Example, cb_CPISet (bits 3..2, values {3,2,1,0}): item 1 gives pattern 2 << 2 = 0x08, and byte
// 0xFF becomes (0xFF & ~0x0C) | 0x08 = 0xFB, so every other bit is kept.
uint8_t WithOptionItem(uint8_t byte, const OptionField& field, int item) {
    if (item < 0 || item >= field.itemCount) return byte;
    const uint8_t bits =
        static_cast<uint8_t>(field.values[static_cast<std::size_t>(item)] << field.lowBit);
    // Masking the shifted pattern again keeps a value too wide for the field from spilling into
    // neighbouring bits.
    return static_cast<uint8_t>((byte & ~field.mask()) | (bits & field.mask()));
}

// Only the first itemCount values are searched, so the zero padding of two-item fields never
// matches by accident.
int OptionItemOf(uint8_t byte, const OptionField& field) {
    const uint8_t value = static_cast<uint8_t>((byte & field.mask()) >> field.lowBit);
    for (int i = 0; i < field.itemCount; ++i) {
        if (field.values[static_cast<std::size_t>(i)] == value) return i;
    }
    // Example, cb_CPIIndication has values {1,2,3} for its three items: bits 5..4 = 00 match none
    // of them and show item 0, which itself stands for pattern 1.
    return 0;
}

// Any offset that is not one of the five option bytes gives an empty caption instead of null.
const char* OptionGroupCaption(std::size_t offset) {
    switch (offset) {
        case field::Option0:
            return "Option 0 (0x70E0)";
        case field::Option4:
            return "Option 4 (0x70E4)";
        case field::Option5:
            return "Option 5 (0x70E5)";
        case field::Option6:
            return "Option 6 (0x70E6)";
        case field::Option7:
            return "Option 7 (0x70E7)";
        default:
            return "";
    }
}

std::span<const SensorRegister> SensorRegisters() {
    return kRegisters;
}

// Text longer than `digits` is refused before conversion, so at most four digits reach `v` and it
// cannot overflow. Example: "1aF" gives 1*256 + 10*16 + 15 = 431.
std::optional<unsigned> ParseHex(std::string_view text, int digits) {
    if (text.empty() || text.size() > static_cast<std::size_t>(digits)) return std::nullopt;
    unsigned v = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<unsigned>(d);
    }
    return v;
}

// Four digits are accepted so an over-long entry can be corrected rather than refused: "1A0" is
// 0x1A0, above 0xFF, so the value becomes 0xFF and the box must show "FF"; "7f" gives 0x7F with no
// correction; empty or non-hex text gives neither.
RegisterEntry ParseRegister(std::string_view hexText) {
    const auto v = ParseHex(hexText, 4);
    if (!v) return {};
    if (*v > 0xFF) return {0xFF, std::string("FF")};
    return {static_cast<uint8_t>(*v), std::nullopt};
}

std::optional<uint16_t> ParseUsbId(std::string_view hexText) {
    // The length is checked first because ParseHex alone would accept one to three digits; "04D"
    // gives nothing even though it is valid hex.
    if (hexText.size() != 4) return std::nullopt;
    const auto v = ParseHex(hexText, 4);
    if (!v) return std::nullopt;
    return static_cast<uint16_t>(*v);
}

// Up to three decimal digits, so the largest value is 999 and fits in `unsigned`. "300" becomes
// 255 and the box must show "255"; "007" gives 7 with no correction; a sign, a space or a letter
// gives nothing.
CodeEntry ParseCode(std::string_view decimalText) {
    if (decimalText.empty() || decimalText.size() > 3) return {};
    unsigned v = 0;
    for (char c : decimalText) {
        if (c < '0' || c > '9') return {};
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > 255) return {255, std::string("255")};
    return {static_cast<uint8_t>(v), std::nullopt};
}

std::array<uint8_t, field::kUsbProductStringSize> UsbStringBytes(std::string_view text) {
    // Zero-initialised, so a shorter text leaves the remaining bytes zero, which is where
    // UsbStringText stops reading.
    std::array<uint8_t, field::kUsbProductStringSize> out{};
    const std::size_t n = std::min(text.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The test is made per byte, so each byte of a multi-byte UTF-8 character becomes its own
        // '?'.
        out[i] = c >= 0x20 && c < 0x7F ? c : static_cast<uint8_t>('?');
    }
    return out;
}

// A zero byte ends the string; when none of the bytes is zero, all of them are converted.
std::string UsbStringText(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (b == 0) break;
        out.push_back(b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '?');
    }
    return out;
}

// Three chars hold two digits plus the terminator, enough for any uint8_t.
std::string Hex2(uint8_t value) {
    char s[3];
    std::snprintf(s, sizeof s, "%02X", value);
    return s;
}

// Five chars hold four digits plus the terminator, enough for any uint16_t.
std::string Hex4(uint16_t value) {
    char s[5];
    std::snprintf(s, sizeof s, "%04X", value);
    return s;
}

}  // namespace orvan::engineering
