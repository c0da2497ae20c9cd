#pragma once
// Recording on a macro page: whole recording into the selected macro with
// Btn_Start, and insert recording with Btn_InsertStart into the open macro.
// The capture's events reach the window thread by queued calls, one per
// event in the order they happened; MacroRecorder turns them into lines.
// Nothing runs between events, so an idle recording costs no CPU.

#include <QObject>
#include <QString>
#include <memory>

#include "common/macro/MacroRecorder.h"
#include "common/platform/input/InputCapture.h"

namespace shell {

class PauseGroup;

// What the recording asks of its page.
class MacroRecordingHost {
public:
    virtual ~MacroRecordingHost() = default;
    virtual int selectedMacro() const = 0;
    virtual int selectedEvent() const = 0;
    // The event list of the open macro, which the recording writes into.
    virtual macro::EventList& recordedList() = 0;
    // The open macro's length without its 0x00, while key insertion is offered.
    virtual int openMacroLength() const = 0;
    virtual void setOpenMacroLength(int length) = 0;
    virtual void clearEventView() = 0;
    virtual void showEvents() = 0;
    virtual void selectEvent(int row) = 0;
    // A whole recording ends here: the list into the selected macro.
    virtual void storeList(const macro::EventList& list, int select) = 0;
    // Disable_All_4 over the page and its lists disabled, or the reverse.
    virtual void lockPage(bool locked) = 0;
    // The buttons that add a macro, as far as there is room.
    virtual void enableNew() = 0;
    // Device detection rests while a recording runs: stops it and says
    // whether it ran; startDetection() starts it again.
    virtual bool stopDetection() = 0;
    virtual void startDetection() = 0;
    virtual QString languageText(const char* id) const = 0;
    virtual void showMessageId(const char* id) = 0;
};

// What the programs' recordings differ in.
struct RecordingOptions {
    // Bytes of events a recording may take (orvandesk 245); the recording
    // stops by itself when they are used up. kNoBudget: no limit.
    int budget = 245;
    // Most key presses, and apart from them most key releases, a recording
    // takes (pellisdesk 100); 0 for no limit.
    int keyEventLimit = 0;
    // The button of a whole recording (a label over its picture Img_...).
    const char* recordButton = "Btn_Start";
    // The note shown once when only the program's own windows can be watched.
    const char* localOnlyTextId = "Str817";
};

class MacroRecording : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoBudget = macro::RecorderSettings::kNoBudget;

    MacroRecording(QWidget& root, MacroRecordingHost& host, PauseGroup& pause,
                   PauseGroup& insertPause, RecordingOptions options, QObject* parent);
    ~MacroRecording() override;

    // The capture to use (tests); the system's own is made on first use.
    void setCapture(std::unique_ptr<platform::InputCapture> capture);

    void Btn_StartClick();
    void Btn_InsertStartClick();

    // The page was shown again (also after a language switch, which gives
    // the buttons their captions back): the recording's look again.
    void showGroups();

    bool recording() const { return recorder_ != nullptr; }
    bool insertRecording() const { return recording() && insert_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(bool insert);
    void stop();
    void deliver(const platform::CapturedInput& input);
    void showLines();
    void setRecordLook(bool on);
    QWidget* control(const char* name) const;
    bool noDelayChosen() const;

    QWidget& root_;
    MacroRecordingHost& host_;
    PauseGroup& pause_;
    PauseGroup& insertPause_;
    RecordingOptions options_;
    std::unique_ptr<platform::InputCapture> capture_;
    std::unique_ptr<macro::MacroRecorder> recorder_;
    bool insert_ = false;
    bool timerWasRunning_ = false;
    bool localNoteShown_ = false;
    // Events still queued from an earlier recording are told apart by this.
    unsigned run_ = 0;
};

}  // namespace shell
