#include "pellisdesk/image/ParameterBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "pellisdesk/image/KeyTexts.h"

namespace {

using pellis::Byte;
using pellis::ParameterBlock;
using pellis::Variant;
namespace region = pellis::region;

// A block of `variant` with valid checked sections and the carried block,
// ids, EFT control and user breath marked so that any mix-up shows.
ParameterBlock MarkedBlock(Variant variant) {
    ParameterBlock block{};
    block.fill(0xEE);
    const auto a = pellis::DefaultParameterA(variant);
    const auto b = pellis::DefaultParameterB();
    const auto fire = pellis::DefaultFireKeys();
    const auto keys = pellis::DefaultKeyTables();
    std::copy(a.begin(), a.end(), block.begin() + region::ParameterA.offset);
    std::copy(b.begin(), b.end(), block.begin() + region::ParameterB.offset);
    std::copy(fire.begin(), fire.end(), block.begin() + region::FireKeys.offset);
    std::copy(keys.begin(), keys.end(), block.begin() + region::KeyTables.offset);
    const auto at = pellis::OffsetsOf(variant);
    for (size_t i = 0; i < region::kCarriedLength; ++i)
        block[at.carried + i] = static_cast<Byte>(0x80 + i);
    block[at.ids] = 0x11;
    block[at.ids + 1] = 0x22;
    std::fill_n(block.begin() + at.eft, region::kEftLength, 0x33);
    std::fill_n(block.begin() + at.userBreath, region::kUserBreathLength, 0x44);
    return block;
}

}  // namespace

TEST(ParameterBlockTest, EachVariantDistributesAndAssemblesBackToTheSameBlock) {
    for (const Variant variant : {Variant::Star, Variant::Colon}) {
        SCOPED_TRACE(static_cast<int>(variant));
        const ParameterBlock block = MarkedBlock(variant);
        pellis::ParameterData data;
        const auto checks =
            pellis::DistributeParameterBlock(block, variant, pellis::CopiesFrom::Block, data);
        EXPECT_TRUE(checks.allPassed());
        EXPECT_EQ(data.ids, (std::array<Byte, 2>{0x11, 0x22}));
        EXPECT_EQ(data.eftControl, (std::array<Byte, 4>{0x33, 0x33, 0x33, 0x33}));
        EXPECT_EQ(data.userBreath, (std::array<Byte, 4>{0x44, 0x44, 0x44, 0x44}));
        EXPECT_EQ(data.carried.front(), 0x80);
        EXPECT_EQ(data.carried.back(), 0x80 + 50);

        ParameterBlock written{};
        written.fill(0xFF);
        pellis::AssembleParameterBlock(data, variant, written);
        ParameterBlock expected = block;
        expected[region::kUnusedByte] = 0xFF;
        EXPECT_EQ(written, expected);
    }
}

TEST(ParameterBlockTest, ADamagedSectionIsRebuiltFromItsBuiltInDefault) {
    struct Case {
        const char* name;
        size_t offset;
        bool pellis::SectionCheckResults::*result;
    };
    for (const Case c : {Case{"parameter A", 12, &pellis::SectionCheckResults::parameterA},
                         Case{"parameter B", 28, &pellis::SectionCheckResults::parameterB},
                         Case{"fire keys", 100, &pellis::SectionCheckResults::fireKeys},
                         Case{"key tables", 200, &pellis::SectionCheckResults::keyTables}}) {
        SCOPED_TRACE(c.name);
        ParameterBlock block = MarkedBlock(Variant::Colon);
        // Settings that differ from the defaults, with good checks, then one
        // byte damaged.
        block[10] = 0x01;
        pellis::RecomputeCheck(std::span<Byte>(block).subspan(0, 27));
        block[95] = 0x05;
        pellis::RecomputeCheck(std::span<Byte>(block).subspan(93, 17));
        block[c.offset] ^= 0x01;

        pellis::ParameterData data;
        const auto checks = pellis::DistributeParameterBlock(block, Variant::Colon,
                                                             pellis::CopiesFrom::Block, data);
        for (auto member :
             {&pellis::SectionCheckResults::parameterA, &pellis::SectionCheckResults::parameterB,
              &pellis::SectionCheckResults::fireKeys, &pellis::SectionCheckResults::keyTables})
            EXPECT_EQ(checks.*member, member != c.result);
        if (c.result == &pellis::SectionCheckResults::parameterA) {
            EXPECT_EQ(data.parameterA, pellis::DefaultParameterA(Variant::Colon));
        } else {
            EXPECT_EQ(data.parameterA[10], 0x01) << "an undamaged section keeps its settings";
        }
        if (c.result == &pellis::SectionCheckResults::parameterB) {
            EXPECT_EQ(data.parameterB, pellis::DefaultParameterB());
        }
        if (c.result == &pellis::SectionCheckResults::fireKeys) {
            EXPECT_EQ(data.fireKeys, pellis::DefaultFireKeys());
        }
        if (c.result == &pellis::SectionCheckResults::keyTables) {
            EXPECT_EQ(data.keyTables, pellis::DefaultKeyTables());
        }
    }
}

TEST(ParameterBlockTest, BuiltInDefaultsCarryTheirChecksAndTheVariantCode) {
    EXPECT_TRUE(pellis::SectionCheckPasses(pellis::DefaultParameterA(Variant::Colon)));
    EXPECT_EQ(pellis::DefaultParameterA(Variant::Star)[1], 0x1D);
    EXPECT_EQ(pellis::DefaultParameterA(Variant::Colon)[26], 0x74);
    EXPECT_EQ(pellis::DefaultParameterB()[4], 0x5D);
    EXPECT_EQ(pellis::DefaultUserBreath(), (std::array<Byte, 4>{0, 0, 0, 0x5A}));
    EXPECT_EQ(pellis::DefaultFireKeys()[16], 0x5A);
    EXPECT_EQ(pellis::DefaultKeyTables()[144], 0x57);
    // The same twelve keys in each key set.
    const auto keys = pellis::DefaultKeyTables();
    EXPECT_TRUE(std::equal(keys.begin(), keys.begin() + 48, keys.begin() + 48));
    EXPECT_TRUE(std::equal(keys.begin(), keys.begin() + 48, keys.begin() + 96));
}

TEST(ParameterBlockTest, FlashKindKeepsItsOwnCopiesOfParameterBAndTheColonUserBreath) {
    for (const Variant variant : {Variant::Star, Variant::Colon}) {
        SCOPED_TRACE(static_cast<int>(variant));
        pellis::ParameterData data;
        data.parameterB = {0x02, 0x01, 0x01, 0x02, 0x00};
        pellis::RecomputeCheck(data.parameterB);
        const auto ownB = data.parameterB;
        data.userBreath = {9, 9, 9, 9};
        pellis::DistributeParameterBlock(MarkedBlock(variant), variant,
                                         pellis::CopiesFrom::OwnAddresses, data);
        EXPECT_EQ(data.parameterB, ownB);
        const Byte breath = variant == Variant::Colon ? 9 : 0x44;
        EXPECT_EQ(data.userBreath[0], breath)
            << "the '*' variant's user breath always comes from the block";
    }
}

TEST(ParameterBlockTest, AssemblyRecomputesChecksForcesTheVariantAndKeepsUncoveredBytes) {
    pellis::ParameterData data;
    pellis::DistributeParameterBlock(MarkedBlock(Variant::Star), Variant::Star,
                                     pellis::CopiesFrom::Block, data);
    pellis::SetReportRate(data, pellis::kRate1000Hz);
    pellis::SetDpiIndexes(data, std::array<Byte, 3>{1, 4, 7});
    pellis::SetKeyEntry(data, 2, 11, std::array<Byte, 4>{0x0D, 0, 0, 0});

    ParameterBlock block{};
    block.fill(0x77);
    pellis::AssembleParameterBlock(data, Variant::Colon, block);  // data taken from a '*' block
    EXPECT_EQ(block[1], 0x3A);
    EXPECT_EQ(block[255], 0x77);
    EXPECT_EQ((std::vector<Byte>(block.begin() + 10, block.begin() + 14)),
              (std::vector<Byte>{1, 4, 7, 0xFF}));
    EXPECT_EQ(block[28], 0x01);
    EXPECT_EQ(block[110 + 4 * 35], 0x0D);
    for (const auto r :
         {region::ParameterA, region::ParameterB, region::FireKeys, region::KeyTables})
        EXPECT_TRUE(
            pellis::SectionCheckPasses(std::span<const Byte>(block).subspan(r.offset, r.length)));
}

TEST(ParameterBlockTest, FireKeyEntriesKeepTheHighNibbleOfByte2) {
    pellis::ParameterData data;
    data.fireKeys = {0x06, 0x1A, 0x35, 0x67};
    const auto entry = pellis::FireKeyOf(data, 0);
    EXPECT_EQ(entry, (pellis::FireKeyEntry{10, 0x567, 0x30}));

    pellis::SetFireKey(data, 1, {3, 300, 0xA0});
    EXPECT_EQ((std::vector<Byte>(data.fireKeys.begin() + 4, data.fireKeys.begin() + 8)),
              (std::vector<Byte>{0x06, 0x13, 0xA1, 0x2C}));
    pellis::SetFireKey(data, 3, {40, 9000, 0x00});  // beyond what the entry holds
    EXPECT_EQ(pellis::FireKeyOf(data, 3), (pellis::FireKeyEntry{15, 0xFFF, 0x00}));
}

TEST(ParameterBlockTest, LightingValuesMapToSliderLevels) {
    struct Case {
        Byte value;
        int onOff, riseFall;
    };
    for (const Case c : {Case{0, 1, 1}, Case{25, 2, 10}, Case{225, 10, 10}, Case{0xA0, 7, 10},
                         Case{12, 1, 5}, Case{0xFF, 10, 10}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(pellis::LevelOfValue(pellis::kOnOffTimeValues, c.value), c.onOff);
        EXPECT_EQ(pellis::LevelOfValue(pellis::kRiseFallTimeValues, c.value), c.riseFall);
    }
    EXPECT_EQ(pellis::ValueOfLevel(pellis::kRiseFallTimeValues, 4), 9);
    EXPECT_EQ(pellis::ValueOfLevel(pellis::kOnOffTimeValues, 0), 0);
    EXPECT_EQ(pellis::ValueOfLevel(pellis::kOnOffTimeValues, 11), 225);
}

TEST(ParameterBlockTest, KeyTextsRoundTripAndMalformedTextsLeaveTheEntry) {
    pellis::ParameterData data;
    data.keyTables = pellis::DefaultKeyTables();
    pellis::KeyTexts texts;
    pellis::FillKeyTexts(texts, data);
    EXPECT_EQ(texts.sets[0][0], "01010000");
    EXPECT_EQ(texts.sets[2][9], "03022300");
    texts.sets[1][0] = "0f010300";
    texts.sets[1][1] = "";
    texts.sets[1][2] = "XYZ00000";
    pellis::KeyTextsToData(texts, data);
    EXPECT_EQ(pellis::KeyEntry(data, 1, 0), (std::array<Byte, 4>{0x0F, 0x01, 0x03, 0x00}));
    EXPECT_EQ(pellis::KeyEntry(data, 1, 1), (std::array<Byte, 4>{0x01, 0x02, 0x00, 0x00}));
    EXPECT_EQ(pellis::KeyEntry(data, 1, 2), (std::array<Byte, 4>{0x01, 0x04, 0x00, 0x00}));
}
