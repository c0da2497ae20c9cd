// Detection, identification and the image read on the window, against the
// simulated mouse on the virtual clock.

#include <QLabel>
#include <QLineEdit>

#include "common/shell/Skin.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/MessageDialog.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/image/SectionDefaults.h"
#include "sim/orvan/OtherHidDevice.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// Checks how the window detects, identifies and reads a simulated mouse on the virtual clock. It
// also checks how the window reacts to unplugging, other HID devices, wrong ids, a refused default
// image, failed section checks, profile writes and the reset. Each test starts the WindowTest
// fixture, moves detection forward with tick(), and reads the results from the window, the
// session, the HID feature log and the list of sent commands. SettlingHid wraps the simulated HID
// system so the interface count changes between enumerations, and MouseIds runs one test over
// several id cases. Look fills a SeenDialog from the modals inspect hook to record how a message
// dialog is drawn before it is answered.
constexpr char kMemRead2048[] = "40 09 00 00 08 00 00 00";

// Gives the exact text expected when no mouse is found or the mouse is lost.
QString LostMessage() {
    // Str100, two carriage returns and Str101, which is empty: the dialog
    // shows no empty lines after the text.
    return QStringLiteral("Waiting to reconnect device");
}

TEST_F(WindowTest, AnAttachedMouseIsConnectedOnTheFirstTick) {
    start();
    // The detection timer's interval is one hour in milliseconds (3600 × 1000 = 3,600,000), so in
    // these tests detection moves forward through tick().
    EXPECT_EQ(window->session().DevTimer().interval(), 3600 * 1000);
    const uint64_t before = clock.nowMs();
    tick();
    // The virtual clock shows how long the first tick waited: exactly 2100 ms.
    EXPECT_EQ(clock.nowMs() - before, 2100u) << "the settling wait";
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_FALSE(window->noDeviceView());
    EXPECT_FALSE(session->loading());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_TRUE(window->session().DevTimer().isActive());
    EXPECT_TRUE(window->session().reader().running());
    EXPECT_FALSE(window->busyWindow()->isVisible());
    EXPECT_TRUE(modals.messages.empty());

    // One read of the whole memory: one MEM_READ of 2048 bytes, 293 fetches.
    const auto log = hid->featureLog();
    // Finds the single 2048-byte read request. Fetches are counted only after it, so reports sent
    // during identification are not included.
    const auto read = std::find(log.begin(), log.end(), std::string("set ") + kMemRead2048);
    ASSERT_NE(read, log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("set ") + kMemRead2048), 1);
    EXPECT_EQ(std::count_if(read + 1, log.end(),
                            [](const std::string& l) { return l.rfind("get 41", 0) == 0; }),
              293);
    // The ids read are shown as decimal text, 255 each here.
    EXPECT_EQ(find<QLineEdit>("edt_VendorID_Rd")->text(), "255");
    EXPECT_EQ(find<QLineEdit>("edt_ProductID_Rd")->text(), "255");
}

TEST_F(WindowTest, AnotherDeviceWithoutTheMouseShowsTheLostMessage) {
    start(std::nullopt);
    // A HID device that is not the mouse: detection finds an interface but no mouse.
    hid->plug(std::make_shared<sim::OtherHidDevice>());
    tick();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], LostMessage());
    EXPECT_TRUE(window->noDeviceView());
    EXPECT_FALSE(find("Disable_All_1")->isHidden()) << "pages stay blocked until a mouse is read";
    EXPECT_TRUE(window->session().DevTimer().isActive());
}

// Interfaces still settling: every other enumeration lists one more.
class SettlingHid final : public platform::HidSystem {
public:
    explicit SettlingHid(std::shared_ptr<platform::SimulatedHidSystem> inner)
        : inner_(std::move(inner)) {}
    // The test clears this to let the count settle.
    bool settling = true;
    // While settling, every second call lists the first path twice, so one device shows counts of
    // 1, 2, 1, 2 over successive calls. An empty list is returned unchanged.
    std::vector<std::string> enumerate() override {
        auto paths = inner_->enumerate();
        if (settling && (++calls_ % 2 == 0) && !paths.empty()) paths.push_back(paths.front());
        return paths;
    }
    // Opening passes straight through, so the interface count is the only difference from the
    // wrapped system.
    platform::HidHandlePtr open(const std::string& path, platform::HidAccess access) override {
        return inner_->open(path, access);
    }

private:
    std::shared_ptr<platform::SimulatedHidSystem> inner_;
    // Counts calls to enumerate; only whether the count is even matters.
    int calls_ = 0;
};

TEST_F(WindowTest, CountsThatDoNotSettleCauseNothing) {
    // seenHid is set before start so the window enumerates through the wrapper, while hid still
    // logs the feature reports.
    auto settling = std::make_shared<SettlingHid>(hid);
    seenHid = settling;
    start();
    tick();
    EXPECT_FALSE(window->connectionUsable());
    // Because the counts never agree, no interface count is recorded and no feature report is
    // sent.
    EXPECT_EQ(window->session().connection().lastInterfaceCount(), 0);
    EXPECT_TRUE(hid->featureLog().empty());
    EXPECT_TRUE(modals.messages.empty());
    settling->settling = false;
    tick();
    EXPECT_TRUE(window->connectionUsable());
}

TEST_F(WindowTest, UnpluggingAnotherDeviceKeepsTheConnection) {
    auto other = std::make_shared<sim::OtherHidDevice>();
    hid->plug(other);
    start();
    tick();
    ASSERT_TRUE(window->connectionUsable());
    const int count = window->session().connection().lastInterfaceCount();
    hid->unplug(other.get());
    tick();
    tick();
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_TRUE(modals.messages.empty());
    // After the other device leaves, the recorded interface count stays what it was when the mouse
    // connected, and the two ticks pass without a message.
    EXPECT_EQ(window->session().connection().lastInterfaceCount(), count);
}

TEST_F(WindowTest, UnpluggingTheMouseShowsTheDefaultsAndTheLostMessage) {
    startConnected();
    hid->unplug(mouse.get());
    tick();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], LostMessage());
    EXPECT_FALSE(window->connectionUsable());
    EXPECT_TRUE(window->noDeviceView());
    // An empty detected kind means no mouse is identified.
    EXPECT_EQ(window->session().connection().detectedKind(), "");
    // Back again: found on the next tick.
    hid->plug(mouse);
    tick();
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_FALSE(window->noDeviceView());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(WindowTest, TheNoDeviceViewSaysThatNoMouseIsThere) {
    start(std::nullopt);
    auto* status = find<QLabel>("lbl_NoDev");
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), text("Str805"));
    click("Btn_Lang2_1");
    // After switching to language 2, the label must still show Str805 in the active language, not
    // a fixed English text.
    EXPECT_EQ(status->text(), text("Str805"));
    EXPECT_NE(status->text(),
              QStringLiteral("No mouse found. Plug in the mouse; it connects by itself."));

    plugMouse(ShippedImage());
    tick();
    ASSERT_TRUE(window->connectionUsable());
    EXPECT_TRUE(status->isHidden());
    hid->unplug(mouse.get());
    tick();
    EXPECT_FALSE(status->isHidden());
}

TEST_F(WindowTest, WhileTheMouseIsAwayTheWindowButtonsStillAct) {
    startConnected();
    hid->unplug(mouse.get());
    tick();
    ASSERT_FALSE(find("Disable_All_1")->isHidden()) << "the settings stay blocked";
    // What a click at each button's place reaches: the button, not the overlay.
    auto under = [this](const char* name) {
        QWidget* w = find(name);
        return window->childAt(w->mapTo(window.get(), w->rect().center()));
    };
    for (const char* name : {"Btn_Exit1_1", "Btn_Mini_1", "Btn_Lang1_1", "Btn_Lang2_1"})
        EXPECT_EQ(under(name), find(name)) << name;
    // Key1 lies under the Disable_All_1 overlay, so clicks there are blocked.
    EXPECT_EQ(under("Key1"), find("Disable_All_1"));
    QTest::mouseClick(under("Btn_Lang2_1"), Qt::LeftButton);
    EXPECT_EQ(window->languageNumber(), 2);
    QTest::mouseClick(under("Btn_Exit1_1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// One id pair to write into the image, and whether the window should accept it.
struct IdCase {
    uint8_t manufacturer;
    uint8_t product;
    bool accepted;
};

class MouseIds : public WindowTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(MouseIds, AreCheckedAgainstTheShippedDefaults) {
    const IdCase& c = GetParam();
    auto image = ShippedImage();
    // The manufacturer id and the product id sit in two adjacent bytes, starting at
    // ManufacturerId.
    image[orvan::field::ManufacturerId] = c.manufacturer;
    image[orvan::field::ManufacturerId + 1] = c.product;
    start(image);
    tick();
    const auto log = hid->featureLog();
    // Acceptance is read from the feature log: only an accepted mouse gets the 2048-byte read
    // request.
    const bool read =
        std::find(log.begin(), log.end(), std::string("set ") + kMemRead2048) != log.end();
    EXPECT_EQ(read, c.accepted);
    EXPECT_EQ(window->noDeviceView(), !c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(modals.messages.empty());
        return;
    }
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "The mouse manufacturer or product id error");
    EXPECT_EQ(modals.captions[0], "");
    EXPECT_TRUE(window->session().DevTimer().isActive()) << "detection goes on after OK";

    // Not asked again while the count stays; asked again once it changes.
    tick();
    EXPECT_EQ(modals.messages.size(), 1u);
    hid->plug(std::make_shared<sim::OtherHidDevice>());
    // Plugging another device changes the interface count, so the window asks again.
    tick();
    EXPECT_EQ(modals.messages.size(), 2u);
}

// Both 255/255 and 0/0 are accepted, so more than one pair passes. 1/2 gives the refusal case.
INSTANTIATE_TEST_SUITE_P(Ids, MouseIds,
                         ::testing::Values(IdCase{255, 255, true}, IdCase{0, 0, true},
                                           IdCase{1, 2, false}));

TEST_F(WindowTest, AFlashDefaultImageIsRefusedWithoutReading) {
    auto flash = ShippedImage();
    flash[orvan::field::MemoryKindMarker] = 0x00;
    // beforeCreate puts an image with marker 0x00 into the skin store under ORVANDATA_CFG1 before
    // the window is made.
    beforeCreate = [&flash](orvandesk::TForm1& w) {
        w.skin().store().insert(QStringLiteral("ORVANDATA_CFG1"),
                                QByteArray(reinterpret_cast<const char*>(flash.data()),
                                           static_cast<qsizetype>(flash.size())));
    };
    start();
    tick();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "OrvanData.bin file type error");
    const auto log = hid->featureLog();
    // No 2048-byte read request appears in the log, so the mouse was refused without reading.
    EXPECT_EQ(std::find(log.begin(), log.end(), std::string("set ") + kMemRead2048), log.end());
    EXPECT_TRUE(window->noDeviceView());
}

TEST_F(WindowTest, AWrongProfileCheckShowsTheBuiltInProfileAndTheRestAsRead) {
    auto image = ShippedImage();
    image[orvan::region::Profiles.offset + 49 + 4] = 0x02;  // profile 2, key 2: changed
    image[orvan::region::Profiles.offset + 4] = 0x01;       // profile 1, key 2 ...
    image[orvan::region::Profiles.offset + 5] = 0x04;       // ... is "01040000" now
    // Profile 1 gets its check byte right, profile 2 does not.
    std::span<uint8_t> p1(image.data() + orvan::region::Profiles.offset, 49);
    // Recomputing the check byte over the first 48 bytes keeps the edited profile 1 valid. Profile
    // 2 keeps its old check byte and fails.
    p1[48] = orvan::SectionCheckByte(p1.first(48));
    image[26] ^= 0x01;  // a vendor byte, with its check byte right
    std::span<uint8_t> vendor(image.data(), 164);
    // The vendor section is 164 bytes, and its last byte is the check over the 163 bytes before
    // it.
    vendor[163] = orvan::SectionCheckByte(vendor.first(163));
    // The two patch header bytes at offsets 6 and 7 appear in edt_PatCodeCk as hex text: 0x26 and
    // 0x1A give 261A.
    image[orvan::region::PatchHeader.offset + 6] = 0x26;
    image[orvan::region::PatchHeader.offset + 7] = 0x1A;
    startConnected(image);

    orvan::DataBuf defaults;
    orvan::BuildProfileDefault(defaults, 1);
    const auto shown = session->image().data.section(orvan::region::Profile2);
    const auto expected = defaults.section(orvan::region::Profile2);
    // Profile 2 failed its check, so the window shows the default that BuildProfileDefault builds
    // for index 1 in place of what was read.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), expected.begin()));
    // Profile 1's edited key is kept as read, while profile 2's key 2 shows the built-in text
    // instead of the changed byte.
    EXPECT_EQ(session->keyTexts().profiles[0][1], "01040000");
    EXPECT_EQ(session->keyTexts().profiles[1][1], "01080000");
    // The vendor byte, changed with a correct check byte, is kept as read.
    EXPECT_EQ(session->image().data[26], image[26]);
    EXPECT_EQ(find<QLineEdit>("edt_PatCodeCk")->text(), "261A");
}

TEST_F(WindowTest, WriteProfilesSendsTheProfilesReadsTheUserSectionAndReloads) {
    startConnected();
    session->WriteProfiles();
    const auto commands = sentCommands();
    // Exactly four commands are sent. Only the first and third are fixed in full; the others are
    // checked by prefix.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0], "40 07 00 C0 00 93 00 00");
    EXPECT_EQ(commands[1].substr(0, 17), "40 06 00 A4 00 1C");
    EXPECT_EQ(commands[2], "40 05 00 A4 0F 00 00 01");
    EXPECT_EQ(commands[3].substr(0, 11), "40 05 00 A4");
    const auto log = hid->featureLog();
    // Across the whole sequence, exactly 21 set reports beginning with 41 are logged.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("set 41", 0) == 0; }),
              21);
    EXPECT_FALSE(session->loading());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(WindowTest, NothingIsSentWhileAnImageIsLoading) {
    startConnected();
    // With loading set, the page switch and Btn_Fixed_0Click must send nothing, and pageMark stays
    // at 1.
    session->setLoading(true);
    click("Btn_Switch_1");
    window->Btn_Fixed_0Click();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(window->pageMark(), 1);
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(WindowTest, AnUnplugInTheMiddleOfTheReadShowsTheLostViewAtOnce) {
    start();
    // Identity and ids take 5 reports; the read loses all but its first few chunks.
    mouse->unplugAfterReports(30);
    tick();
    // The no-device view, not a read with holes patched from the defaults.
    EXPECT_FALSE(window->connectionUsable());
    const orvan::DataBuf& data = session->image().data;
    for (const auto region : {orvan::region::Vendor, orvan::region::User, orvan::region::Profile1,
                              orvan::region::Profile2, orvan::region::Profile3}) {
        // Every section still passes its check, which shows the session did not keep a partly read
        // image.
        EXPECT_TRUE(orvan::SectionCheckPasses(data.section(region))) << region.offset;
    }
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], LostMessage());
    tick();
    EXPECT_EQ(modals.messages.size(), 1u) << "told once";
}

TEST_F(WindowTest, ResetWithDefaultImageOneWritesTheResourceAndReconnects) {
    auto changed = ShippedImage();
    changed[orvan::region::Profiles.offset + 1] = 0x02;  // no longer the default
    startConnected(changed);
    click("Btn_Confirm1_1");
    // After the reset, the mouse memory must equal the shipped image byte for byte.
    EXPECT_EQ(mouse->memory(), ShippedImage());
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_FALSE(window->noDeviceView());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_TRUE(window->session().DevTimer().isActive());
    EXPECT_FALSE(window->busyWindow()->isVisible());
    const auto commands = sentCommands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "40 07 00 00 08 00 00 00"),
              commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "40 0E 00 00 00 00 00 00"),
              commands.end());
}

TEST_F(WindowTest, AResetAsksFirstAndNoLeavesTheMouseAsItWas) {
    auto changed = ShippedImage();
    changed[orvan::region::Profiles.offset + 1] = 0x02;
    startConnected(changed);
    // A queued No declines the first reset question. The second click finds the queue empty and
    // goes ahead.
    modals.answers.push_back(false);
    click("Btn_Confirm1_1");
    ASSERT_EQ(modals.questions.size(), 1u);
    EXPECT_EQ(modals.questions[0], text("Str802"));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(mouse->memory(), changed);
    EXPECT_FALSE(session->loading());
    // Yes goes on as before.
    click("Btn_Confirm1_1");
    EXPECT_EQ(modals.questions.size(), 2u);
    EXPECT_EQ(mouse->memory(), ShippedImage());
}

// What a dialog showed, read before it is answered.
struct SeenDialog {
    QString className;
    QString title;
    QString caption;
    QString text;
    QString frame;
    bool frameless = false;
    bool modal = false;
    QStringList buttons;
};

SeenDialog Look(QWidget* w) {
    SeenDialog seen;
    // The class name tells the program's own MessageDialog apart from a stock Qt box.
    seen.className = QString::fromLatin1(w->metaObject()->className());
    seen.title = w->windowTitle();
    seen.frameless = (w->windowFlags() & Qt::FramelessWindowHint) != 0;
    seen.modal = w->isModal();
    if (auto* l = w->findChild<QLabel*>(QStringLiteral("lbl_Title"))) seen.caption = l->text();
    if (auto* l = w->findChild<QLabel*>(QStringLiteral("lbl_Text"))) seen.text = l->text();
    // PictureNameOf names the skin picture set on Img_Msg, the dialog's frame.
    seen.frame = shell::PictureNameOf(w->findChild<QWidget*>(QStringLiteral("Img_Msg")));
    // Only buttons that are present are listed, as name=text, so a dialog with only OK gives one
    // entry.
    for (const char* name : {"IB_OK", "IB_Yes", "IB_No"}) {
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name)))
            seen.buttons << QStringLiteral("%1=%2").arg(QLatin1String(name), l->text());
    }
    return seen;
}

TEST_F(WindowTest, TheLostMouseMessageIsDrawnInTheProgramsLook) {
    startConnected();
    std::vector<SeenDialog> seen;
    modals.inspect = [&](QWidget* w) { seen.push_back(Look(w)); };
    hid->unplug(mouse.get());
    tick();
    ASSERT_EQ(seen.size(), 1u);
    const SeenDialog& d = seen[0];
    EXPECT_EQ(d.className, "shell::MessageDialog");
    EXPECT_TRUE(d.frameless);
    EXPECT_TRUE(d.modal);
    EXPECT_EQ(d.frame, "Msg") << "the key dialogs' frame";
    EXPECT_EQ(d.title, "Talvik Mouse");
    EXPECT_EQ(d.caption, "Talvik Mouse");
    EXPECT_EQ(d.text, "Waiting to reconnect device") << "no empty line after the text";
    EXPECT_EQ(d.buttons, QStringList{"IB_OK=OK"});
}

TEST_F(WindowTest, TheResetQuestionSpeaksTheLanguageAndItsNoButtonRefuses) {
    startConnected();
    click("Btn_Lang2_1");
    ASSERT_EQ(window->languageNumber(), 2);
    std::vector<SeenDialog> seen;
    modals.inspect = [&](QWidget* w) {
        seen.push_back(Look(w));
        // The No button is clicked as a user would, from the inspect hook, before the dialog
        // returns.
        if (QWidget* no = w->findChild<QWidget*>(QStringLiteral("IB_No")))
            QTest::mouseClick(no, Qt::LeftButton);
    };
    const auto before = mouse->memory();
    click("Btn_Confirm1_1");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, "shell::MessageDialog");
    EXPECT_EQ(seen[0].frame, "Msg");
    EXPECT_EQ(seen[0].title, text("Title"));
    EXPECT_EQ(seen[0].text, text("Str802"));
    // The Yes and No labels must use language 2's words.
    EXPECT_EQ(seen[0].buttons, (QStringList{"IB_Yes=Да", "IB_No=Нет"}));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(mouse->memory(), before);
}

}  // namespace
}  // namespace wt
