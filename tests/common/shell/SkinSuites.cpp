// The skin machinery as every program uses it: run once per program profile
// (instantiated beside each program's own skin tests).
#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace shelltest {

TEST_P(SkinSuite, AnEmptyBuildNamesEverythingTheSkinNeeds) {
    // A build without resources: start-up goes to its end and names what is missing.
    auto window = GetParam().makeWindow();
    shell::ResourceStore store(":/nothing-here");
    FixtureHost host;
    auto skin = GetParam().makeSkin(window.get(), store, host);
    EXPECT_EQ(skin->LoadSkinBackground(), QSize(0, 0));
    skin->LoadDefaultSkinImages();
    skin->ReadOrgTable();
    skin->LoadLanguageTables();
    skin->ApplyLayoutAndTexts();
    const std::string message = skin->problems().message();
    for (const char* name : {"\"L1_BackGround\"", "\"SetS_03\"", "\"ORG\"", "\"ORG1\"", "\"LANG1\"",
                             "\"LANG3\"", "[org]", "[org1]"}) {
        EXPECT_NE(message.find(name), std::string::npos) << name << "\n" << message;
    }
}

TEST_P(SkinSuite, EveryShippedLanguageBuildsWithoutAMissingKeyOrPicture) {
    SkinFixture s(GetParam(), {}, /*shipped=*/true);
    for (int k : {2, 3, 1}) {
        s.skin->SwitchLanguage(k);
        EXPECT_TRUE(s.skin->problems().empty()) << "language " << k << "\n"
                                                << s.skin->problems().message();
    }
}

TEST_P(SkinSuite, LanguageSwitchRunsItsStepsInOrder) {
    SkinFixture f(GetParam());
    f.host.calls.clear();
    f.skin->SwitchLanguage(2);
    EXPECT_EQ(f.host.calls, QStringList({"overlays on", "title", "refresh page", "overlays off"}));
    EXPECT_EQ(f.skin->languageNumber(), 2);
    f.host.calls.clear();
    f.skin->SwitchLanguage(1);
    EXPECT_EQ(f.host.calls, QStringList({"overlays on", "process events", "title", "refresh page",
                                         "overlays off"}));
}

}  // namespace shelltest
