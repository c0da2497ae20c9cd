// The shared recording controller with pellisdesk's options on a bare page:
// no byte budget (only its own button stops it), at most 100 key presses and
// 100 releases, its own record button, and insert recording without a room
// check. orvandesk's budgeted recording is tested on its window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "common/platform/input/InputCapture.h"
#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/macro/MacroRecording.h"
#include "common/shell/macro/PauseGroup.h"

namespace {

// The key the taps send; the recorded lines name it "A".
constexpr std::uint16_t kA = 0x41;

// Stands in for the macro page, keeping in plain fields what the controller reads and asks for, so
// each test can check them afterwards.
class Page : public shell::MacroRecordingHost {
public:
    int macro = 0;
    int event = -1;
    macro::EventList list;
    int length = 0;
    std::vector<macro::EventList> stored;
    bool locked = false;
    bool detecting = true;
    std::vector<std::string> messages;

    int selectedMacro() const override { return macro; }
    int selectedEvent() const override { return event; }
    macro::EventList& recordedList() override { return list; }
    int openMacroLength() const override { return length; }
    void setOpenMacroLength(int l) override { length = l; }
    void clearEventView() override { list.clear(); }
    void showEvents() override {}
    void selectEvent(int row) override { event = row; }
    void storeList(const macro::EventList& l, int) override { stored.push_back(l); }
    void lockPage(bool on) override { locked = on; }
    void enableNew() override {}
    // Reports whether detection was running and turns it off, so a second stop returns false.
    bool stopDetection() override { return std::exchange(detecting, false); }
    void startDetection() override { detecting = true; }
    // Hands back the text id itself, which is why captions are compared with ids such as "Str401".
    QString languageText(const char* id) const override { return QString::fromLatin1(id); }
    void showMessageId(const char* id) override { messages.emplace_back(id); }
};

class PellisRecordingTest : public testing::Test {
protected:
    // The controller finds its widgets by object name under root_, so the buttons, the insert
    // choice and the delay edits must exist before it is built; both pause groups start at
    // NoDelay, so no pause lines fall between the recorded events checked below.
    PellisRecordingTest() {
        for (const char* name : {"Btn_Record", "Btn_InsertStart"})
            (new shell::SkinLabel(&root_))->setObjectName(QString::fromLatin1(name));
        auto* choice = new QComboBox(&root_);
        choice->setObjectName(QStringLiteral("CB_Insert"));
        choice->addItems({"front pause", "back pause", "front keys", "back keys"});
        for (const char* name : {"Edt_Delay", "Edt_InsertDelay"})
            (new QLineEdit(QStringLiteral("50"), &root_))->setObjectName(QString::fromLatin1(name));
        pause_ = new shell::PauseGroup(
            root_, store_, QString(), root_.findChild<QLineEdit*>(QStringLiteral("Edt_Delay")),
            [] { return shell::MacroListLook{}; }, &root_);
        insertPause_ = new shell::PauseGroup(
            root_, store_, QStringLiteral("Insert"),
            root_.findChild<QLineEdit*>(QStringLiteral("Edt_InsertDelay")),
            [] { return shell::MacroListLook{}; }, &root_);
        pause_->choose(shell::PauseGroup::NoDelay);
        insertPause_->choose(shell::PauseGroup::NoDelay);
        shell::RecordingOptions options;
        options.budget = shell::MacroRecording::kNoBudget;
        options.keyEventLimit = 100;
        options.recordButton = "Btn_Record";
        options.localOnlyTextId = "Str856";
        recording_ =
            new shell::MacroRecording(root_, page_, *pause_, *insertPause_, options, &root_);
        // A raw pointer is kept before ownership moves into the controller, so the tests can still
        // feed it scripted input.
        auto capture = std::make_unique<platform::ScriptedInputCapture>();
        input_ = capture.get();
        recording_->setCapture(std::move(capture));
    }

    QString caption(const char* name) {
        return shell::CaptionOf(root_.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    // One press and its release, 10 time units apart.
    void tap(std::uint16_t vk, std::uint32_t at) {
        input_->keyDown(vk, at);
        input_->keyUp(vk, at + 10);
    }

    QWidget root_;
    shell::ResourceStore store_;
    Page page_;
    shell::PauseGroup* pause_;
    shell::PauseGroup* insertPause_;
    shell::MacroRecording* recording_;
    platform::ScriptedInputCapture* input_;
};

TEST_F(PellisRecordingTest, OnlyItsButtonStopsItAndKeysStopAtOneHundred) {
    recording_->Btn_StartClick();
    ASSERT_TRUE(recording_->recording());
    EXPECT_EQ(caption("Btn_Record"), "Str401");
    EXPECT_TRUE(page_.locked);
    EXPECT_FALSE(page_.detecting);
    // 150 taps of A and 150 left clicks: 2,300 bytes, far past any budget.
    for (std::uint32_t i = 0; i < 150; ++i) {
        tap(kA, i * 100);
        input_->buttonDown(platform::CapturedButton::Left, i * 100 + 50);
        input_->buttonUp(platform::CapturedButton::Left, i * 100 + 60);
    }
    // Lets any work queued by the capture run before the recording state is checked.
    QApplication::processEvents();
    EXPECT_TRUE(recording_->recording()) << "no budget: the recording goes on";

    recording_->Btn_StartClick();
    EXPECT_FALSE(recording_->recording());
    EXPECT_EQ(caption("Btn_Record"), "Str400");
    EXPECT_FALSE(page_.locked);
    EXPECT_TRUE(page_.detecting);
    ASSERT_EQ(page_.stored.size(), 1u);
    const macro::EventList& list = page_.stored.front();
    // Every stored list starts with the "00" line, as the insert test's list does too.
    EXPECT_EQ(list.front(), "00");
    EXPECT_EQ(std::count(list.begin(), list.end(), "1 A CODE:8204"), 100);
    EXPECT_EQ(std::count(list.begin(), list.end(), "2 A CODE:0204"), 100);
    // All 150 clicks are kept, while the key lines stop at 100 presses and 100 releases.
    EXPECT_EQ(std::count(list.begin(), list.end(), "1 LeftKey CODE:00A1"), 150);
    // The 100th release is followed only by clicks.
    const auto lastKey = std::find(list.rbegin(), list.rend(), "2 A CODE:0204");
    EXPECT_EQ(*(lastKey - 1), "1 LeftKey CODE:00A1");
}

TEST_F(PellisRecordingTest, InsertRecordingNeedsNoRoomAndKeepsItsLinesForOk) {
    // A list of a header and one click pair, with event row 0 selected.
    page_.list = {"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"};
    page_.event = 0;
    page_.length = 1000;  // past orvandesk's 241: pellisdesk has no budget
    // Index 3 is "back keys"; in the expected list the tap's lines land between the click's press
    // and release.
    root_.findChild<QComboBox*>(QStringLiteral("CB_Insert"))->setCurrentIndex(3);
    recording_->Btn_InsertStartClick();
    ASSERT_TRUE(recording_->insertRecording());
    // While an insert recording runs, the whole recording's button leaves it running.
    recording_->Btn_StartClick();  // the whole recording's button does not stop it
    EXPECT_TRUE(recording_->recording());
    tap(kA, 0);
    QApplication::processEvents();
    // A second press of the insert button ends the insert recording.
    recording_->Btn_InsertStartClick();
    EXPECT_FALSE(recording_->recording());
    EXPECT_TRUE(page_.stored.empty()) << "kept only when the insert is confirmed";
    EXPECT_EQ(page_.list, (macro::EventList{"00", "1 LeftKey CODE:00A1", "1 A CODE:8204",
                                            "2 A CODE:0204", "2 LeftKey CODE:0021"}));
    // The one tap's two lines raise the open macro's length from 1000 to 1004, with no room check
    // against a limit.
    EXPECT_EQ(page_.length, 1004);
}

}  // namespace
