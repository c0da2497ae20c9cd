// pellisdesk's macro page against the simulated Pellis mouse (Flash kind):
// recording into the selected macro, the insert panel's four choices, the
// files of one and of all macros, "Clear", the 14-character name and a
// macro past its 1024-byte block; Apply puts the macros into the flash.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/platform/input/InputCapture.h"
#include "pellisdesk/window/MacroPage.h"
#include "tests/pellisdesk/window/WindowFixture.h"

namespace pwt {
namespace {

using Bytes = std::vector<uint8_t>;
using platform::CapturedButton;

constexpr std::uint16_t kA = 0x41;
constexpr uint16_t kMacroAddress = sim::PellisMouse::kMacroAddress;
constexpr uint16_t kNameTable = sim::PellisMouse::kNameTableAddress;

class PellisMacroPageTest : public PellisWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(files_.isValid());
        startConnected();
        click(QStringLiteral("Btn_Macro"));
        ASSERT_EQ(window->shownPage(), 4);
        page().chooseOpenFile = [this] { return chosen_; };
        page().chooseSaveFile = [this] { return chosen_; };
        useScriptedInput();
    }

    pellisdesk::MacroPage& page() { return window->macroPage(); }
    QListWidget* names() { return find<QListWidget>(QStringLiteral("LB_MacroName")); }
    QListWidget* events() { return find<QListWidget>(QStringLiteral("LB_macro")); }
    void useScriptedInput() {
        auto capture = std::make_unique<platform::ScriptedInputCapture>();
        input = capture.get();
        page().recording().setCapture(std::move(capture));
    }
    void selectMacro(int k) {
        names()->scrollToItem(names()->item(k));
        QTest::mouseClick(names()->viewport(), Qt::LeftButton, {},
                          names()->visualItemRect(names()->item(k)).center());
    }
    void settle() { QApplication::processEvents(); }
    void tap(std::uint16_t vk, std::uint32_t at) {
        input->keyDown(vk, at);
        input->keyUp(vk, at + 10);
        settle();
    }
    // Records a left press, 50 ms and a left release into the selected macro.
    void recordClick() {
        click(QStringLiteral("Btn_Record"));
        input->buttonDown(CapturedButton::Left, 1000);
        input->buttonUp(CapturedButton::Left, 1050);
        settle();
        click(QStringLiteral("Btn_Record"));
    }
    QString path(const char* name) { return files_.filePath(QString::fromLatin1(name)); }
    static QByteArray ReadAll(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Bytes storedBody(int k, std::size_t n) {
        const auto& block = session->macros().blocks[static_cast<std::size_t>(k)];
        return Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
    }

    platform::ScriptedInputCapture* input = nullptr;
    QTemporaryDir files_;
    QString chosen_;
};

const macro::EventList kClick{"10", "1 LeftKey CODE:00A1", "0 50", "2 LeftKey CODE:0021"};

TEST_F(PellisMacroPageTest, ARecordedClickIsStoredAsItsBytesAndApplyPutsThemInTheFlash) {
    selectMacro(2);
    recordClick();
    EXPECT_FALSE(page().recording().recording());
    EXPECT_EQ(page().events(), kClick);
    EXPECT_EQ(events()->count(), 3);
    EXPECT_EQ(page().entryText(1), "50 ms");
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("mmo_wrscript"))->toPlainText(), "A1FE00322100");
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("mmo_macro"))->toPlainText(),
              "10\n1 LeftKey CODE:00A1\n0 50\n2 LeftKey CODE:0021");

    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouse->flash(kMacroAddress + 2 * 1024, 7),
              (Bytes{0xA1, 0xFE, 0x00, 0x32, 0x21, 0x00, 0xFF}));
    EXPECT_EQ(mouse->flash(kNameTable + 2 * 32, 2), (Bytes{0x00, 0x06}));

    // A new start of the program reads it back.
    restart();
    click(QStringLiteral("Btn_Macro"));
    useScriptedInput();
    selectMacro(2);
    EXPECT_EQ(page().events(), kClick);
}

TEST_F(PellisMacroPageTest, ARecordingTakesOneHundredKeyPressesAndReleases) {
    selectMacro(0);
    click(QStringLiteral("Btn_Record"));
    for (std::uint32_t i = 0; i < 120; ++i) tap(kA, 100 * i);
    EXPECT_TRUE(page().recording().recording()) << "only its button stops it";
    click(QStringLiteral("Btn_Record"));
    const macro::EventList& list = page().events();
    EXPECT_EQ(std::count(list.begin(), list.end(), "1 A CODE:8204"), 100);
    EXPECT_EQ(std::count(list.begin(), list.end(), "2 A CODE:0204"), 100);
    // 200 key events and 199 pauses between them, and the 0x00.
    const auto descriptor = session->macros().Descriptor(0);
    EXPECT_EQ(descriptor.length, 200 * 2 + 199 * 3 + 1);
    EXPECT_EQ(storedBody(0, 5), (Bytes{0x82, 0x04, 0xFE, 0x00, 0x0A}));
}

TEST_F(PellisMacroPageTest, AMacroPastItsBlockIsRefusedAndTheStoredOneKept) {
    selectMacro(1);
    recordClick();
    // 100 taps with their pauses take 997 bytes; ten clicks more do not fit.
    click(QStringLiteral("Btn_Record"));
    for (std::uint32_t i = 0; i < 100; ++i) tap(kA, 100 * i);
    for (std::uint32_t i = 0; i < 10; ++i) {
        input->buttonDown(CapturedButton::Right, 20000 + 100 * i);
        input->buttonUp(CapturedButton::Right, 20050 + 100 * i);
    }
    settle();
    click(QStringLiteral("Btn_Record"));
    ASSERT_FALSE(modals.messages.empty());
    EXPECT_EQ(modals.messages.back(), text("Str853"));
    EXPECT_EQ(page().events(), kClick);
    EXPECT_EQ(session->macros().Descriptor(1).length, 6);
    EXPECT_EQ(storedBody(1, 6), (Bytes{0xA1, 0xFE, 0x00, 0x32, 0x21, 0x00}));
}

TEST_F(PellisMacroPageTest, TheInsertPanelOffersPausesAndKeysInFrontAndBehind) {
    ASSERT_EQ(find<QComboBox>(QStringLiteral("CB_Insert"))->count(), 4);
    struct Case {
        int choice;
        int entry;
        macro::EventList expected;
    };
    const std::string press = "1 LeftKey CODE:00A1";
    const std::string release = "2 LeftKey CODE:0021";
    const Case cases[] = {
        {0, 0, {"10", "0 20", press, "0 50", release}},
        {1, 2, {"10", press, "0 50", release, "0 20"}},
        // Insert recording of A (pressed 10 ms) next to the pause.
        {2, 1, {"10", press, "1 A CODE:8204", "0 10", "2 A CODE:0204", "0 50", release}},
        {3, 1, {"10", press, "0 50", "1 A CODE:8204", "0 10", "2 A CODE:0204", release}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        selectMacro(0);
        recordClick();
        events()->setCurrentRow(c.entry);
        click(QStringLiteral("Btn_Insert"));
        ASSERT_TRUE(page().insertPanelOpen());
        find<QComboBox>(QStringLiteral("CB_Insert"))->setCurrentIndex(c.choice);
        if (c.choice <= 1) {
            find<QLineEdit>(QStringLiteral("Edt_InsertDelay"))->setText(QStringLiteral("20"));
        } else {
            click(QStringLiteral("Btn_InsertStart"));
            ASSERT_TRUE(page().recording().insertRecording());
            tap(kA, 5000);
            click(QStringLiteral("Btn_InsertStart"));
        }
        click(QStringLiteral("Btn_OK"));
        EXPECT_FALSE(page().insertPanelOpen());
        EXPECT_EQ(page().events(), c.expected);
        EXPECT_EQ(session->macros().Descriptor(0).length,
                  macro::MacroListToData(c.expected, macro::kPellisMacros).size());
    }

    // Cancel throws away what an insert recording put in.
    events()->setCurrentRow(0);
    const macro::EventList before = page().events();
    click(QStringLiteral("Btn_Insert"));
    find<QComboBox>(QStringLiteral("CB_Insert"))->setCurrentIndex(2);
    click(QStringLiteral("Btn_InsertStart"));
    tap(kA, 9000);
    click(QStringLiteral("Btn_InsertStart"));
    EXPECT_NE(page().events(), before);
    click(QStringLiteral("Btn_Cancel"));
    EXPECT_EQ(page().events(), before);
}

TEST_F(PellisMacroPageTest, FilesOfOneAndAllMacrosAndClear) {
    selectMacro(5);
    recordClick();

    chosen_ = path("one");
    click(QStringLiteral("Btn_ExportOne"));
    const QByteArray one = ReadAll(path("one.bin"));
    ASSERT_EQ(one.size(), 1056);
    EXPECT_EQ(one.mid(32, 6), QByteArray::fromHex("A1FE00322100"));
    chosen_ = path("all");
    click(QStringLiteral("Btn_ExportAll"));
    const QByteArray all = ReadAll(path("all.bin"));
    ASSERT_EQ(all.size(), 33792);
    EXPECT_EQ(all.mid(1024 + 5 * 1024, 6), QByteArray::fromHex("A1FE00322100"));

    // "Clear" asks first: No keeps the macro, Yes empties it.
    modals.answers = {false, true};
    click(QStringLiteral("Btn_Clear"));
    EXPECT_EQ(session->macros().Descriptor(5).length, 6);
    click(QStringLiteral("Btn_Clear"));
    ASSERT_EQ(modals.questions.size(), 2u);
    EXPECT_EQ(modals.questions.back(), text("Str850"));
    EXPECT_EQ(session->macros().Descriptor(5).length, 0);
    EXPECT_EQ(storedBody(5, 1024), Bytes(1024, 0xFF));
    EXPECT_TRUE(page().events().empty());

    // Import One replaces the selected macro, name and all.
    selectMacro(9);
    chosen_ = path("one.bin");
    click(QStringLiteral("Btn_ImportOne"));
    EXPECT_EQ(names()->item(9)->text(), names()->item(5)->text());
    EXPECT_EQ(session->macros().Descriptor(9).name, session->macros().Descriptor(5).name);
    EXPECT_EQ(page().events(), kClick);

    // Import All brings macro 5 back as it was exported.
    chosen_ = path("all.bin");
    click(QStringLiteral("Btn_ImportAll"));
    EXPECT_EQ(session->macros().Descriptor(5).length, 6);
    EXPECT_EQ(storedBody(5, 6), (Bytes{0xA1, 0xFE, 0x00, 0x32, 0x21, 0x00}));

    click(QStringLiteral("Btn_Apply"));
    EXPECT_EQ(mouse->flash(kMacroAddress + 9 * 1024, 6), storedBody(9, 6));
}

TEST_F(PellisMacroPageTest, NamesTakeFourteenCharactersAndMustDiffer) {
    selectMacro(3);
    click(QStringLiteral("Btn_Rename"));
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("TForm3") && w->isVisible()) dialog = w;
    }
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->maxLength(), 14);
    dialog->close();
    settle();

    page().ApplyMacroName(QStringLiteral("fourteen chars"));
    EXPECT_EQ(names()->item(3)->text(), "fourteen chars");
    const auto entry = session->macros().nameTable.begin() + 3 * 32;
    EXPECT_EQ(entry[3], 28);
    EXPECT_EQ(entry[31], 's');
    EXPECT_EQ(find<QListWidget>(QStringLiteral("LB_KeyMacro"))->item(3)->text(), "fourteen chars");
    names()->setCurrentRow(4);
    page().ApplyMacroName(QStringLiteral("fourteen chars"));
    EXPECT_EQ(modals.messages.back(), text("Str851"));
    EXPECT_NE(names()->item(4)->text(), "fourteen chars");
}

}  // namespace
}  // namespace pwt
