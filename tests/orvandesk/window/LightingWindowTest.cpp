// The lighting page on the real window against the simulated mouse: what a
// read of an image shows, the exact live writes of each kind of change, and
// silence while an image is loading.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/shell/SkinControls.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/window/LightingPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

namespace field = orvan::field;

// The image with its vendor and user check bytes recomputed.
std::vector<uint8_t> ImageWith(std::vector<uint8_t> image) {
    // Byte 163 closes the 164-byte vendor section, and byte 191 closes the 28-byte user section
    // (164 to 191). Any change inside a section needs its byte recomputed, or the section fails
    // its check.
    image[163] = orvan::SectionCheckByte(std::span<const uint8_t>(image.data(), 163));
    image[191] = orvan::SectionCheckByte(std::span<const uint8_t>(image.data() + 164, 27));
    return image;
}

// Each pair is an image offset and the byte to put there, applied to the shipped image before the
// check bytes are recomputed.
std::vector<uint8_t> ImageWith(std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    std::vector<uint8_t> image = ShippedImage();
    for (auto [offset, value] : bytes) image[offset] = value;
    return ImageWith(std::move(image));
}

// Builds the line a live write is expected to show: "40 05 00", the address, three data bytes
// padded with zeros, and then the count of data bytes. For example, Write(0x38, {35}) gives "40 05
// 00 38 23 00 00 01". It takes at most three data bytes.
std::string Write(uint8_t address, std::initializer_list<uint8_t> data) {
    char line[32];
    uint8_t d[3] = {0, 0, 0};
    size_t n = 0;
    for (uint8_t b : data) d[n++] = b;
    std::snprintf(line, sizeof line, "40 05 00 %02X %02X %02X %02X %02X", address, d[0], d[1], d[2],
                  static_cast<unsigned>(n));
    return line;
}

class LightingTest : public WindowTest {
protected:
    // The traffic is cleared after the page opens, so liveWrites() holds only what the test's own
    // actions send.
    void open(std::vector<uint8_t> image = ShippedImage()) {
        startConnected(std::move(image));
        window->Btn_Breath_0Click();
        ASSERT_EQ(visiblePage(), 3);
        hid->clearTraffic();
    }
    orvandesk::LightingPage& page() { return window->lighting(); }
    QString picture(const QString& name) { return shell::PictureNameOf(find(name)); }
    // The shown option whose picture is the chosen one (0 for none).
    int markedOption() {
        int marked = 0;
        for (int k = 1; k <= 6; ++k) {
            const QString img = "Img_LED" + QString::number(k);
            if (find(img)->isVisible() && picture(img) == QLatin1String("RdS_E")) marked = k;
        }
        return marked;
    }
    // The slider's enabled state is read from its first bar, Img_Fall1.
    bool sliderEnabled() { return find("Img_Fall1")->isEnabled(); }
    // setText changes the edit in one step without key events, unlike the key clicks used on the
    // fire page.
    void type(const char* edit, const QString& text) { find<QLineEdit>(edit)->setText(text); }
};

TEST_F(LightingTest, ShippedImageAfterARead) {
    open();
    EXPECT_EQ(session->leds().type().text(), "RGB");
    EXPECT_EQ(markedOption(), 5) << "165 = 0x04, Blend";
    EXPECT_TRUE(find<QAbstractButton>("rb_LED5")->isChecked());
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(find("lbl_LED" + QString::number(k))->isVisible()) << k;
    // The marked bar has picture Bar1_E and the others Bar1_D, so position 2 shows as Img_Fall2
    // marked.
    EXPECT_EQ(page().stepSlider().position(), 2) << "step time 10";
    EXPECT_EQ(picture("Img_Fall2"), "Bar1_E");
    EXPECT_EQ(picture("Img_Fall1"), "Bar1_D");
    EXPECT_TRUE(sliderEnabled());
    EXPECT_EQ(find<QLineEdit>("edt_StepTime")->text(), "10");
    EXPECT_EQ(find<QLineEdit>("edt_Lower")->text(), "256");
    EXPECT_EQ(find<QLineEdit>("edt_Upper")->text(), "32768");
    EXPECT_EQ(find<QLineEdit>("edt_Col2G")->text(), "128");
    for (int k = 1; k <= 10; ++k)
        EXPECT_TRUE(find("cs_Col" + QString::number(k))->isVisible()) << k;
    EXPECT_TRUE(find("cs_Col1")->styleSheet().contains("#ff0000"));
    EXPECT_TRUE(find("cs_Col8")->styleSheet().contains("#8000ff"));
    EXPECT_EQ(find<QComboBox>("cb_ProfileColor")->currentIndex(), 10) << "colour 15, fixed";
    EXPECT_EQ(find<QComboBox>("cb_BtnEFT")->currentIndex(), 1);
    EXPECT_TRUE(liveWrites().empty()) << "showing the image sends nothing";
}

// One image and what it should show. `bytes` overrides offsets of the shipped image, and `options`
// gives the visibility of lbl_LED1 to lbl_LED6. `swatches` gives the visibility of both cs_Col1
// and lbl_Col10.
struct ShownCase {
    const char* what;
    std::vector<std::pair<size_t, uint8_t>> bytes;
    const char* type;
    int marked;
    bool slider;
    std::array<bool, 6> options;
    bool swatches;
    int stepPosition;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.what;
}

class LightingShownTest : public LightingTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(LightingShownTest, WhatTheImageShows) {
    const ShownCase& c = GetParam();
    std::vector<uint8_t> image = ShippedImage();
    for (auto [offset, value] : c.bytes) image[offset] = value;
    // The overrides are applied first and the check bytes recomputed after them, so the read
    // accepts the changed image.
    open(ImageWith(image));
    EXPECT_EQ(session->leds().type().text(), c.type);
    EXPECT_EQ(markedOption(), c.marked);
    EXPECT_EQ(sliderEnabled(), c.slider);
    EXPECT_EQ(page().stepSlider().position(), c.stepPosition);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(find("lbl_LED" + QString::number(k))->isVisible(), c.options[k - 1]) << k;
    EXPECT_EQ(find("cs_Col1")->isVisible(), c.swatches);
    EXPECT_EQ(find("lbl_Col10")->isVisible(), c.swatches);
}

// Each case's `what` becomes its test name, so it must be a unique identifier. Step-time byte 56
// set to 8, 46 and 5 gives slider positions 2, 10 and 1.
INSTANTIATE_TEST_SUITE_P(
    Images, LightingShownTest,
    ::testing::Values(
        ShownCase{
            "NtEightLedsCpiBreath", {{165, 0xF5}}, "NT", 6, true, {1, 1, 1, 0, 1, 1}, true, 2},
        ShownCase{"RgbOfferingThreeEffects",
                  {{42, 0x07}, {165, 0x01}},
                  "RGB",
                  2,
                  true,
                  {1, 1, 1, 0, 0, 0},
                  true,
                  2},
        ShownCase{"SyncHidesTheColourTable",
                  {{42, 0x07}, {165, 0x41}, {56, 8}},
                  "Sync",
                  2,
                  true,
                  {1, 1, 1, 0, 0, 0},
                  false,
                  2},
        ShownCase{"RgbOff", {{165, 0x00}, {56, 46}}, "RGB", 1, false, {1, 1, 1, 1, 1, 1}, true, 10},
        // The no-device view marked option 5 of the default image before the read.
        ShownCase{"EffectTheTypeLacksKeepsTheOptions",
                  {{165, 0x07}, {56, 5}},
                  "RGB",
                  5,
                  true,
                  {1, 1, 1, 1, 1, 1},
                  true,
                  1}),
    [](const ::testing::TestParamInfo<ShownCase>& p) { return std::string(p.param.what); });

// Each option sends the mode byte to address 0xA5 (offset 165) at once. The page's image keeps the
// byte it read.
TEST_F(LightingTest, EffectOptionsSendTheLedModeByte) {
    open();
    click("lbl_LED1");
    EXPECT_FALSE(sliderEnabled()) << "Off";
    EXPECT_EQ(markedOption(), 1);
    click("lbl_LED6");
    EXPECT_TRUE(sliderEnabled());
    EXPECT_EQ(liveWrites(), (std::vector<std::string>{Write(0xA5, {0x00}), Write(0xA5, {0x05})}));
    EXPECT_EQ(session->image().data[field::LedMode], 0x04) << "the effect is the mouse's only";
}

// Starting from 0xF5, option 2 sends 0xF1. The high nibble F is kept, and only the low bits
// change.
TEST_F(LightingTest, EffectOptionKeepsTypeAndCount) {
    open(ImageWith({{165, 0xF5}}));
    click("lbl_LED2");
    EXPECT_EQ(liveWrites(), std::vector<std::string>{Write(0xA5, {0xF1})});
}

// Address 0x38 is offset 56, the step time. The bar click sends it twice and also stores 35 in the
// page's image, unlike the mode byte.
TEST_F(LightingTest, StepTimeSliderSendsTheByteTwice) {
    open(ImageWith({{56, 8}}));
    EXPECT_EQ(page().stepSlider().position(), 2);
    click("Img_Fall7");
    EXPECT_EQ(liveWrites(), (std::vector<std::string>{Write(0x38, {35}), Write(0x38, {35})}));
    EXPECT_EQ(session->image().data[field::BreathStepTime], 35);
    EXPECT_EQ(find<QLineEdit>("edt_StepTime")->text(), "35");
    EXPECT_EQ(picture("Img_Fall7"), "Bar1_E");
    EXPECT_EQ(picture("Img_Fall2"), "Bar1_D");
}

TEST_F(LightingTest, TypedValuesAreHeldToTheirLimits) {
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
        std::string sent;
    };
    // Each typed value is held to its field's limit before it is sent. 5000 becomes 4094 (0F FE)
    // for the lower time, while the upper time takes 4095 (0F FF). 99999 becomes 65535 (FF FF),
    // and two-byte values are sent high byte first.
    const Case cases[] = {
        {"edt_Col2G", "300", "255", Write(61, {0xFF})},
        {"edt_Col10B", "7", "7", Write(86, {7})},
        {"edt_LowerTime", "5000", "4094", Write(52, {0x0F, 0xFE})},
        {"edt_Lower", "99999", "65535", Write(48, {0xFF, 0xFF})},
        {"edt_UpperTime", "4095", "4095", Write(54, {0x0F, 0xFF})},
        {"edt_StepTime", "300", "255", Write(56, {0xFF})},
    };
    open();
    for (const Case& c : cases) {
        hid->clearTraffic();
        type(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(find<QLineEdit>(c.edit)->text(), c.shown) << c.edit;
        EXPECT_EQ(liveWrites(), std::vector<std::string>{c.sent}) << c.edit;
    }
    // Colour edits are stored in the page's image as well as sent, while the breathing values are
    // only sent.
    EXPECT_EQ(session->image().data[61], 0xFF) << "colour edits keep DataBuf";
    EXPECT_TRUE(find("cs_Col2")->styleSheet().contains("#ffff00"));
    EXPECT_EQ(session->image().data[52], 0x00) << "breathing values are the mouse's only";
    EXPECT_EQ(page().stepSlider().position(), 10);
    hid->clearTraffic();
    // With the text emptied there is no value, so nothing is sent.
    type("edt_Col1R", "");
    EXPECT_TRUE(liveWrites().empty()) << "an emptied edit sends nothing";
}

TEST_F(LightingTest, ColourDialogSendsTheChangedComponentsThenTheColour) {
    open();
    std::optional<QColor> answer = QColor(0xFF, 0x34, 0x56);
    QColor offered;
    // The picker gets the swatch's current colour, and an empty optional is read as a cancelled
    // dialog.
    page().setColourPicker([&](const QColor& initial) {
        offered = initial;
        return answer;
    });
    click("lbl_Col3");
    // Only the changed components are sent one by one, green to 0x40 and blue to 0x41. Then the
    // whole colour goes to 0x3F with three bytes.
    EXPECT_EQ(offered, QColor(0xFF, 0xFF, 0x00));
    // Red was already FF: its edit does not change and sends nothing.
    EXPECT_EQ(liveWrites(), (std::vector<std::string>{Write(0x40, {0x34}), Write(0x41, {0x56}),
                                                      Write(0x3F, {0xFF, 0x34, 0x56})}));
    EXPECT_TRUE(find("cs_Col3")->styleSheet().contains("#ff3456"));
    EXPECT_EQ(session->image().data[65], 0x56);

    hid->clearTraffic();
    answer.reset();
    click("lbl_Col4");
    EXPECT_TRUE(liveWrites().empty()) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(find("cs_Col4")->styleSheet().contains("#00ff00"));
}

TEST_F(LightingTest, KeySetColourAndButtonEffectAreLiveAndFollowTheKeySetSwitch) {
    open();
    auto* colour = find<QComboBox>("cb_ProfileColor");
    auto* effect = find<QComboBox>("cb_BtnEFT");
    colour->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, which Qt keeps for user choices, so the
    // signal is emitted by hand.
    emit colour->activated(3);
    effect->setCurrentIndex(0);
    emit effect->activated(0);
    EXPECT_EQ(liveWrites(), (std::vector<std::string>{Write(0xA4, {0x30}), Write(0xA7, {0x00})}));
    EXPECT_EQ(session->image().data[field::ProfileSelect], 0x30);
    EXPECT_EQ(session->image().data[field::ButtonFlash], 0x00);

    hid->clearTraffic();
    // Switching key set sends five writes. The first resends the button effect, and the last sends
    // 0x31 where 0x30 was sent before: the high nibble keeps the chosen colour 3 and the low
    // nibble changes.
    click("Btn_Switch_3");
    const auto writes = liveWrites();
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes.front(), Write(0xA7, {0x00}));
    EXPECT_EQ(writes.back(), Write(0xA4, {0x31}));
}

TEST_F(LightingTest, ChangesSurviveARestartOfTheMouse) {
    open();
    page().setColourPicker([](const QColor&) { return QColor(1, 2, 3); });
    click("lbl_LED6");
    click("Img_Fall7");
    type("edt_Upper", "1000");
    click("lbl_Col2");
    auto* colour = find<QComboBox>("cb_ProfileColor");
    colour->setCurrentIndex(3);
    emit colour->activated(3);
    auto* effect = find<QComboBox>("cb_BtnEFT");
    effect->setCurrentIndex(0);
    emit effect->activated(0);
    EXPECT_EQ(session->image().data[field::LedMode], 0x04) << "DataBuf keeps the read effect";

    // The mouse's memory holds every change, and both sections still check.
    const auto memory = mouse->memory();
    EXPECT_EQ(memory[field::LedMode], 0x05);
    EXPECT_EQ(memory[field::BreathStepTime], 35);
    EXPECT_EQ((std::vector<int>{memory[field::BreathUpper], memory[field::BreathUpper + 1]}),
              (std::vector<int>{0x03, 0xE8}));
    EXPECT_EQ((std::vector<int>{memory[60], memory[61], memory[62]}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(memory[field::ProfileSelect] >> 4, 3);
    EXPECT_EQ(memory[field::ButtonFlash], 0);
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(memory).subspan(0, 164)));
    EXPECT_TRUE(orvan::SectionCheckPasses(std::span(memory).subspan(164, 28)));

    // After a restart the read shows them again.
    session->RestartMouse();
    ASSERT_TRUE(window->connectionUsable());
    window->Btn_Breath_0Click();
    EXPECT_EQ(markedOption(), 6);
    EXPECT_EQ(find<QLineEdit>("edt_StepTime")->text(), "35");
    EXPECT_EQ(find<QLineEdit>("edt_Upper")->text(), "1000");
    EXPECT_TRUE(find("cs_Col2")->styleSheet().contains("#010203"));
    EXPECT_EQ(colour->currentIndex(), 3);
    EXPECT_EQ(effect->currentIndex(), 0);
}

TEST_F(LightingTest, NothingIsSentWhileAnImageLoads) {
    open();
    page().setColourPicker([](const QColor&) { return QColor(1, 2, 3); });
    // While loading, no change is sent. The typed limit still applies to the field, and the slider
    // leaves the image's step time at 10.
    session->setLoading(true);
    click("lbl_LED1");
    click("Img_Fall7");
    click("lbl_Col1");
    type("edt_Col1R", "12");
    type("edt_StepTime", "300");
    type("edt_Upper", "70000");
    emit find<QComboBox>("cb_ProfileColor")->activated(2);
    emit find<QComboBox>("cb_BtnEFT")->activated(0);
    session->setLoading(false);
    EXPECT_TRUE(liveWrites().empty());
    EXPECT_EQ(find<QLineEdit>("edt_StepTime")->text(), "255") << "the limit still holds";
    EXPECT_EQ(session->image().data[field::BreathStepTime], 10) << "the slider keeps DataBuf";
}

TEST_F(LightingTest, LedTypeGoesWithTheMouseAndDecidesTheDefaults) {
    // Mode byte 0x85 makes the type NT.
    open(ImageWith({{165, 0x85}}));
    EXPECT_EQ(session->leds().type().text(), "NT");
    // A file whose vendor section fails its check is repaired with the
    // defaults of the type shown, and the repaired image reaches the mouse.
    std::vector<uint8_t> broken = ImageWith({{165, 0x85}});
    // Byte 42 lies inside the vendor section, and it is changed after the check bytes were
    // recomputed, so that section fails its check.
    broken[42] = 0x01;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("nt.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(broken.data()), static_cast<qint64>(broken.size()));
    file.close();
    // tick() lets the repaired image reach the mouse before its memory is read.
    window->files().loadBinFrom(file.fileName());
    tick();
    EXPECT_EQ(mouse->memory()[42], 0x37) << "the NT effects";
    EXPECT_EQ(mouse->memory()[5], 0x3F) << "the NT option byte";

    // Unplugging clears the type. Plugging the same mouse back in shows NT again from its next
    // image.
    hid->unplug(mouse.get());
    tick();
    EXPECT_EQ(session->leds().type().text(), "") << "unknown until the next image";
    hid->plug(mouse);
    tick();
    EXPECT_EQ(session->leds().type().text(), "NT");
}

// The page for a person to look at, in English and Russian. Saved to
// ORVANDESK_SCREENSHOT_DIR, or to a folder in the temporary directory.
TEST_F(LightingTest, Screenshots) {
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    // Without the variable, the shots go to a fixed folder under the temporary directory. mkpath
    // creates it if needed.
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    open();
    EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("lighting-page.png"))));
    // Btn_Lang2_3 switches to language 2 while the lighting page stays shown, so the second shot
    // shows the same page.
    click("Btn_Lang2_3");
    ASSERT_EQ(window->languageNumber(), 2);
    EXPECT_EQ(visiblePage(), 3);
    EXPECT_EQ(find<QComboBox>("cb_BtnEFT")->itemText(1), QString::fromUtf8("Вкл."));
    EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("lighting-page-ru.png"))));
}

}  // namespace
}  // namespace wt
