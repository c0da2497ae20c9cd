// The update page: loading a patch file, "Update" with the busy window up
// through the restart, the message at the end, and what opening the page
// again forgets.

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

#include "common/shell/window/BusyWindow.h"
#include "orvandesk/window/UpdatePage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// Adds a temporary folder for patch files and helpers to open the update page, read the shown path
// and act during an update.
class UpdatePageTest : public WindowTest {
protected:
    QTemporaryDir dir;

    // A patch file whose code sums to 0x2740, header bytes 8..15 = 0x10..0x17.
    QString patchFile(const char* name = "patch.bin") {
        // 528 zero bytes; bytes 8..15 become 0x08 + i, so i = 8 gives 0x10 and i = 15 gives 0x17.
        QByteArray bytes(528, '\0');
        for (int i = 8; i < 16; ++i) bytes[i] = static_cast<char>(0x08 + i);
        // Bytes 488 to 526 (39 bytes) become 0xFF and the last byte, 527, is set on its own.
        for (int i = 528 - 40; i < 527; ++i) bytes[i] = static_cast<char>(0xFF);
        bytes[527] = 0x67;
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // EXPECT rather than ASSERT, since gtest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    orvandesk::UpdatePage& page() { return window->updatePage(); }
    void openPage() {
        // The update button shows page container 5.
        window->Btn_Update_0Click();
        ASSERT_EQ(visiblePage(), 5);
    }
    // The whole path; the label itself may shorten a long one.
    QString shownPath() { return find<QLabel>(QStringLiteral("lbl_LoadBIN"))->toolTip(); }
    // Runs `f` on every event pass while an update is writing or restarting.
    void duringUpdate(std::function<void()> f) {
        // The timer is parented to the window, so it dies with it; interval 0 fires on every
        // event-loop pass, but `f` runs only while the session reports a patch being written.
        auto* probe = new QTimer(window.get());
        probe->setInterval(0);
        QObject::connect(probe, &QTimer::timeout, [this, f] {
            if (session->patchWriting()) f();
        });
        probe->start();
    }
};

TEST_F(UpdatePageTest, LoadThenUpdateWritesThePatchAndSaysWhenTheMouseIsBack) {
    startConnected();
    openPage();
    // A long name forces the label to shorten the text while its tooltip keeps the whole path.
    const QString path = patchFile("mouse-firmware-patch-code-from-the-vendor-release-2-patch.bin");
    page().loadPatchFrom(path);
    EXPECT_EQ(shownPath(), path);
    auto* label = find<QLabel>(QStringLiteral("lbl_LoadBIN"));
    // The shortened text fits the label's width, and keeps the file name's end.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_NE(label->text(), path) << "too long for the box";
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("patch.bin")));
    EXPECT_TRUE(page().PatchLoaded());
    // Loading a file sends nothing to the mouse.
    EXPECT_TRUE(sentCommands().empty());

    int passes = 0;
    bool busyAlways = true;
    bool closed = false;
    duringUpdate([&] {
        ++passes;
        // Until the whole image is read again after the restart.
        bool readAgain = false;
        // Once a command starting with this prefix has gone out, the busy window may close, so the
        // visibility check stops counting from then on.
        for (const auto& c : sentCommands())
            readAgain = readAgain || c.rfind("40 09 00 00 08 00", 0) == 0;
        if (!readAgain) busyAlways = busyAlways && window->busyWindow()->isVisible();
        // Tries to close the window on every pass until it once succeeds or the window is hidden.
        if (!closed) closed = window->close() || !window->isVisible();
        // Clicking Update again mid-update; the write count below proves it started nothing.
        click(QStringLiteral("Btn_Program"));  // a second update must not start
    });
    click(QStringLiteral("Btn_Program"));

    EXPECT_GT(passes, 0);
    EXPECT_TRUE(busyAlways) << "the busy window stays up through the restart";
    EXPECT_FALSE(closed) << "the window does not close half way";
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str443"));
    const auto memory = mouse->memory();
    // The last eight bytes of memory 1008..1023 are the patch header bytes 0x10..0x17 from
    // patchFile.
    EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 1008, memory.begin() + 1024),
              (std::vector<uint8_t>{0x04, 0x00, 0x02, 0x00, 0x00, 0x1A, 0x26, 0x1A, 0x10, 0x11,
                                    0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
    std::size_t writes = 0;
    // Counts commands starting with "40 07"; two means one header and one code write, so the extra
    // clicks during the update started nothing.
    for (const auto& c : sentCommands()) writes += c.rfind("40 07", 0) == 0 ? 1 : 0;
    EXPECT_EQ(writes, 2u) << "one update: header and code once";
    EXPECT_FALSE(window->busyWindow()->isVisible());
    EXPECT_TRUE(find("Disable_All_1")->isHidden());
    EXPECT_TRUE(window->connectionUsable());
    // The page stays loaded: the same file can be written again.
    EXPECT_TRUE(page().PatchLoaded());
    EXPECT_EQ(shownPath(), path);
}

TEST_F(UpdatePageTest, OpeningThePageAgainRequiresLoadingAgain) {
    startConnected();
    openPage();
    page().loadPatchFrom(patchFile());
    // Leaving for another page and coming back clears the loaded file.
    window->Btn_Adv_0Click();
    openPage();
    EXPECT_FALSE(page().PatchLoaded());
    EXPECT_TRUE(shownPath().isEmpty());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("lbl_LoadBIN"))->text().isEmpty());
    // With nothing loaded, Update sends nothing and shows no message.
    click(QStringLiteral("Btn_Program"));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(modals.messages.empty());
}

TEST_F(UpdatePageTest, AFileThatCannotBeReadIsReportedAndNotLoaded) {
    startConnected();
    openPage();
    // A missing file gives message Str445 and leaves the page empty.
    page().loadPatchFrom(dir.filePath(QStringLiteral("missing.bin")));
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0], text("Str445"));
    EXPECT_FALSE(page().PatchLoaded());
    EXPECT_TRUE(shownPath().isEmpty());
    click(QStringLiteral("Btn_Program"));
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(UpdatePageTest, AMouseLostDuringTheUpdateIsReportedAndTheWindowCanCloseAfterwards) {
    startConnected();
    openPage();
    page().loadPatchFrom(patchFile());
    bool unplugged = false;
    duringUpdate([&] {
        // Unplugs once, on the first pass while the patch is being written.
        if (!unplugged) hid->unplug(mouse.get());
        unplugged = true;
    });
    click(QStringLiteral("Btn_Program"));
    ASSERT_FALSE(modals.messages.empty());
    // The last message is the lost-mouse text; writing has stopped, the busy window is gone and
    // the window may close again.
    EXPECT_EQ(modals.messages.back(), text("Str444"));
    EXPECT_FALSE(window->connectionUsable());
    EXPECT_FALSE(session->patchWriting());
    EXPECT_FALSE(window->busyWindow()->isVisible());
    EXPECT_TRUE(window->close());
}

}  // namespace
}  // namespace wt
