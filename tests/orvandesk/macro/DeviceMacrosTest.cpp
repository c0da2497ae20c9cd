/*
 * Checks how macros are packed into the device's macro area. Each record is a 16-byte name field
 * followed by its events up to a closing 0x00, and records sit back to back from address 0x0200.
 * Additions are built from 256-byte library bodies, and a removal moves later records forward.
 * Unpacking a read area rebuilds the same slots, and it stops at erased memory, at a record the
 * area cannot finish, or at a byte that is not an event. A refused addition must leave the area
 * unchanged, byte for byte.
 */
#include "orvandesk/macro/DeviceMacros.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/macro/MacroName.h"

namespace orvan {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::array<std::uint8_t, 16> Name(std::u16string_view name) {
    std::array<std::uint8_t, 16> field{};
    macro::EncodeName(name, field);
    return field;
}

// A library body of 256 bytes: `events` key presses and releases (two bytes
// each) and a pause of three when `pause`, closed by 0x00.
Bytes Body(int keyEvents, bool pause = false) {
    Bytes body;
    if (pause) body.insert(body.end(), {0xFE, 0x00, 0x0A});
    for (int i = 0; i < keyEvents; ++i) {
        body.push_back(i % 2 == 0 ? 0x82 : 0x02);
        body.push_back(0x04);
    }
    body.push_back(0x00);
    // The body is padded with zeros to 256 bytes, but the packed length counts only up to the
    // first 0x00. B's 4 events therefore pack as 8 bytes plus the 0x00.
    body.resize(256, 0x00);
    return body;
}

// A: 3 + 26 bytes of events and the 0x00, 30 bytes.
const Bytes kBodyA = Body(13, true);
const Bytes kBodyB = Body(4);

// A packs as 16 + 30 = 46 bytes at 0x0200, so B starts at 0x0200 + 46 = 0x022E. events() returns
// B's 8 event bytes without the closing 0x00.
TEST(DeviceMacros, AddedMacrosArePackedBackToBackWithTheirAddresses) {
    DeviceMacros m;
    m.Unpack(DeviceMacroAreaBuf{});
    ASSERT_EQ(m.Add(Name(u"A"), kBodyA, true), DeviceMacroAdd::Added);
    ASSERT_EQ(m.Add(Name(u"B"), kBodyB, true), DeviceMacroAdd::Added);

    ASSERT_EQ(m.count(), 2);
    EXPECT_EQ(m.address(0), 0x0200);
    EXPECT_EQ(m.length(0), 46);
    EXPECT_EQ(m.address(1), 0x022E);
    EXPECT_EQ(m.length(1), 16 + 9);
    EXPECT_EQ(m.total(), 46 + 25);
    EXPECT_EQ(m.name(1), u"B");
    EXPECT_EQ(Bytes(m.events(1).begin(), m.events(1).end()),
              Bytes(kBodyB.begin(), kBodyB.begin() + 8));

    // The area: A's name, its events, B's name right behind A's 0x00, zeros after.
    const DeviceMacroAreaBuf& area = m.area();
    EXPECT_EQ(area[0], 0x00);
    EXPECT_EQ(area[1], 'A');
    EXPECT_EQ(area[16], 0xFE);
    // Offset 45 holds A's closing 0x00, the last of its 46 bytes, and B's name field begins at
    // offset 46.
    EXPECT_EQ(area[45], 0x00);
    EXPECT_EQ(area[47], 'B');
    EXPECT_EQ(area[46 + 16], 0x82);
    EXPECT_TRUE(std::all_of(area.begin() + 71, area.end(), [](auto b) { return b == 0; }));

    // Deleting A moves B to the front.
    ASSERT_TRUE(m.Remove(0));
    ASSERT_EQ(m.count(), 1);
    EXPECT_EQ(m.name(0), u"B");
    EXPECT_EQ(m.address(0), 0x0200);
    EXPECT_EQ(m.area()[1], 'B');
    // slotAt matches only addresses where a record starts, and after the move no record begins at
    // 0x022E.
    EXPECT_EQ(m.slotAt(0x0200), 0);
    EXPECT_EQ(m.slotAt(0x022E), -1);
}

TEST(DeviceMacros, UnpackingAReadAreaGivesTheSameSlotsAsTheAdditions) {
    DeviceMacros added;
    added.Add(Name(u"A"), kBodyA, true);
    added.Add(Name(u"B"), kBodyB, true);
    DeviceMacros read;
    read.Unpack(added.area());
    EXPECT_EQ(read.area(), added.area());
    ASSERT_EQ(read.entries().size(), 2u);
    EXPECT_EQ(read.entries()[1].address, 0x022E);
    EXPECT_EQ(read.entries()[1].name, u"B");
}

TEST(DeviceMacros, RefusalsLeaveTheAreaAsItWas) {
    DeviceMacros m;
    ASSERT_EQ(m.Add(Name(u"A"), kBodyA, true), DeviceMacroAdd::Added);
    const DeviceMacroAreaBuf before = m.area();
    EXPECT_EQ(m.Add(Name(u"A"), kBodyB, true), DeviceMacroAdd::NameExists);
    // With false as the third argument, the addition is refused even though the name is new.
    EXPECT_EQ(m.Add(Name(u"C"), kBodyB, false), DeviceMacroAdd::Refused);
    EXPECT_EQ(m.area(), before);
    EXPECT_EQ(m.count(), 1);

    // 272 + 46 fit; the next 272 do not.
    Bytes longest(256, 0x00);
    // Events fill bytes 0 to 253 and leave 254 and 255 at 0x00, so L1 packs as 16 + 255 = 271.
    // Together 46 + 271 = 317 fits, but a second 271 would reach 588, beyond 512 bytes.
    for (std::size_t i = 0; i + 2 < 256; i += 2) {
        longest[i] = i % 4 == 0 ? 0x82 : 0x02;
        longest[i + 1] = 0x04;
    }
    ASSERT_EQ(m.Add(Name(u"L1"), longest, true), DeviceMacroAdd::Added);
    ASSERT_EQ(m.length(1), 16 + 255);
    const DeviceMacroAreaBuf full = m.area();
    EXPECT_EQ(m.Add(Name(u"L2"), longest, true), DeviceMacroAdd::TooLong);
    EXPECT_EQ(m.area(), full);
    EXPECT_EQ(m.count(), 2);
}

// Each empty macro is 16 name bytes plus the 0x00, 17 bytes in all, so 15 of them use 255 bytes.
// The sixteenth is refused by the slot count, not for lack of space.
TEST(DeviceMacros, FifteenEmptyMacrosFillTheListThoughBytesRemain) {
    DeviceMacros m;
    const Bytes empty(256, 0x00);
    for (int k = 0; k < kDeviceMacroSlots; ++k) {
        ASSERT_EQ(
            m.Add(Name(u"M" + std::u16string(1, static_cast<char16_t>(u'a' + k))), empty, true),
            DeviceMacroAdd::Added);
    }
    EXPECT_EQ(m.total(), 15 * 17);
    EXPECT_EQ(m.address(14), 512 + 14 * 17);
    EXPECT_EQ(m.Add(Name(u"P"), empty, true), DeviceMacroAdd::Refused);
    EXPECT_EQ(m.count(), 15);
}

struct UnpackCase {
    const char* what;
    Bytes area;
    int count;
    std::vector<std::uint16_t> lengths;
};

Bytes Record(std::u16string_view name, const Bytes& events) {
    const auto field = Name(name);
    Bytes r(field.begin(), field.end());
    r.insert(r.end(), events.begin(), events.end());
    return r;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(DeviceMacros, UnpackingStopsWhereTheListEndsOrTheAreaCannotHoldARecord) {
    const Bytes keyEvents{0x82, 0x04, 0x02, 0x04, 0x00};
    // Two records of 240 bytes, then one at 480 whose events run to the end
    // of the area without their 0x00.
    Bytes events224{0xFE, 0x00, 0x0A};
    while (events224.size() < 223) events224.insert(events224.end(), {0x82, 0x04});
    // FE 00 0A plus 110 event pairs make 223 bytes, and the 0x00 brings this to 224. Each record
    // is then 16 + 224 = 240 bytes, and Z's 16-byte name and 16 bytes of 0x82 exactly fill offsets
    // 480 to 511.
    events224.push_back(0x00);
    const Bytes cutOff =
        Concat({Record(u"A", events224), Record(u"B", events224), Record(u"Z", Bytes(16, 0x82))});
    // In the stray-byte case A counts 19 bytes, the 16-byte name plus 0x82 0x04 and the 0x77, and
    // B is never read.
    const UnpackCase cases[] = {
        {"erased memory", Bytes(512, 0xFF), 0, {}},
        {"zero area", Bytes(512, 0x00), 0, {}},
        {"0xFF in the second byte ends the list",
         Concat({Record(u"A", keyEvents), Bytes{0x00, 0xFF}}),
         1,
         {21}},
        {"an empty macro is 17 bytes",
         Concat({Record(u"A", {0x00}), Record(u"B", keyEvents)}),
         2,
         {17, 21}},
        {"record reaching past the area", cutOff, 2, {240, 240}},
        {"a stray byte closes the macro and the list",
         Concat({Record(u"A", {0x82, 0x04, 0x77, 0x02, 0x04, 0x00}), Record(u"B", keyEvents)}),
         1,
         {19}},
    };
    for (const UnpackCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceMacroAreaBuf area{};
        // A case shorter than 512 bytes leaves the rest of the area at zero.
        std::copy_n(c.area.begin(), std::min<std::size_t>(c.area.size(), 512), area.begin());
        DeviceMacros m;
        m.Unpack(area);
        ASSERT_EQ(m.count(), c.count);
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(m.length(k), c.lengths[static_cast<std::size_t>(k)]);
        // Always repacked: what would go back to the mouse reads the same.
        DeviceMacros again;
        again.Unpack(m.area());
        EXPECT_EQ(again.area(), m.area());
    }
    DeviceMacros notI2c;
    DeviceMacroAreaBuf one{};
    const Bytes a = Record(u"A", keyEvents);
    std::copy(a.begin(), a.end(), one.begin());
    // With false as the second argument, Unpack yields no macros even from a valid record.
    notI2c.Unpack(one, false);
    EXPECT_EQ(notI2c.count(), 0);
}

}  // namespace
}  // namespace orvan
