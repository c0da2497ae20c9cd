/*
 * Runs macro recording for the macro page. Btn_Start records a new macro and Btn_InsertStart
 * records into the selected event. A platform InputCapture supplies key and mouse input, and a
 * MacroRecorder writes each input as lines of the page's event list. begin() stops the session's
 * detection timer, locks the page, creates the recorder and starts the capture. Each captured
 * input is queued back to this object, checked against the run counter, and handed to deliver(),
 * which redraws the list and calls stop() when the recorder reports it is full. stop() keeps or
 * stores the result and restarts detection if its timer was running.
 */
#include "orvandesk/window/MacroRecording.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

#include "common/keys/PhysicalKeys.h"
#include "common/keys/dialogs/VirtualKeys.h"
#include "common/platform/input/WindowInputCapture.h"
#include "common/shell/Controls.h"
#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinStyle.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/MacroPage.h"

namespace orvandesk {
namespace {

// Text of a field that cannot be changed now: grey (114, 113, 113).
constexpr shell::ColourRef kGreyText = 114 + 113 * 256 + 113 * 65536;

// Buttons whose left clicks are never recorded: they start or stop recordings.
constexpr const char* kRecordButtons[] = {"Btn_New", "Btn_Start", "Btn_InsertStart"};

// The note shown once when only the program's own windows can be watched.
constexpr const char* kLocalOnlyId = "Str817";

// Maps the chosen pause option to a header. Option 1 uses the delay field as milliseconds: "120"
// gives 120, while "abc" or a missing field gives 50. Option 2 means no pause. Any other value,
// including a negative one, records the real pauses.
macro::PauseHeader PauseOf(int chosen, const QLineEdit* delay) {
    switch (chosen) {
        case 1: {
            bool ok = false;
            const int ms = delay != nullptr ? delay->text().toInt(&ok) : 0;
            return {macro::PauseMode::Default, ok ? ms : 50};
        }
        case 2:
            return {macro::PauseMode::None, 0};
        default:
            return {macro::PauseMode::Record, 0};
    }
}

}  // namespace

MacroRecording::MacroRecording(MacroPage& page, PageContext context)
    : QObject(&page), page_(page), c_(context) {
    // Only Enter and Leave are watched on these buttons, so eventFilter can tell the recorder when
    // the pointer is over one of them.
    for (const char* name : kRecordButtons) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->installEventFilter(this);
    }
    if (auto* start = c_.control<shell::SkinLabel>(QStringLiteral("Btn_Start")))
        connect(start, &shell::SkinLabel::clicked, this, &MacroRecording::Btn_StartClick);
    if (auto* start = c_.control<shell::SkinLabel>(QStringLiteral("Btn_InsertStart")))
        connect(start, &shell::SkinLabel::clicked, this, &MacroRecording::Btn_InsertStartClick);
}

MacroRecording::~MacroRecording() {
    // Stops a running capture before this object, which its callback captures, goes away.
    if (capture_) capture_->stop();
}

// A capture set here replaces the default, because begin() creates one only when none is set. The
// old capture is stopped first.
void MacroRecording::setCapture(std::unique_ptr<platform::InputCapture> capture) {
    if (capture_) capture_->stop();
    capture_ = std::move(capture);
}

bool MacroRecording::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (recorder_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        recorder_->setOverRecordButton(event->type() == QEvent::Enter);
    // Only observes, so the buttons still receive their events.
    return false;
}

// One button both starts and stops. While recording, it stops only a new-macro recording, because
// an insert recording is stopped by its own button. Starting needs a selected macro.
void MacroRecording::Btn_StartClick() {
    if (recording()) {
        if (!insert_) stop();
        return;
    }
    if (page_.selectedMacro() < 0) return;
    begin(false);
}

void MacroRecording::Btn_InsertStartClick() {
    if (recording()) {
        if (insert_) stop();
        return;
    }
    if (page_.selectedEvent() < 0) return;
    // The reserve is smaller when either pause group chose "no delay". With macroLen_ at 240, an
    // insert starts with no delay (240 ≤ 241) but is refused with pauses (240 > 238).
    const bool noDelay = page_.pause_->chosen() == 2 || page_.insertPause_->chosen() == 2;
    // Room for a press, its pause and its release.
    if (page_.macroLen_ > (noDelay ? 241 : 238)) return;
    begin(true);
}

void MacroRecording::begin(bool insert) {
    // Created on first use, then kept and reused by later recordings.
    if (!capture_) capture_ = platform::MakeInputCapture();
    // Must be set before setRecordLook, which picks the button and controls from insert_.
    insert_ = insert;
    macro::RecorderSettings settings;
    settings.noDelayReserve = page_.pause_->chosen() == 2 || page_.insertPause_->chosen() == 2;
    if (insert) {
        settings.pause = PauseOf(page_.insertPause_->chosen(), page_.insertDelay_);
        // Without the choice box, index 2 is used. Only index 3 gives InsertBack, so any other
        // index inserts in front.
        const int choice = page_.insertChoice_ != nullptr ? page_.insertChoice_->currentIndex() : 2;
        settings.placement = choice == 3 ? macro::RecorderSettings::Placement::InsertBack
                                         : macro::RecorderSettings::Placement::InsertFront;
        settings.insertPos = page_.selectedEvent();
        settings.startLength = page_.macroLen_;
    } else {
        settings.pause = PauseOf(page_.pause_->chosen(), page_.delay_);
        // A new macro starts from an empty event view.
        page_.clearEventView();
    }

    QTimer& timer = c_.session.DevTimer();
    // Remembered so that stop() restarts detection only if it was running before the recording.
    timerWasRunning_ = timer.isActive();
    timer.stop();
    setRecordLook(true);

    // The recorder writes straight into the page's event list.
    recorder_ = std::make_unique<macro::MacroRecorder>(page_.list_, settings);
    showLines();
    const unsigned run = ++run_;
    const bool started = capture_->start([this, run](const platform::CapturedInput& input) {
        // May run on the capture's thread: only hand the event on.
        QMetaObject::invokeMethod(
            this,
            [this, run, input] {
                if (run == run_) deliver(input);
            },
            Qt::QueuedConnection);
    });
    // recorder_ already exists here, so stop() restores the timer and the unlocked look.
    if (!started) {
        stop();
        return;
    }
    // The note appears at most once for the life of this object.
    if (!capture_->systemWide() && !localNoteShown_) {
        localNoteShown_ = true;
        c_.frame.ShowMessageId(kLocalOnlyId);
    }
}

void MacroRecording::stop() {
    // Does nothing without a recorder, so a stop after a full stop, or after a failed start, is
    // harmless.
    if (!recorder_) return;
    capture_->stop();
    ++run_;
    // Read before the recorder is reset, since the results come from it.
    const bool insert = insert_;
    const int insertPos = recorder_->insertPos();
    const int length = recorder_->length();
    recorder_.reset();
    setRecordLook(false);
    if (insert) {
        // The lines stay only when the insert is confirmed with OK.
        page_.macroLen_ = length;
        page_.showEvents();
        page_.selectEvent(insertPos);
    } else {
        const macro::EventList list = page_.list_;
        page_.storeList(list, static_cast<int>(list.size()) - 2);
    }
    // Detection restarts through the session, not by restarting the timer directly.
    if (timerWasRunning_) c_.session.startDetection();
}

// Reapplies the locked look only while recording; otherwise nothing changes.
void MacroRecording::showGroups() {
    if (recording()) setRecordLook(true);
}

void MacroRecording::deliver(const platform::CapturedInput& input) {
    // Also guards against an input queued before a stop in the same run.
    if (!recorder_) return;
    bool full = false;
    if (input.kind == platform::CapturedInput::Kind::Key) {
        // Uses the capture's virtual key when it supplies one; otherwise the key is derived from
        // the evdev code, the Qt key and the modifiers.
        const std::uint16_t vk =
            input.virtualKey != 0
                ? keys::GenericVirtualKey(input.virtualKey)
                : keys::GenericVirtualKeyOf(input.evdevCode, input.qtKey,
                                            Qt::KeyboardModifiers::fromInt(input.qtModifiers));
        full = recorder_->key(vk, static_cast<macro::KeyState>(input.keyState), input.tickMs);
    } else {
        const auto button = static_cast<macro::MouseButton>(static_cast<int>(input.button));
        full = recorder_->button(button, input.down, input.tickMs);
    }
    // The list is redrawn before a full recorder stops, so the last lines still show.
    showLines();
    if (full) stop();
}

void MacroRecording::showLines() {
    page_.showEvents();
    if (recorder_) page_.selectEvent(recorder_->lastEntry());
}

void MacroRecording::setRecordLook(bool on) {
    // Caption Str401 while recording and Str400 otherwise, on whichever start button matches
    // insert_.
    const QString caption = c_.frame.languageText(on ? "Str401" : "Str400");
    shell::SetCaption(c_.control(QString::fromLatin1(insert_ ? "Btn_InsertStart" : "Btn_Start")),
                      caption);
    if (insert_) {
        if (page_.insertChoice_ != nullptr) page_.insertChoice_->setEnabled(!on);
        for (const char* option : {"RecDelay", "DelayTime", "NoDelay"}) {
            if (QWidget* w = c_.control(QStringLiteral("IB_Insert%1").arg(QLatin1String(option))))
                w->setEnabled(!on);
        }
        // OK and Cancel would take the list away from under the recording.
        for (const char* name : {"Btn_OK", "Btn_Cancel"}) {
            if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(!on);
        }
        // While recording, the delay field is disabled and greyed. Afterwards, the current pause
        // option is chosen again (a negative choice becomes 0), which restores the field's state.
        if (page_.insertDelay_ != nullptr) {
            if (on) {
                page_.insertDelay_->setEnabled(false);
                shell::SetTextColour(page_.insertDelay_, kGreyText);
            } else {
                page_.insertDelay_->setEnabled(true);
                page_.chooseInsertPause(std::max(page_.insertPause_->chosen(), 0));
            }
        }
        return;
    }
    // A new recording locks the whole page rather than only the insert controls.
    page_.lockPage(on);
    if (on) {
        // Stop stays reachable above the page's lock.
        for (const char* name : {"Img_Start", "Btn_Start"}) {
            if (QWidget* w = c_.control(QString::fromLatin1(name))) w->raise();
        }
        if (QWidget* w = c_.control(QStringLiteral("Btn_New"))) w->setEnabled(false);
    } else {
        page_.enableNew();
    }
    if (page_.delayGroup_ != nullptr) page_.delayGroup_->setEnabled(!on);
    if (on) {
        if (page_.delay_ != nullptr) shell::SetTextColour(page_.delay_, kGreyText);
    } else {
        page_.choosePause(std::max(page_.pause_->chosen(), 0));
    }
}

}  // namespace orvandesk
