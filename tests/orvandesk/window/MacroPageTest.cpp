// The macro page on the real window: the library's name list and popup
// panel, the name dialog, the event editor and the insert panel, import and
// export. Every change is checked in the library file on disk, in a data
// folder of the test's own.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/keys/dialogs/MacroNameDialog.h"
#include "common/keys/dialogs/ValueDialogs.h"
#include "common/shell/DataFolder.h"
#include "orvandesk/window/MacroPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// A record is 16 name bytes followed by 256 body bytes, as bodyOnDisk reads it. The library holds
// 100 records, 27200 bytes.
constexpr int kRecord = 272;
constexpr int kLibrarySize = 100 * kRecord;

struct Macro {
    QString name;
    QByteArray body;  // with its closing 0x00
};

// Each int is cut to its low byte.
QByteArray Bytes(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out.append(static_cast<char>(b));
    return out;
}

// The name is stored as UTF-16 code units, high byte first, at most eight of them in bytes 0 to
// 15. "Tap" becomes 00 54 00 61 00 70. The body starts at byte 16 and the rest stays zero.
QByteArray Record(const Macro& m) {
    QByteArray r(kRecord, '\0');
    for (int i = 0; i < m.name.size() && i < 8; ++i) {
        r[2 * i] = static_cast<char>(m.name[i].unicode() >> 8);
        r[2 * i + 1] = static_cast<char>(m.name[i].unicode() & 0xFF);
    }
    // replace overwrites body.size() bytes in place, so the record stays 272 bytes long.
    r.replace(16, m.body.size(), m.body);
    return r;
}

// Records follow in the order given, and the remainder up to 27200 bytes is zero-filled.
QByteArray Library(const std::vector<Macro>& macros) {
    QByteArray bytes;
    for (const Macro& m : macros) bytes += Record(m);
    bytes.append(QByteArray(kLibrarySize - bytes.size(), '\0'));
    return bytes;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array, which differs from any expected record
    // or library.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder is created first, since the data folder under the new XDG_DATA_HOME does not exist
// yet. The ASSERT returns from this helper only.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Press A, 50 ms, release A.
const QByteArray kTapA = Bytes({0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00});

class MacroPageTest : public WindowTest {
protected:
    // XDG_DATA_HOME is pointed at a temporary folder so UserDataFolder(), and with it the library
    // file, lies there. TearDown puts the saved value back.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(data_.isValid());
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void TearDown() override {
        WindowTest::TearDown();
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }

    // The program's data folder under the test's XDG_DATA_HOME.
    QString libraryPath() const {
        return QString::fromStdString((shell::UserDataFolder() / "Orvan-Macro.bin").string());
    }
    // Files for import and export go into a second temporary folder, apart from the library.
    QString file(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }
    QByteArray library() const { return ReadAll(libraryPath()); }

    // The window with the mouse read and the macro page open, on a library
    // file holding `macros`.
    void openPage(const std::vector<Macro>& macros) {
        // The library is written before the window starts, so the first read finds it.
        WriteAll(libraryPath(), Library(macros));
        startConnected();
        window->Btn_Macro_0Click();
        ASSERT_EQ(visiblePage(), 4);
    }
    orvandesk::MacroPage& page() { return window->macroPage(); }
    QListWidget* names() { return find<QListWidget>(QStringLiteral("LB_PCMacroName")); }
    QListWidget* events() { return find<QListWidget>(QStringLiteral("LB_macro")); }
    QStringList nameTexts() {
        QStringList out;
        for (int i = 0; i < names()->count(); ++i) out << names()->item(i)->text();
        return out;
    }
    QStringList eventTexts() {
        QStringList out;
        // Event rows are read through entryText rather than the item texts.
        for (int i = 0; i < events()->count(); ++i) out << page().entryText(i);
        return out;
    }

    QPoint rowCentre(QListWidget* list, int row) {
        return list->visualItemRect(list->item(row)).center();
    }
    // The point 8 pixels below the last row, or y = 5 in an empty list, where no entry lies.
    QPoint belowLast(QListWidget* list) {
        const int rows = list->count();
        const int y = rows == 0 ? 5 : list->visualItemRect(list->item(rows - 1)).bottom() + 8;
        return {10, y};
    }
    // Press and release are sent separately because the lists act on each. The press clears the
    // selection and hides the panel, and the release may open it again.
    void rightClick(QListWidget* list, QPoint at) {
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    }
    void leftClick(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
    }
    // Opens macro `row` and chooses an item of the events' popup for `event`.
    void onEvent(int event, const char* item) {
        rightClick(events(), rowCentre(events(), event));
        ASSERT_FALSE(find("Pnl_DevContent")->isHidden());
        click(QString::fromLatin1(item));
    }
    // The name dialog: types `name` and confirms.
    void answerName(const QString& name) {
        // The dialog is a child of the window. processEvents lets what the confirmation triggers
        // run before the test checks the page.
        auto* dialog = window->findChild<keys::TForm3*>();
        ASSERT_NE(dialog, nullptr) << "the Macro Name dialog is open";
        dialog->findChild<QLineEdit*>(QStringLiteral("Edt_MacroName"))->setText(name);
        dialog->confirm();
        QApplication::processEvents();
    }
    // The 256 body bytes of record `slot`, read from the file on disk.
    QByteArray bodyOnDisk(int slot) { return library().mid(slot * kRecord + 16, 256); }

    QTemporaryDir data_;
    QTemporaryDir files_;
    QByteArray savedDataHome_;
};

TEST_F(MacroPageTest, StartCreatesTheLibraryFileInTheDataFolder) {
    start();
    EXPECT_TRUE(libraryPath().startsWith(data_.path())) << "in the user's data folder";
    EXPECT_EQ(page().libraryFile(), libraryPath());
    const QByteArray created = library();
    ASSERT_EQ(created.size(), kLibrarySize) << libraryPath().toStdString();
    // A new file is all zeros but one 0xFF byte at 26897, so the zero count is the size minus one.
    EXPECT_EQ(static_cast<uint8_t>(created[26897]), 0xFF);
    EXPECT_EQ(created.count('\0'), kLibrarySize - 1);
}

TEST_F(MacroPageTest, EveryReadShowsTheLibrarysNames) {
    WriteAll(libraryPath(), Library({{"Burst", kTapA}, {"Reload", Bytes({0x00})}}));
    start();
    // The names are filled in only after tick() lets the mouse read finish.
    EXPECT_EQ(names()->count(), 0) << "the names wait for the mouse";
    tick();
    EXPECT_EQ(nameTexts(), QStringList({"Burst", "Reload"}));
}

TEST_F(MacroPageTest, RightClickSelectsTheEntryUnderThePointerAndOpensThePanelThere) {
    openPage({{"Burst", kTapA}, {"Reload", Bytes({0x00})}, {"Tap", kTapA}});
    const QPoint at = rowCentre(names(), 2);
    rightClick(names(), at);
    EXPECT_EQ(names()->currentRow(), 2);
    EXPECT_EQ(eventTexts(), QStringList({"A", "50 ms", "A"})) << "opened as by a left click";
    QWidget* panel = find("Pnl_PCMacro");
    EXPECT_FALSE(panel->isHidden());
    // The panel's corner is placed at the click point, mapped from the viewport into window
    // coordinates.
    EXPECT_EQ(panel->pos(), names()->viewport()->mapTo(window.get(), at));

    // A press below the last entry takes the selection away and closes the panel.
    QTest::mousePress(names()->viewport(), Qt::RightButton, {}, belowLast(names()));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(names()->currentRow(), -1);
    EXPECT_TRUE(names()->selectedItems().isEmpty());
    QTest::mouseRelease(names()->viewport(), Qt::RightButton, {}, belowLast(names()));
    EXPECT_FALSE(panel->isHidden()) << "New Macro and Import All need no selection";

    // The events' panel: an event selected; Edit is off for a repeat end.
    leftClick(names(), 0);
    EXPECT_TRUE(panel->isHidden());
    rightClick(events(), rowCentre(events(), 1));
    EXPECT_EQ(events()->currentRow(), 1);
    EXPECT_FALSE(find("Pnl_DevContent")->isHidden());
    EXPECT_TRUE(find("Btn_Edit")->isEnabled());
    // Unlike the name list, the release below the last event does not bring the panel back, since
    // no event is selected.
    QTest::mousePress(events()->viewport(), Qt::RightButton, {}, belowLast(events()));
    EXPECT_TRUE(find("Pnl_DevContent")->isHidden());
    EXPECT_TRUE(events()->selectedItems().isEmpty());
    QTest::mouseRelease(events()->viewport(), Qt::RightButton, {}, belowLast(events()));
    EXPECT_TRUE(find("Pnl_DevContent")->isHidden()) << "no event selected";
}

TEST_F(MacroPageTest, OpeningAMacroDrawsItsEventsAndShowsItsPauseMode) {
    const QByteArray every =
        Bytes({0x81, 0x01, 0xFE, 0x00, 0x32, 0x04, 0xFF, 0x05, 0xFE, 0x00, 0x32, 0xFD,
               0x0A, 0xFE, 0x00, 0x32, 0xA1, 0xFE, 0x00, 0x32, 0xFC, 0x01, 0x01, 0x00});
    openPage({{"Every", every}, {"Plain", kTapA}});
    leftClick(names(), 0);
    EXPECT_EQ(eventTexts(), QStringList({"Ctrl", "50 ms", "X: -1  Y: 5", "50 ms", "Rep-Start  10",
                                         "50 ms", "LeftKey", "50 ms", "Rep-Stop", "Ctrl"}));
    // A macro whose pauses are all equal shows that value as an editable Default Delay. The
    // one-pause macro below makes the field read-only.
    EXPECT_EQ(find<QLineEdit>("Edt_Delay")->text(), "50") << "four pauses of 50: Default Delay";
    EXPECT_FALSE(find<QLineEdit>("Edt_Delay")->isReadOnly());
    EXPECT_FALSE(page().entryIcon(2).isNull());

    leftClick(names(), 1);
    EXPECT_EQ(eventTexts(), QStringList({"A", "50 ms", "A"}));
    EXPECT_TRUE(find<QLineEdit>("Edt_Delay")->isReadOnly()) << "one pause: Record Delay";
}

TEST_F(MacroPageTest, NewAndRenameGoThroughTheNameDialogAndRefuseExistingNames) {
    openPage({{"abc", kTapA}});
    click("Btn_New");
    // While the name dialog is open, the Disable_All_4_1 cover shows and both lists are disabled,
    // until a name is answered.
    EXPECT_FALSE(find("Disable_All_4_1")->isHidden());
    EXPECT_FALSE(names()->isEnabled());
    EXPECT_FALSE(events()->isEnabled());
    answerName("ABC");
    EXPECT_TRUE(find("Disable_All_4_1")->isHidden());
    EXPECT_TRUE(names()->isEnabled());
    EXPECT_EQ(nameTexts(), QStringList({"abc", "ABC"})) << "names differ by case";
    EXPECT_EQ(names()->currentRow(), 1);
    // A new macro is stored at the end with its name and an all-zero body.
    EXPECT_EQ(library().mid(kRecord, kRecord), Record({"ABC", QByteArray()}));

    const QByteArray before = library();
    click("Btn_New");
    answerName("abc");
    // "abc" already exists, so it is refused with Str106. The library file is not touched.
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str106"));
    rightClick(names(), rowCentre(names(), 0));
    click("Btn_NewName");
    answerName("abc");
    EXPECT_EQ(modals.messages.size(), 2u) << "the unchanged name is refused too";
    EXPECT_EQ(nameTexts(), QStringList({"abc", "ABC"}));
    EXPECT_EQ(library(), before);

    rightClick(names(), rowCentre(names(), 0));
    click("Btn_NewName");
    answerName("Jump8ch!");
    // Eight characters fill all 16 name bytes. The rename rewrites only those bytes and leaves the
    // body as it was.
    EXPECT_EQ(nameTexts(), QStringList({"Jump8ch!", "ABC"}));
    EXPECT_EQ(library().left(16), Record({"Jump8ch!", {}}).left(16));
    EXPECT_EQ(bodyOnDisk(0).left(kTapA.size()), kTapA) << "a rename keeps the body";
}

TEST_F(MacroPageTest, TheHundredthMacroTurnsNewOffAndImportOneNeverTakesIt) {
    std::vector<Macro> macros;
    for (int i = 0; i < 99; ++i) macros.push_back({QStringLiteral("m%1").arg(i), Bytes({0x00})});
    openPage(macros);
    EXPECT_TRUE(find("Btn_New")->isEnabled());
    bool asked = false;
    page().chooseOpenFile = [&] {
        asked = true;
        return QString();
    };
    // With 99 macros, Import One returns without calling chooseOpenFile, so the hundredth slot
    // stays free for New.
    page().Btn_ImportOneClick();
    EXPECT_FALSE(asked) << "Import One leaves the last slot to New Macro";
    click("Btn_New");
    answerName("last");
    EXPECT_EQ(names()->count(), 100);
    EXPECT_FALSE(find("Btn_New")->isEnabled());
    EXPECT_FALSE(find("Btn_NewMacro")->isEnabled());
    EXPECT_EQ(library().mid(99 * kRecord, 16), Record({"last", {}}).left(16));

    rightClick(names(), rowCentre(names(), 0));
    click("Btn_DelPCMacro");
    EXPECT_TRUE(find("Btn_New")->isEnabled());
    EXPECT_EQ(names()->currentRow(), 0) << "the new first entry";
    // Deleting record 0 moves each later record one place down and zero-fills the last record.
    EXPECT_EQ(library().left(16), Record({"m1", {}}).left(16)) << "later records moved down";
    EXPECT_EQ(library().mid(99 * kRecord, kRecord), QByteArray(kRecord, '\0'));
}

TEST_F(MacroPageTest, DeleteTakesAPressWithItsReleaseAndRefusesAnOrphan) {
    openPage({{"Tap", kTapA}, {"Orphan", Bytes({0xFE, 0x00, 0x32, 0x02, 0x04, 0x00})}});
    leftClick(names(), 0);
    // Deleting the press of A also removes its release. On disk the pause FE 00 32 is left, closed
    // by 00.
    onEvent(0, "Btn_Del");
    EXPECT_EQ(eventTexts(), QStringList({"50 ms"}));
    EXPECT_EQ(bodyOnDisk(0).left(5), Bytes({0xFE, 0x00, 0x32, 0x00, 0x00}));
    EXPECT_EQ(events()->currentRow(), 0);

    leftClick(names(), 1);
    const QByteArray before = library();
    // Row 1 is a release of A with no press before it. Its deletion is refused with a message that
    // has an empty caption, and the file stays the same.
    onEvent(1, "Btn_Del");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "Macro Content Error");
    EXPECT_EQ(modals.captions[0], "");
    EXPECT_EQ(eventTexts(), QStringList({"50 ms", "A"}));
    EXPECT_EQ(library(), before);
}

TEST_F(MacroPageTest, EditingAPauseRewritesItsLine) {
    openPage({{"Tap", kTapA}});
    leftClick(names(), 0);
    onEvent(1, "Btn_Edit");
    auto* dialog = window->findChild<keys::TForm5*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(find("Disable_All_4_1")->isHidden());
    dialog->findChild<QLineEdit*>(QStringLiteral("Edt_EditTime"))->setText("300");
    dialog->confirm();
    QApplication::processEvents();
    EXPECT_TRUE(find("Disable_All_4_1")->isHidden());
    EXPECT_EQ(eventTexts(), QStringList({"A", "300 ms", "A"}));
    EXPECT_EQ(events()->currentRow(), 1);
    // 300 is written as the pause bytes FE 01 2C, since 0x012C = 300.
    EXPECT_EQ(bodyOnDisk(0).left(8), Bytes({0x82, 0x04, 0xFE, 0x01, 0x2C, 0x02, 0x04, 0x00}));
}

TEST_F(MacroPageTest, TheInsertPanelInsertsAPauseAndCancelRestoresTheMacro) {
    openPage({{"Tap", kTapA}});
    leftClick(names(), 0);
    onEvent(0, "Btn_Insert");
    EXPECT_TRUE(page().insertPanelOpen());
    EXPECT_FALSE(find("Gb_Insert")->isHidden());
    EXPECT_TRUE(find("Gb_Delay")->isHidden());
    EXPECT_FALSE(find("Disable_All_4")->isHidden());
    EXPECT_FALSE(find("Btn_New")->isEnabled());
    EXPECT_FALSE(find("Edt_InsertDelay")->isHidden());
    EXPECT_TRUE(find("edt_XAxisValue")->isHidden());

    // The panel's choices show their own fields.
    auto* choice = find<QComboBox>("CB_Insert");
    // Index 4 shows the X and Y fields in place of the delay field. Index 7 shows the repeat field
    // but disabled. Index 2 shows Btn_InsertStart and makes the delay read-only.
    choice->setCurrentIndex(4);
    EXPECT_FALSE(find("edt_XAxisValue")->isHidden());
    EXPECT_TRUE(find("Edt_InsertDelay")->isHidden());
    choice->setCurrentIndex(7);
    EXPECT_FALSE(find("edt_Repeat")->isHidden());
    EXPECT_FALSE(find("edt_Repeat")->isEnabled());
    choice->setCurrentIndex(2);
    EXPECT_FALSE(find("Btn_InsertStart")->isHidden());
    EXPECT_TRUE(find<QLineEdit>("Edt_InsertDelay")->isReadOnly());

    // A language switch shows the page again with the panel, not the pause group.
    window->Btn_LangClick(2);
    EXPECT_FALSE(find("Gb_Insert")->isHidden());
    EXPECT_TRUE(find("Gb_Delay")->isHidden());
    EXPECT_EQ(choice->currentIndex(), 2);
    EXPECT_FALSE(find("Btn_InsertStart")->isHidden());
    EXPECT_FALSE(find("Disable_All_4")->isHidden()) << "the page stays locked";
    window->Btn_LangClick(1);
    window->Btn_Main_0Click();
    window->Btn_Macro_0Click();
    EXPECT_FALSE(find("Gb_Insert")->isHidden()) << "the page opens as it was left";
    EXPECT_FALSE(find("Disable_All_4")->isHidden());

    // Cancel: the file's macro again, the panel closed, the selection kept.
    click("Btn_Cancel");
    EXPECT_FALSE(page().insertPanelOpen());
    EXPECT_TRUE(find("Gb_Insert")->isHidden());
    EXPECT_FALSE(find("Gb_Delay")->isHidden());
    EXPECT_TRUE(find("Disable_All_4")->isHidden());
    EXPECT_EQ(events()->currentRow(), 0);
    EXPECT_EQ(eventTexts(), QStringList({"A", "50 ms", "A"}));

    onEvent(0, "Btn_Insert");
    choice->setCurrentIndex(0);
    // The delay is held to 65535 as it is typed.
    find<QLineEdit>("Edt_InsertDelay")->setText("70000");
    EXPECT_EQ(find<QLineEdit>("Edt_InsertDelay")->text(), "65535");
    find<QLineEdit>("Edt_InsertDelay")->setText("120");
    click("Btn_OK");
    EXPECT_FALSE(page().insertPanelOpen());
    // The new pause goes before the selected event 0, and the new pause is then row 0, the
    // selected one.
    EXPECT_EQ(eventTexts(), QStringList({"120 ms", "A", "50 ms", "A"}));
    EXPECT_EQ(events()->currentRow(), 0);
    EXPECT_EQ(bodyOnDisk(0).left(11),
              Bytes({0xFE, 0x00, 0x78, 0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00}));
}

TEST_F(MacroPageTest, AnInsertThatWouldMakeTheMacroTooLongIsRefused) {
    // Stored lengths 252 and 253: 84 pauses, with and without one press.
    QByteArray fits;
    // Three bytes per pause: 83 × 3 + 3 = 252, and 84 × 3 + 1 = 253.
    for (int i = 0; i < 83; ++i) fits += Bytes({0xFE, 0x00, 0x01});
    fits += Bytes({0xA1, 0x21, 0x00});
    QByteArray full;
    for (int i = 0; i < 84; ++i) full += Bytes({0xFE, 0x00, 0x01});
    full += Bytes({0x00});
    ASSERT_EQ(fits.size(), 252);
    ASSERT_EQ(full.size(), 253);
    openPage({{"Fits", fits}, {"Full", full}});

    leftClick(names(), 1);
    const QByteArray before = library();
    onEvent(0, "Btn_Insert");
    // Inserting a pause into the 253-byte macro would make it 256 bytes. That is refused with
    // Str103, and the library and the page lock stay as before.
    click("Btn_OK");
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str103"));
    EXPECT_EQ(library(), before);
    EXPECT_TRUE(find("Disable_All_4")->isHidden()) << "the page is unlocked again";
    click("Btn_Cancel");

    leftClick(names(), 0);
    onEvent(0, "Btn_Insert");
    click("Btn_OK");
    EXPECT_EQ(modals.messages.size(), 1u);
    // The 252-byte macro grows to 255, so its closing 00 is at body index 254.
    EXPECT_EQ(bodyOnDisk(0).left(3), Bytes({0xFE, 0x00, 0x32}));
    EXPECT_EQ(static_cast<uint8_t>(bodyOnDisk(0)[254]), 0x00);
}

TEST_F(MacroPageTest, ExportAndImportWriteAndReadTheRecordFiles) {
    openPage({{"Tap", kTapA}, {"Other", Bytes({0xA1, 0x21, 0x00})}});
    page().chooseSaveFile = [this] { return file("tap.bin"); };
    rightClick(names(), rowCentre(names(), 0));
    click("Btn_ExportOne");
    EXPECT_TRUE(find("Pnl_PCMacro")->isHidden());
    EXPECT_FALSE(QFile::exists(file("tap.bin")));
    // Export One adds ".bin" even when the chosen name already ends in it, so "tap.bin" never
    // appears.
    EXPECT_EQ(ReadAll(file("tap.bin.bin")), Record({"Tap", kTapA})) << "\".bin\" is always added";

    page().chooseSaveFile = [this] { return file("all"); };
    page().Btn_ExportClick();
    const QByteArray whole = library();
    EXPECT_EQ(ReadAll(file("all.bin")), whole);

    // A record whose name is in the library already changes nothing.
    page().chooseOpenFile = [this] { return file("tap.bin.bin"); };
    page().Btn_ImportOneClick();
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str106"));
    EXPECT_EQ(library(), whole);

    rightClick(names(), rowCentre(names(), 0));
    click("Btn_DelPCMacro");
    EXPECT_EQ(nameTexts(), QStringList({"Other"}));
    page().Btn_ImportOneClick();
    // Import One adds the record at the end and selects it, making record 1 the imported one, byte
    // for byte.
    EXPECT_EQ(nameTexts(), QStringList({"Other", "Tap"}));
    EXPECT_EQ(names()->currentRow(), 1);
    EXPECT_EQ(library().mid(kRecord, kRecord), Record({"Tap", kTapA}));

    page().chooseOpenFile = [this] { return file("all.bin"); };
    // Import All replaces the whole library with the file, so the deleted "Tap" comes back in
    // first place.
    page().Btn_ImportClick();
    EXPECT_EQ(nameTexts(), QStringList({"Tap", "Other"}));
    EXPECT_EQ(library(), whole);

    // The file written is asked about, not the name typed.
    page().chooseSaveFile = [this] { return file("tap.bin"); };
    leftClick(names(), 1);
    // The first answer is No, so the existing "tap.bin.bin" is kept. With the scripted answers
    // used up, the second export overwrites it with "Other".
    modals.answers = {false};
    page().Btn_ExportOneClick();
    ASSERT_EQ(modals.questions.size(), 1u);
    EXPECT_EQ(modals.questions[0], text("Str816"));
    EXPECT_EQ(ReadAll(file("tap.bin.bin")), Record({"Tap", kTapA})) << "No keeps the file";
    page().Btn_ExportOneClick();
    EXPECT_EQ(ReadAll(file("tap.bin.bin")), Record({"Other", Bytes({0xA1, 0x21, 0x00})}));
}

TEST_F(MacroPageTest, FilesThatCannotBeReadOrWrittenAreNamedAndChangeNothing) {
    openPage({{"Tap", kTapA}});
    const QByteArray before = library();
    const QString missing = file("missing.bin");
    page().chooseOpenFile = [&] { return missing; };
    page().Btn_ImportClick();
    ASSERT_EQ(modals.messages.size(), 1u);
    // The message names the file in native separators. For a save it names the path with ".bin"
    // added, the file that was to be written.
    EXPECT_TRUE(modals.messages[0].contains(QDir::toNativeSeparators(missing)))
        << modals.messages[0].toStdString();
    EXPECT_EQ(nameTexts(), QStringList({"Tap"}));

    const QString nowhere = file("no/such/folder/tap");
    page().chooseSaveFile = [&] { return nowhere; };
    leftClick(names(), 0);
    page().Btn_ExportOneClick();
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_TRUE(modals.messages[1].contains(QDir::toNativeSeparators(nowhere + ".bin")))
        << modals.messages[1].toStdString();
    EXPECT_EQ(library(), before);
}

}  // namespace
}  // namespace wt
