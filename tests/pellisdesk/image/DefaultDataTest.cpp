// Facts of the shipped default data: the built binary, its readable source
// and the embedded resource agree, and the data is what the program expects.

#include <gtest/gtest.h>
#include <QFile>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "pellisdesk/image/PellisData.h"
#include "resources/pellisdesk/data/DefaultDataResource.h"
#include "tools/default-images/HexSource.h"

namespace {

// Reads the built default data file whose path the build defines; if it is missing, the result is
// an empty vector and the size assertion fails.
std::vector<uint8_t> Built() {
    std::ifstream in(PELLIS_DEFAULT_DATA_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(DefaultDataTest, BuiltFileSourceAndResourceAgree) {
    const auto built = Built();
    ASSERT_EQ(built.size(), pellis::kPellisDataSize);
    std::ifstream source(PELLIS_DATA_SOURCE);
    std::stringstream text;
    text << source.rdbuf();
    // The readable hex source must parse to exactly the bytes of the built file.
    const auto parsed = hexsource::Parse(text.str());
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.bytes, built);

    // The copy embedded as a Qt resource must match the built file byte for byte.
    QFile resource(pellis::kDefaultDataResource);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray embedded = resource.readAll();
    EXPECT_EQ(embedded, QByteArray(reinterpret_cast<const char*>(built.data()),
                                   static_cast<qsizetype>(built.size())));
}

TEST(DefaultDataTest, IsAColonBlockWithPassingChecksNamesAndEmptyMacros) {
    const auto parts = pellis::SplitPellisData(Built());
    ASSERT_TRUE(parts);
    // Reads the identity from the defaults' block: colon variant with these vendor and product
    // ids.
    const auto identity = pellis::IdentityOfDefaults(parts->block);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->variant, pellis::Variant::Colon);
    EXPECT_EQ(identity->vendorId, 0x1BCF);
    EXPECT_EQ(identity->productId, 0x08A6);
    EXPECT_EQ(identity->expectedIds, (std::array<uint8_t, 2>{255, 255}));

    pellis::ParameterData data;
    const auto checks = pellis::DistributeParameterBlock(parts->block, pellis::Variant::Colon,
                                                         pellis::CopiesFrom::Block, data);
    // All checked sections pass, and each one equals the default the program builds in code.
    EXPECT_TRUE(checks.allPassed());
    EXPECT_EQ(data.parameterA, pellis::DefaultParameterA(pellis::Variant::Colon));
    EXPECT_EQ(data.parameterB, pellis::DefaultParameterB());
    EXPECT_EQ(data.userBreath, pellis::DefaultUserBreath());
    EXPECT_EQ(data.fireKeys, pellis::DefaultFireKeys());
    EXPECT_EQ(data.keyTables, pellis::DefaultKeyTables());
    // Written back as the write assembles it, the block is unchanged.
    pellis::ParameterBlock again{};
    // Assembling into an all-0xFF block gives back the original, so every byte that assembly
    // leaves untouched is already 0xFF in the defaults.
    again.fill(0xFF);
    pellis::AssembleParameterBlock(data, pellis::Variant::Colon, again);
    EXPECT_EQ(again, parts->block);

    for (int k = 0; k < pellis::kMacroCount; ++k) {
        const auto d = parts->macros.Descriptor(k);
        const std::string number = std::to_string(k);
        EXPECT_EQ(d.name, u"macro" + std::u16string(number.begin(), number.end()));
        EXPECT_EQ(d.length, 0);
        EXPECT_TRUE(std::all_of(parts->macros.blocks[k].begin(), parts->macros.blocks[k].end(),
                                [](uint8_t b) { return b == 0xFF; }));
    }
    // The first name-table entry holds length 0 in bytes 0..1 and name byte count 12 in byte 3,
    // which is the six UTF-16 units of "macro0".
    EXPECT_EQ((std::vector<uint8_t>(parts->macros.nameTable.begin(),
                                    parts->macros.nameTable.begin() + 4)),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x0C}));
}
