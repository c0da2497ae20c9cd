// The engineering page's plain rules: option bit fields, register, id and
// code entry, the USB string bytes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "orvandesk/engineering/EngineeringFields.h"

namespace orvan::engineering {
namespace {

struct OptionCase {
    const char* field;
    uint8_t before;
    int item;
    uint8_t after;
};

TEST(EngineeringFields, AnItemSetsOnlyItsBits) {
    const OptionCase cases[] = {
        {"cb_RepRate", 0x0F, 3, 0x3F},  // 1000 Hz over 125 Hz: bits 5..4 = 11
        {"cb_RepRate", 0xFF, 0, 0xCF},  // 125 Hz clears them, the rest kept
        {"cb_ICType", 0x00, 3, 0xC0},
        {"cb_SensorEnhance", 0xF7, 1, 0xFF},
        {"cb_CPIIndication", 0x00, 0, 0x10},   // "No Indication" is 01
        {"cb_CPIIndication", 0x00, 1, 0x20},   // "Fade " 10
        {"cb_CPISet", 0x00, 0, 0x0C},          // item 0 is 11
        {"cb_CPISet", 0xFF, 3, 0xF3},          // item 3 is 00
        {"cb_CPILevel", 0x00, 3, 0x03},        // "2nd" 11
        {"cb_CPIPrescaleSel", 0x00, 1, 0x10},  // "1.12x" 01
        {"cb_SensorRotation", 0x00, 0, 0xC0},  // 0 degrees 11
        {"cb_LEDPower", 0x00, 1, 0x01},
        {"cb_EFTrelyNAK", 0xF0, 1, 0xF8},  // bits 7..4 kept
        {"cb_ProfileLEDFlash", 0xFF, 0, 0xFE},
        {"cb_Package", 0x12, 7, 0x12},  // an item out of range changes nothing
    };
    for (const auto& c : cases) {
        const OptionField* f = FindOptionField(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(WithOptionItem(c.before, *f, c.item), c.after) << c.field << " " << c.item;
        if (c.item < f->itemCount && c.after != c.before) {
            EXPECT_EQ(OptionItemOf(c.after, *f), c.item) << c.field;
        }
    }
    // 00 in the indication bits is shown as "No Indication".
    EXPECT_EQ(OptionItemOf(0x00, *FindOptionField("cb_CPIIndication")), 0);
}

TEST(EngineeringFields, FieldsOfOneByteDoNotOverlap) {
    std::map<std::size_t, uint8_t> used;
    for (const OptionField& f : OptionFields()) {
        EXPECT_EQ(used[f.offset] & f.mask(), 0) << f.name;
        used[f.offset] |= f.mask();
        EXPECT_STRNE(OptionGroupCaption(f.offset), "");
    }
    EXPECT_EQ(used[field::Option0], 0xF8);  // bits 2..0 kept
    EXPECT_EQ(used[field::Option7], 0x0F);  // bits 7..4 kept
    ASSERT_EQ(SensorRegisters().size(), 33U);
    for (std::size_t i = 0; i < SensorRegisters().size(); ++i)
        EXPECT_EQ(SensorRegisters()[i].offset, 9 + i);
}

TEST(EngineeringFields, EntryRules) {
    EXPECT_EQ(ParseRegister("7f").value, 0x7F);
    EXPECT_FALSE(ParseRegister("7f").corrected);
    EXPECT_EQ(ParseRegister("100").value, 0xFF);
    EXPECT_EQ(ParseRegister("100").corrected, "FF");
    EXPECT_FALSE(ParseRegister("").value);
    EXPECT_FALSE(ParseRegister("G1").value);

    EXPECT_EQ(ParseUsbId("1bcf"), 0x1BCF);
    EXPECT_FALSE(ParseUsbId("1B"));
    EXPECT_FALSE(ParseUsbId("1BCF0"));
    EXPECT_FALSE(ParseUsbId("1BXF"));

    EXPECT_EQ(ParseCode("300").value, 255);
    EXPECT_EQ(ParseCode("300").corrected, "255");
    EXPECT_EQ(ParseCode("256").value, 255);
    EXPECT_EQ(ParseCode("255").value, 255);
    EXPECT_FALSE(ParseCode("255").corrected);
    EXPECT_EQ(ParseCode("0").value, 0);
    EXPECT_FALSE(ParseCode("").value);
}

TEST(EngineeringFields, UsbStringBytes) {
    const auto bytes = UsbStringBytes("Mouse");
    const std::array<uint8_t, 16> expected = {'M', 'o', 'u', 's', 'e'};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(UsbStringText(bytes), "Mouse");
    // Past 16 characters the text is cut; what one byte cannot hold becomes '?'.
    EXPECT_EQ(UsbStringText(UsbStringBytes("HID Gaming mouse and more")), "HID Gaming mouse");
    EXPECT_EQ(UsbStringText(UsbStringBytes("a\xC3\xA9")), "a??");
    int covered = 0;
    for (const LivePiece& p : kUsbStringPieces) {
        EXPECT_EQ(p.address, 111 + covered);
        covered += p.length;
    }
    EXPECT_EQ(covered, 16);
}

}  // namespace
}  // namespace orvan::engineering
