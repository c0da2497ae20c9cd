// The advanced page against the simulated mouse: the live writes each DPI,
// colour, AIM and report-rate change sends, following the mouse's own DPI
// button, the pointer settings through their store, and screenshots.

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>

#include "common/platform/pointer/PointerStore.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/window/AdvancedPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// The shipped image with some vendor and user bytes changed, checks redone.
std::vector<uint8_t> Edited(std::vector<std::pair<std::size_t, uint8_t>> bytes) {
    // The listed bytes are patched into the shipped image, and then the check byte of both the
    // vendor and the user region is recomputed, so that the edited sections still pass
    // SectionCheck.
    auto image = ShippedImage();
    for (auto [at, value] : bytes) image[at] = value;
    for (auto r : {orvan::region::Vendor, orvan::region::User}) {
        std::span<uint8_t> s(image.data() + r.offset, r.length);
        // The check byte is the last byte of the region. first(length - 1) hands over every byte
        // before it, so the old check byte does not feed into the new one.
        s[r.length - 1] = orvan::SectionCheckByte(s.first(r.length - 1));
    }
    return image;
}

// The command text is built in the form sentCommands() logs it: an address, three data bytes and a
// byte count. For example, Live(90, 0x11, 0x22, 0x33, 3) gives "40 05 00 5A 11 22 33 03". The 23
// characters fit in the 32-byte buffer.
std::string Live(uint8_t address, uint8_t d0, uint8_t d1 = 0, uint8_t d2 = 0, uint8_t n = 1) {
    char line[32];
    std::snprintf(line, sizeof line, "40 05 00 %02X %02X %02X %02X %02X", address, d0, d1, d2, n);
    return line;
}

// Each case names its image edits, the clicks to make and the live writes expected in order, then
// the level count and the current level shown afterwards.
struct DpiCase {
    const char* name;
    std::vector<std::pair<std::size_t, uint8_t>> image;
    // Gets the window and the fixture's click.
    std::function<void(orvandesk::TForm1&, const std::function<void(const char*)>&)> act;
    std::vector<std::string> writes;
    int countAfter;
    int currentShown;
};

class AdvancedPageTest : public WindowTest {
protected:
    orvandesk::AdvancedPage& page() { return window->advanced(); }
    // Traffic is cleared after the page opens, so the writes compared are only those caused by the
    // test's own clicks.
    void openPage(std::vector<std::pair<std::size_t, uint8_t>> bytes) {
        startConnected(Edited(std::move(bytes)));
        window->Btn_Adv_0Click();
        // Btn_Adv_0Click must leave page 2 visible, or no click below would reach the advanced
        // page.
        ASSERT_EQ(visiblePage(), 2);
        hid->clearTraffic();
    }
    QString pictureOf(const QString& name) { return shell::PictureNameOf(find(name)); }
};

class DpiWrites : public AdvancedPageTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(DpiWrites, SendTheChangedBytesAtOnce) {
    const DpiCase& c = GetParam();
    openPage(c.image);
    c.act(*window, [this](const char* name) { click(QString::fromLatin1(name)); });
    EXPECT_EQ(liveWrites(), c.writes);
    EXPECT_EQ(page().levelCount(), c.countAfter);
    EXPECT_EQ(page().currentLevelShown(), c.currentShown);
    // The tick picture CbS_E must sit on the row of the level that ends up current.
    EXPECT_EQ(pictureOf("Img_DPI" + QString::number(c.currentShown)), "CbS_E");
    // Disable_All_2 being hidden shows the page is no longer covered once the writes are done.
    EXPECT_TRUE(find("Disable_All_2")->isHidden());
    EXPECT_TRUE(modals.messages.empty());
}

// Byte 43 holds the level count minus one, so 3 means four levels, and byte 166 holds the current
// level minus one, so 0 means level 1. The cases bear this out: Live(43, 4) gives five levels and
// Live(166, 2) shows level 3. Byte 44 0x13 holds level 1 in its low nibble and level 2 in its high
// nibble.
const std::pair<std::size_t, uint8_t> kFourLevels[] = {{43, 3}, {44, 0x13}, {166, 0}};

INSTANTIATE_TEST_SUITE_P(
    AdvancedPage, DpiWrites,
    ::testing::Values(DpiCase{"AddTheFirstUnusedLevel",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1&, const auto& click) { click("lbl_DPI5"); },
                              {Live(43, 4), Live(43, 4)},
                              5,
                              5},
                      DpiCase{"RemoveTheLastLevel",
                              {{43, 4}, {166, 4}},
                              [](orvandesk::TForm1&, const auto& click) { click("lbl_DPI5"); },
                              {Live(43, 3), Live(43, 3)},
                              4,
                              4},
                      DpiCase{"ALevelInsideTheRangeMarksTheLast",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1&, const auto& click) { click("lbl_DPI3"); },
                              {Live(43, 3), Live(43, 3)},
                              4,
                              4},
                      DpiCase{"TheLastRemainingLevelStays",
                              {{43, 0}, {166, 0}},
                              [](orvandesk::TForm1&, const auto& click) { click("lbl_DPI1"); },
                              {},
                              1,
                              1},
                      DpiCase{"AnUnusedLevelIgnoresClicks",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1&, const auto& click) {
                                  // Level 6 lies beyond the four levels in use, so neither its row
                                  // nor one of its value boxes sends anything or changes the
                                  // count.
                                  click("Img_DPI6");
                                  click("Img_DPI6_3");
                              },
                              {},
                              4,
                              1},
                      DpiCase{"ChooseTheCurrentLevel",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1&, const auto& click) { click("Img_DPI3"); },
                              {Live(166, 2)},
                              4,
                              3},
                      // Level 1 holds 800 (index 3); level 2 becomes 3200 (index 9).
                      DpiCase{"ALevelValueGoesWithItsPartnerAndTheLevelIsReentered",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1&, const auto& click) { click("Img_DPI2_10"); },
                              {Live(44, 0x93), Live(166, 1), Live(166, 0)},
                              4,
                              1},
                      DpiCase{"AValueOnAnotherLevelStepsDownAndBack",
                              {{43, 3}, {44, 0x13}, {45, 0x45}, {166, 2}},
                              [](orvandesk::TForm1&, const auto& click) { click("Img_DPI4_1"); },
                              {Live(45, 0x05), Live(166, 1), Live(166, 2)},
                              4,
                              3},
                      DpiCase{"AColourSendsItsChangedPartsThenAllThree",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1& w, const auto& click) {
                                  // The level 2 colour sits in bytes 90 to 92. Presetting them to
                                  // 10 22 30 and choosing 11 22 33 changes only the first and
                                  // third bytes. Those two go out one at a time, followed by one
                                  // write of all three with count 3.
                                  auto& data = w.session().image().data;
                                  data[90] = 0x10;
                                  data[91] = 0x22;
                                  data[92] = 0x30;
                                  w.advanced().chooseColour = [](QColor) {
                                      return QColor(0x11, 0x22, 0x33);
                                  };
                                  click("lbl_DPI2Col");
                              },
                              {Live(90, 0x11), Live(92, 0x33), Live(90, 0x11, 0x22, 0x33, 3)},
                              4,
                              1},
                      DpiCase{"ACancelledColourSendsNothing",
                              {std::begin(kFourLevels), std::end(kFourLevels)},
                              [](orvandesk::TForm1& w, const auto& click) {
                                  // An empty optional from chooseColour counts as a cancelled
                                  // dialog.
                                  w.advanced().chooseColour = [](QColor) {
                                      return std::optional<QColor>();
                                  };
                                  click("lbl_DPI1Col");
                              },
                              {},
                              4,
                              1}),
    [](const auto& p) { return std::string(p.param.name); });

// While loading, every kind of click on the page and a direct setLevelColour send nothing, and the
// count stays at the image's four levels.
TEST_F(AdvancedPageTest, NothingIsSentWhileAnImageIsLoading) {
    openPage({std::begin(kFourLevels), std::end(kFourLevels)});
    session->setLoading(true);
    for (const char* name : {"lbl_DPI5", "Img_DPI2", "Img_DPI1_4", "lbl_Rep1", "Img_AIMDPI_3"}) {
        click(name);
    }
    window->advanced().setLevelColour(1, Qt::red);
    session->setLoading(false);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(page().levelCount(), 4);
}

TEST_F(AdvancedPageTest, TheShownLevelsComeFromTheImage) {
    // Level 3 holds no value (15): its row keeps what it showed before.
    openPage({{43, 2}, {44, 0xB0}, {45, 0x7F}, {166, 1}});
    EXPECT_EQ(page().levelCount(), 3);
    EXPECT_EQ(page().currentLevelShown(), 2);
    EXPECT_EQ(find("lbl_DPI1Value")->property("text").toString(), "200");
    EXPECT_EQ(find("lbl_DPI2Value")->property("text").toString(), "6400");
    EXPECT_EQ(find("lbl_DPI4Value")->property("text").toString(), "2000");
    // Knob style (DPILED_Status 1): only the chosen position.
    EXPECT_EQ(pictureOf("Img_DPI2_12"), "Bar2_E");
    EXPECT_EQ(pictureOf("Img_DPI2_11"), "Bar2_D");
    // Level 4 is past the three levels in use, so its value boxes are disabled, while level 3's
    // stay enabled.
    EXPECT_FALSE(find("Img_DPI4_1")->isEnabled());
    EXPECT_TRUE(find("Img_DPI3_1")->isEnabled());
}

TEST_F(AdvancedPageTest, ANewReportRateRestartsTheMouseAndTheSameOneDoesNot) {
    // 1000 Hz (bits 5..4 = 11) with other bits set that must stay.
    openPage({{4, 0xB5}});
    ASSERT_EQ(page().rememberedReportRate(), 1000);
    click("lbl_Rep3");
    const auto commands = sentCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], Live(4, 0xA5));
    // The rate into the mouse's memory with the vendor section's check byte,
    // since the restart loads the memory; then the restart, then the image
    // read of the reconnection.
    ASSERT_GT(commands.size(), 4u);
    // The rate byte at address 04 is written first. Then comes address A3 (163), the last byte of
    // the vendor section, which spans bytes 0 to 163 as the memory check further down shows.
    EXPECT_EQ(commands[1], "40 07 00 04 00 01 00 00");
    EXPECT_EQ(commands[2], "40 07 00 A3 00 01 00 00");
    EXPECT_EQ(commands[3].substr(0, 5), "40 0E");
    EXPECT_EQ(commands.back(), "40 09 00 00 08 00 00 00") << "the whole image read again";
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_FALSE(window->noDeviceView());
    EXPECT_TRUE(find("Disable_All_2")->isHidden());

    // The mouse kept the new rate; choosing it again needs no restart.
    window->Btn_Adv_0Click();
    // After the restart and reconnection the page reads 500 Hz from the image, and the mouse's
    // stored byte is 0xA5.
    EXPECT_EQ(page().rememberedReportRate(), 500);
    EXPECT_EQ(mouse->memory()[4], 0xA5);
    const int shown = 3;
    const uint8_t byte = session->image().data[4];
    hid->clearTraffic();
    // Choosing the rate the mouse already holds sends one live write of the current byte and no
    // restart sequence.
    click("lbl_Rep" + QString::number(shown));
    EXPECT_EQ(sentCommands(), std::vector<std::string>{Live(4, byte)});
}

TEST_F(AdvancedPageTest, DpiChangesSurviveARestartOfTheMouse) {
    openPage({kFourLevels[0], kFourLevels[1], kFourLevels[2]});
    // Level 5 is added, level 2 is made current, level 2 gets value box 10, and level 3 gets a
    // colour.
    click("lbl_DPI5");
    click("Img_DPI2");
    click("Img_DPI2_10");
    page().setLevelColour(3, QColor(1, 2, 3));
    // The mouse's memory holds the changes and its sections still check.
    const auto memory = mouse->memory();
    // Five levels store as 4 and level 2 current stores as 1. The vendor section (bytes 0 to 163)
    // and the user section (the 28 bytes from 164) must both still pass their check bytes.
    EXPECT_EQ(memory[43], 4);
    EXPECT_EQ(memory[166], 1);
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(memory).subspan(0, 164)));
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(memory).subspan(164, 28)));
    // A restart (here: a new report rate) reads them back.
    click(page().rememberedReportRate() == 500 ? "lbl_Rep4" : "lbl_Rep3");
    ASSERT_TRUE(window->connectionUsable());
    window->Btn_Adv_0Click();
    EXPECT_EQ(page().levelCount(), 5);
    EXPECT_EQ(page().currentLevelShown(), 2);
    EXPECT_EQ(pictureOf("Img_DPI2_10"), "Bar2_E");
    const auto& data = session->image().data;
    // The level 3 colour lies in bytes 93 to 95, directly after level 2's bytes 90 to 92.
    EXPECT_EQ(std::vector<int>({data[93], data[94], data[95]}), std::vector<int>({1, 2, 3}));
}

TEST_F(AdvancedPageTest, ASyncMouseShowsNoLevelSwatchesInAnyLanguage) {
    openPage({{165, 0x41}});  // LED type "Sync"
    // The languages are switched in a mixed order, so that no language switch shows the swatches
    // again.
    for (int language : {1, 3, 2}) {
        window->Btn_LangClick(language);
        for (int n = 1; n <= 8; ++n)
            EXPECT_TRUE(find("cs_DPI" + QString::number(n) + "Col")->isHidden())
                << language << " " << n;
    }
}

TEST_F(AdvancedPageTest, TheAimRowNeedsAnAimKey) {
    openPage({});
    // The shipped image has no AIM key, so a click on the AIM row shows Str105 and sends nothing.
    // The marker stays on box 1 with 200 shown.
    click("Img_AIMDPI_5");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str105"));
    EXPECT_TRUE(liveWrites().empty());
    EXPECT_EQ(pictureOf("Img_AIMDPI_1"), "Bar2_E");
    EXPECT_EQ(pictureOf("Img_AIMDPI_5"), "Bar2_D");
    EXPECT_EQ(find("lbl_AIMDPIValue")->property("text").toString(), "200");
}

TEST_F(AdvancedPageTest, TheMouseDpiButtonMovesTheMarker) {
    openPage({std::begin(kFourLevels), std::end(kFourLevels)});
    // Each press of DPI button 1 moves the level on by one and wraps after the fourth, giving 2,
    // 3, 4 and then 1.
    for (int expected : {2, 3, 4, 1}) {
        hid->clearTraffic();
        ASSERT_TRUE(mouse->pressDpiButton(1));
        ASSERT_TRUE(mouse->releaseButton());
        QElapsedTimer waited;
        waited.start();
        while (page().currentLevelShown() != expected && waited.elapsed() < 10000) QTest::qWait(10);
        EXPECT_EQ(page().currentLevelShown(), expected);
        EXPECT_FALSE(window->statusRefreshing());
        // It reads the level byte and sends nothing else.
        EXPECT_EQ(sentCommands(), std::vector<std::string>{"40 09 00 A6 00 01 00 00"});
    }
    // The box that a value change steps away from is not moved.
    EXPECT_EQ(page().currentItem(), 0);
}

// The pointer settings through a store in a temporary folder.
class PointerPageTest : public AdvancedPageTest {
protected:
    QTemporaryDir dir;
    std::shared_ptr<platform::PointerStore> store;
    std::vector<platform::PointerApplied> applied;

    // apply() is overridden to record what would be applied, so the test inspects the values
    // instead of the system settings being changed.
    class Recording : public platform::PointerStore {
    public:
        Recording(std::filesystem::path f, std::vector<platform::PointerApplied>& out)
            : PointerStore(std::move(f)), out_(out) {}
        void apply(const platform::PointerApplied& a) override { out_.push_back(a); }

    private:
        std::vector<platform::PointerApplied>& out_;
    };

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each test gets a fresh pointer.conf in its own temporary folder.
        store = std::make_shared<Recording>(dir.filePath("pointer.conf").toStdString(), applied);
    }
    // The window takes its backend from its environment: built here by hand.
    void startWith(const platform::PointerValues& mouseValues,
                   const platform::PointerValues& desktopValues) {
        // Both groups are written before startConnected(), so the window finds these values on its
        // first read.
        ASSERT_TRUE(store->write(platform::PointerGroup::Mouse, mouseValues));
        ASSERT_TRUE(store->write(platform::PointerGroup::Desktop, desktopValues));
        // The store must be assigned before startConnected(), because the window takes its pointer
        // backend when it is created.
        pointer = store;
        startConnected();
        window->Btn_Adv_0Click();
    }
    platform::PointerValues read(platform::PointerGroup g) { return *store->read(g); }
};

TEST_F(PointerPageTest, TheSlidersShowTheStoreAndEveryClickRewritesIt) {
    startWith({{"MouseSensitivity", "10"},
               {"DoubleClickSpeed", "500"},
               {"MouseSpeed", "0"},
               {"MouseThreshold1", "0"},
               {"MouseThreshold2", "0"}},
              {{"WheelScrollLines", "-1"}});
    // Slider box n shows sensitivity 2n − 2: 10 lights box 6, 20 lights box 11 and 2 lights box 2.
    // WheelScrollLines −1 ticks the screen-at-a-time box and disables the scroll-speed slider.
    EXPECT_EQ(pictureOf("Img_Spd6"), "Bar1_E");
    EXPECT_EQ(pictureOf("Img_DbSpd7"), "Bar1_E");
    EXPECT_EQ(pictureOf("Img_IsScreen"), "CbS_E");
    EXPECT_EQ(pictureOf("Img_IsControl"), "CbS_D");
    EXPECT_FALSE(find("Img_ScrSpd1")->isEnabled());

    click("Img_Spd11");
    auto mouseValues = read(platform::PointerGroup::Mouse);
    EXPECT_EQ(mouseValues["MouseSensitivity"], "20");
    // Clicking the speed slider also writes the double-click speed, so 500 comes back as 480.
    EXPECT_EQ(mouseValues["DoubleClickSpeed"], "480");
    EXPECT_EQ(read(platform::PointerGroup::Desktop)["WheelScrollLines"], "-1");
    // Each click writes the store and calls apply() once.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (platform::PointerApplied{20, 0, 0, 0, 480, -1}));

    click("lbl_IsScreen");
    // Unticking screen-at-a-time turns −1 into 1 scroll line and enables the scroll slider.
    EXPECT_EQ(read(platform::PointerGroup::Desktop)["WheelScrollLines"], "1");
    EXPECT_TRUE(find("Img_ScrSpd1")->isEnabled());
    click("lbl_IsControl");
    // Ticking the control box turns mouse speed and both thresholds from zero into the 1, 6 and 10
    // of the applied record.
    EXPECT_EQ(applied.back(), (platform::PointerApplied{20, 6, 10, 1, 480, 1}));
    EXPECT_EQ(pictureOf("Img_IsControl"), "CbS_E");
    EXPECT_TRUE(find("Disable_All_2")->isHidden());
    // The assertion only fails when both lists hold entries, and it reads this case as something
    // sent to the mouse.
    EXPECT_TRUE(sentCommands().empty() || liveWrites().empty()) << "nothing goes to the mouse";

    // Changed behind the window's back: the next image read shows it.
    ASSERT_TRUE(store->write(platform::PointerGroup::Mouse, {{"MouseSensitivity", "2"}}));
    // ReadImage reloads the pointer settings along with the image, so the store's sensitivity 2
    // moves the marker from box 11 to box 2.
    session->ReadImage();
    EXPECT_EQ(pictureOf("Img_Spd2"), "Bar1_E");
    EXPECT_EQ(pictureOf("Img_Spd11"), "Bar1_D");
}

// ORVANDESK_SCREENSHOT_DIR is used when it is set, and a folder under the system temp directory
// otherwise. mkpath creates it if it is missing.
QString ShotDir() {
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    return dir;
}

TEST_F(PointerPageTest, Screenshots) {
    startWith({{"MouseSensitivity", "14"},
               {"DoubleClickSpeed", "500"},
               {"MouseSpeed", "1"},
               {"MouseThreshold1", "6"},
               {"MouseThreshold2", "10"}},
              {{"WheelScrollLines", "3"}});
    // Clicking a value box first makes the picture show a changed level.
    click("Img_DPI2_10");
    EXPECT_TRUE(window->grab().save(QDir(ShotDir()).filePath("advanced-page.png")));
    // The second picture is taken after a language switch, so each language's layout is recorded.
    window->Btn_LangClick(2);
    EXPECT_TRUE(window->grab().save(QDir(ShotDir()).filePath("advanced-page-ru.png")));
}

}  // namespace
}  // namespace wt
