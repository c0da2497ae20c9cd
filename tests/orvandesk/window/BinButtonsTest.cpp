// Saving and loading the BIN file through the window.

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "orvandesk/image/ImageLayout.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BinButtonsTest : public WindowTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(BinButtonsTest, SaveLoadSaveGivesTheSameFile) {
    startConnected();
    window->files().saveBinTo(path("first"));
    const QByteArray first = ReadAll(path("first.bin"));
    ASSERT_EQ(first.size(), 2048);
    const auto memory = mouse->memory();
    EXPECT_EQ(first, QByteArray(reinterpret_cast<const char*>(memory.data()), 2048));

    window->files().loadBinFrom(path("first.bin"));
    EXPECT_TRUE(window->connectionUsable()) << "connected again after the restart";
    EXPECT_FALSE(session->loading());
    window->files().saveBinTo(path("second"));
    EXPECT_EQ(ReadAll(path("second.bin")), first);
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(BinButtonsTest, AFileWithoutTheMarkerIsRefusedAndNothingIsWritten) {
    startConnected();
    auto bytes = ShippedImage();
    bytes[orvan::field::MemoryKindMarker] = 0xFF;
    {
        QFile f(path("bad.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    const auto before = session->image().working;
    window->files().loadBinFrom(path("bad.bin"));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], "Loading .bin is error!");
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(session->image().working, before);
    EXPECT_FALSE(session->loading());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(BinButtonsTest, AfterTheReadOfASaveTheWindowShowsTheKeySetTheMouseIsIn) {
    startConnected();
    click("Btn_Switch_1");
    click("Btn_Adv_1");
    window->files().saveBinTo(path("modeb"));
    EXPECT_EQ(window->pageMark(), 2);
    EXPECT_EQ(find<QComboBox>("cb_Profile")->currentIndex(), 1);
    // The next choice goes to key set 2, where the mouse is.
    hid->clearTraffic();
    window->keys().ShowPnlMain_OnClick(find("Key4"));
    click("Key_MseKey");
    click("Key_Middle");
    EXPECT_EQ(session->keyTexts().profiles[1][3], "01040000");
}

TEST_F(BinButtonsTest, SavingAlwaysAppendsTheExtension) {
    startConnected();
    window->files().saveBinTo(path("backup"));
    EXPECT_TRUE(QFile::exists(path("backup.bin")));
    window->files().saveBinTo(path("backup.bin"));
    EXPECT_TRUE(QFile::exists(path("backup.bin.bin")));
}

TEST_F(BinButtonsTest, TheOverwriteQuestionIsAboutTheFileWritten) {
    startConnected();
    // "backup" typed: backup.bin is what would be replaced.
    for (const char* name : {"backup", "backup.bin"}) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    modals.answers.push_back(false);
    window->files().saveBinTo(path("backup"));
    ASSERT_EQ(modals.questions.size(), 1u);
    EXPECT_EQ(modals.questions[0], text("Str833").arg(path("backup.bin")));
    EXPECT_EQ(ReadAll(path("backup.bin")), "old") << "No keeps the file";
    EXPECT_TRUE(sentCommands().empty()) << "and nothing is read";

    window->files().saveBinTo(path("backup"));
    EXPECT_EQ(modals.questions.size(), 2u);
    EXPECT_EQ(ReadAll(path("backup.bin")).size(), 2048);
    EXPECT_EQ(ReadAll(path("backup")), "old");

    window->files().saveBinTo(path("new"));
    EXPECT_EQ(modals.questions.size(), 2u) << "nothing to replace, nothing asked";
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(BinButtonsTest, FilesThatCannotBeUsedAreNamedInTheActiveLanguage) {
    startConnected();
    ASSERT_EQ(::mkfifo(path("pipe.bin").toLocal8Bit().constData(), 0600), 0);
    // A FIFO with no writer: the load says so at once instead of waiting.
    window->files().loadBinFrom(path("pipe.bin"));
    window->files().saveBinTo(path("no-folder/backup"));
    ASSERT_EQ(modals.messages.size(), 2u);
    EXPECT_EQ(modals.messages[0], text("Str831").arg(path("pipe.bin")));
    EXPECT_TRUE(modals.messages[1].startsWith(text("Str830").arg(path("no-folder/backup.bin"))))
        << modals.messages[1].toStdString();
    EXPECT_FALSE(session->loading());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
}

TEST_F(BinButtonsTest, WithoutAMouseTheButtonsOnlySaySo) {
    start(std::nullopt);
    for (const char* button : {"Btn_Save_1", "Btn_Load_1", "Btn_Confirm1_1"}) {
        modals.messages.clear();
        click(button);
        ASSERT_EQ(modals.messages.size(), 1u) << button;
        EXPECT_EQ(modals.messages[0], "Finding the specified device");
    }
    EXPECT_FALSE(session->loading());
}

}  // namespace
}  // namespace wt
