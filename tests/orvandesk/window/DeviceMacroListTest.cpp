// The mouse's macro list on the real window: a library macro added to the
// mouse through the library's popup, played by a button through "Base
// Macro", looked at read-only, exported and deleted again; each step is
// checked in the simulated mouse's memory.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <array>

#include "common/keys/FunctionCode.h"
#include "common/shell/Controls.h"
#include "common/shell/DataFolder.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/DeviceMacroList.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/MacroPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

constexpr int kRecord = 272;

// Press A, 50 ms, release A.
const QByteArray kTapA("\x82\x04\xFE\x00\x32\x02\x04\x00", 8);

QByteArray Library(const std::vector<std::pair<QString, QByteArray>>& macros) {
    QByteArray bytes(100 * kRecord, '\0');
    for (std::size_t k = 0; k < macros.size(); ++k) {
        const int at = static_cast<int>(k) * kRecord;
        const QString& name = macros[k].first;
        for (int i = 0; i < name.size() && i < 8; ++i) {
            bytes[at + 2 * i] = static_cast<char>(name[i].unicode() >> 8);
            bytes[at + 2 * i + 1] = static_cast<char>(name[i].unicode() & 0xFF);
        }
        bytes.replace(at + 16, macros[k].second.size(), macros[k].second);
    }
    return bytes;
}

class DeviceMacroListTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void TearDown() override {
        WindowTest::TearDown();
        qputenv("XDG_DATA_HOME", savedDataHome_);
    }

    void openPage(const std::vector<std::pair<QString, QByteArray>>& macros) {
        const QString path =
            QString::fromStdString((shell::UserDataFolder() / "Orvan-Macro.bin").string());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Library(macros));
        f.close();
        startConnected();
        window->Btn_Macro_0Click();
    }
    QListWidget* library() { return find<QListWidget>(QStringLiteral("LB_PCMacroName")); }
    QListWidget* mouseList() { return find<QListWidget>(QStringLiteral("LB_MacroName")); }
    QStringList mouseNames() {
        QStringList out;
        for (int i = 0; i < mouseList()->count(); ++i) out << mouseList()->item(i)->text();
        return out;
    }
    void rightClick(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
    }
    // "Add to Mouse" from the library popup of entry `row`.
    void addToMouse(int row) {
        rightClick(library(), row);
        ASSERT_FALSE(find("Pnl_PCMacro")->isHidden());
        click(QStringLiteral("Btn_AddMacro"));
    }
    QByteArray mouseArea() {
        const auto memory = mouse->memory();
        return QByteArray(reinterpret_cast<const char*>(memory.data()) + 496, 512);
    }
    std::string MouseEntry(int keySet, int button) {
        const auto memory = mouse->memory();
        keys::FunctionCode c;
        std::copy_n(memory.begin() + orvan::KeyEntryOffset(keySet, button), 4, c.bytes.begin());
        return keys::FunctionCodeText(c);
    }

    QTemporaryDir data_;
    QTemporaryDir files_;
    QByteArray savedDataHome_;
};

TEST_F(DeviceMacroListTest, AMacroGoesToTheMouseIsPlayedByAButtonAndIsDeletedAgain) {
    openPage({{"Burst", kTapA}, {"Jump", QByteArray("\x82\x2C\x02\x2C\x00", 5)}});
    addToMouse(0);
    addToMouse(1);
    EXPECT_EQ(mouseNames(), QStringList({"Burst", "Jump"}));
    EXPECT_EQ(mouseArea().mid(0, 2), QByteArray("\x00\x42", 2));
    EXPECT_EQ(mouseArea().mid(16, 8), kTapA);
    EXPECT_EQ(mouseArea().mid(24, 2), QByteArray("\x00\x4A", 2)) << "Jump right behind Burst";

    // "Base Macro" offers both; the button plays Jump at 0x0218 and shows its name.
    click("Btn_Switch_1");
    click("Key4");
    window->keys().KeyStatusMouseEnter(find("Key_DevMacro"));
    auto* names = find<QListWidget>("LB_Name");
    ASSERT_FALSE(names->isHidden());
    ASSERT_EQ(names->count(), 2);
    window->keys().LB_NameClick(1);
    EXPECT_EQ(MouseEntry(1, 4), "10021800");
    EXPECT_EQ(shell::CaptionOf(find("Key4")), "Jump");

    // A mouse macro's events are shown, but the library's editor stays shut.
    window->Btn_Macro_0Click();
    rightClick(mouseList(), 1);
    EXPECT_FALSE(find("Pnl_DevMacro")->isHidden());
    EXPECT_EQ(find<QPlainTextEdit>("mmo_wrscript")->toPlainText(), "822C022C");
    EXPECT_TRUE(library()->selectedItems().isEmpty());

    // Deleting Burst moves Jump to the front and the button with it.
    rightClick(mouseList(), 0);
    click(QStringLiteral("Btn_DelMacro"));
    EXPECT_EQ(mouseNames(), QStringList({"Jump"}));
    EXPECT_EQ(mouseList()->currentRow(), 0);
    EXPECT_EQ(MouseEntry(1, 4), "10020000");
    // Deleting Jump clears the button.
    click(QStringLiteral("Btn_DelMacro"));
    EXPECT_TRUE(mouseNames().isEmpty());
    EXPECT_EQ(MouseEntry(1, 4), "00000000");
    EXPECT_EQ(mouseArea(), QByteArray(512, '\0'));
}

TEST_F(DeviceMacroListTest, ADuplicateNameIsRefusedAndExportWritesTheArea) {
    openPage({{"Burst", kTapA}, {"Burst2", kTapA}});
    addToMouse(0);
    hid->clearTraffic();
    addToMouse(0);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str106"));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(mouseNames(), QStringList({"Burst"}));

    orvandesk::DeviceMacroList& list = window->macroPage().deviceList();
    const QString typed = files_.filePath(QStringLiteral("area"));
    list.chooseSaveFile = [&] { return typed; };
    list.Btn_DevExportClick();
    QFile exported(typed + ".bin");
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), mouseArea());
}

TEST_F(DeviceMacroListTest, AReadShowsTheMousesMacrosInTheListAndOnTheButtons) {
    std::vector<uint8_t> image = ShippedImage();
    image.resize(orvan::kImageSize, 0xFF);
    // "Reload" at 0x0200, and button 4 of key set 2 plays it.
    const QByteArray record = Library({{"Reload", kTapA}}).left(16 + kTapA.size());
    std::copy(record.begin(), record.end(), image.begin() + 496);
    std::fill(image.begin() + 496 + record.size(), image.begin() + 1008, 0x00);
    const std::size_t key = orvan::KeyEntryOffset(1, 4);
    std::copy_n(std::array<uint8_t, 4>{0x10, 0x02, 0x00, 0x00}.begin(), 4, image.begin() + key);
    const orvan::ImageRegion table = orvan::kProfileRegions[1];
    unsigned sum = 0;
    for (std::size_t i = 0; i < 48; ++i) sum += image[table.offset + i];
    image[table.checkOffset()] = static_cast<uint8_t>((sum & 0xFF) ^ 0x5A);

    startConnected(image);
    EXPECT_EQ(mouseNames(), QStringList({"Reload"}));
    click("Btn_Switch_1");
    EXPECT_EQ(shell::CaptionOf(find("Key4")), "Reload");
}

// Both lists filled, a mouse macro's events shown: saved to
// ORVANDESK_SCREENSHOT_DIR (or the temporary directory) for a person to look at.
TEST_F(DeviceMacroListTest, Screenshot) {
    openPage({{"Reload", QByteArray("\x82\x15\xFE\x00\x28\x02\x15\x00", 8)},
              {"Burst", kTapA},
              {"Chat GG", QByteArray("\x82\x28\x02\x28\x82\x0A\x02\x0A\x00", 9)}});
    addToMouse(0);
    addToMouse(2);
    ASSERT_EQ(mouseNames(), QStringList({"Reload", "Chat GG"}));
    mouseList()->setCurrentRow(1);
    window->macroPage().deviceList().LB_MacroNameClick();
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    EXPECT_TRUE(window->grab().save(QDir(dir).filePath(QStringLiteral("macro-page-mouse.png"))));
}

}  // namespace
}  // namespace wt
