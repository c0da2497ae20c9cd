#pragma once
// Recording on the macro page: whole recording into the selected library
// macro with Btn_Start, and insert recording with Btn_InsertStart into the
// open macro. The capture's events reach the window thread by queued calls,
// one per event in the order they happened; MacroRecorder turns them into
// lines. Nothing runs between events, so an idle recording costs no CPU.

#include <QObject>
#include <memory>

#include "common/macro/MacroRecorder.h"
#include "common/platform/input/InputCapture.h"
#include "orvandesk/window/PageContext.h"

namespace orvandesk {

class MacroPage;

class MacroRecording : public QObject {
    Q_OBJECT
public:
    MacroRecording(MacroPage& page, PageContext context);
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

    MacroPage& page_;
    PageContext c_;
    std::unique_ptr<platform::InputCapture> capture_;
    std::unique_ptr<macro::MacroRecorder> recorder_;
    bool insert_ = false;
    bool timerWasRunning_ = false;
    bool localNoteShown_ = false;
    // Events still queued from an earlier recording are told apart by this.
    unsigned run_ = 0;
};

}  // namespace orvandesk
