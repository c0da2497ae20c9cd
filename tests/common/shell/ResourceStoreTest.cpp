/*
 * Tests the resource store over the ":/shelltest" prefix. Names are looked up without regard to
 * case, and both raw bytes and pictures can be inserted. Missing or unreadable entries are
 * recorded as problems, both when a picture is decoded and when only its size is asked for.
 */
#include "common/shell/ResourceStore.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace {

TEST(ResourceStore, FindsResourcesWithoutRegardToCase) {
    shell::StartupProblems problems;
    // The problems list is passed by pointer; every failed lookup below adds its own line to it.
    shell::ResourceStore store(":/shelltest", &problems);
    // The fixture's aliases are "org", "Org1" and "ORG2".
    for (const char* name : {"ORG", "org1", "Org2", "oRg1"}) {
        EXPECT_TRUE(store.contains(name)) << name;
        auto bytes = store.data(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        EXPECT_TRUE(bytes->contains("[")) << name;
    }
    // Stored under "SetS_01" and found again as "sets_01", so inserted names follow the same case
    // rule as the fixture's aliases.
    store.insertImage("SetS_01", QImage(100, 30, QImage::Format_ARGB32));
    EXPECT_EQ(store.image("sets_01").size(), QSize(100, 30));
    EXPECT_TRUE(problems.empty()) << problems.message();
}

TEST(ResourceStore, RecordsWhatIsMissingOrUnreadable) {
    shell::StartupProblems problems;
    shell::ResourceStore store(":/shelltest", &problems);
    // insert takes bytes that are not a PNG; the fault shows only when they are asked for as a
    // picture.
    store.insert("Broken", "not a picture");
    EXPECT_FALSE(store.data("LANG9").has_value());
    EXPECT_TRUE(store.image("L1_Back9").isNull());
    EXPECT_TRUE(store.image("Broken").isNull());
    const std::string message = problems.message();
    EXPECT_NE(message.find("\"LANG9\" is missing"), std::string::npos) << message;
    EXPECT_NE(message.find("\"L1_Back9\" is missing"), std::string::npos) << message;
    EXPECT_NE(message.find("\"Broken\" is not a readable PNG"), std::string::npos) << message;
}

// The size alone is read from the header, and what is missing or unreadable
// is recorded just as when the picture is decoded.
TEST(ResourceStore, GivesAPicturesSizeAndItsProblemsWithoutDecodingIt) {
    shell::StartupProblems problems;
    shell::ResourceStore store(":/shelltest", &problems);
    store.insertImage("SetS_01", QImage(100, 30, QImage::Format_ARGB32));
    store.insert("Broken", "not a picture");
    // imageSize agrees with image(): a missing or unreadable entry gives an empty size and adds
    // the same problem text.
    EXPECT_EQ(store.imageSize("sets_01"), QSize(100, 30));
    EXPECT_TRUE(store.imageSize("L1_Back9").isEmpty());
    EXPECT_TRUE(store.imageSize("Broken").isEmpty());
    const std::string message = problems.message();
    EXPECT_NE(message.find("\"L1_Back9\" is missing"), std::string::npos) << message;
    EXPECT_NE(message.find("\"Broken\" is not a readable PNG"), std::string::npos) << message;
    // A replaced picture gives its new size.
    store.insertImage("SetS_01", QImage(40, 20, QImage::Format_ARGB32));
    EXPECT_EQ(store.imageSize("SetS_01"), QSize(40, 20));
}

}  // namespace
