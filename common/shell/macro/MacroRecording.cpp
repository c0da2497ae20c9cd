/*
 * Runs one recording at a time on a macro page. The two click handlers check the host's selection
 * and the byte budget. begin() builds a MacroRecorder over the host's event list and starts the
 * input capture, and deliver() feeds each captured key or button to the recorder until it reports
 * full or the same button is clicked again. Captured input reaches the window thread through
 * queued calls tagged with a run number, so events left over from an ended run are dropped. stop()
 * hands the result back to the host, and setRecordLook() locks or unlocks the page around the
 * recording.
 */
#include "common/shell/macro/MacroRecording.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include "common/keys/PhysicalKeys.h"
#include "common/keys/dialogs/VirtualKeys.h"
#include "common/platform/input/WindowInputCapture.h"
#include "common/shell/Controls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/macro/PauseGroup.h"

namespace shell {
namespace {}  // namespace

// The filters only report the pointer entering and leaving these buttons; the clicks arrive
// through SkinLabel::clicked, and a control that is missing or is not a SkinLabel is skipped.
MacroRecording::MacroRecording(QWidget& root, MacroRecordingHost& host, PauseGroup& pause,
                               PauseGroup& insertPause, RecordingOptions options, QObject* parent)
    : QObject(parent),
      root_(root),
      host_(host),
      pause_(pause),
      insertPause_(insertPause),
      options_(options) {
    // Left clicks on these are never recorded: they start or stop recordings.
    for (const char* name : {"Btn_New", options_.recordButton, "Btn_InsertStart"}) {
        if (QWidget* w = control(name)) w->installEventFilter(this);
    }
    if (auto* start = qobject_cast<SkinLabel*>(control(options_.recordButton)))
        connect(start, &SkinLabel::clicked, this, &MacroRecording::Btn_StartClick);
    if (auto* start = qobject_cast<SkinLabel*>(control("Btn_InsertStart")))
        connect(start, &SkinLabel::clicked, this, &MacroRecording::Btn_InsertStartClick);
}

// The capture's callback holds this, so the capture is stopped before the object goes.
MacroRecording::~MacroRecording() {
    if (capture_) capture_->stop();
}

// Searches every descendant of root_ by object name and returns null when there is no such child.
QWidget* MacroRecording::control(const char* name) const {
    return root_.findChild<QWidget*>(QString::fromLatin1(name));
}

// No Delay in either group counts, even in the group of the other kind of recording; it shrinks
// the reserve checked in Btn_InsertStartClick and becomes the recorder's noDelayReserve.
bool MacroRecording::noDelayChosen() const {
    return pause_.chosen() == PauseGroup::NoDelay || insertPause_.chosen() == PauseGroup::NoDelay;
}

// A running capture is stopped before it is replaced; passing null makes begin() create the
// system's own capture again.
void MacroRecording::setCapture(std::unique_ptr<platform::InputCapture> capture) {
    if (capture_) capture_->stop();
    capture_ = std::move(capture);
}

// Tells a running recorder, on Enter and Leave, whether the pointer is over one of the filtered
// buttons. The event is never consumed, and outside a recording nothing is done.
bool MacroRecording::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (recorder_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        recorder_->setOverRecordButton(event->type() == QEvent::Enter);
    return false;
}

// A click during a recording stops only a whole recording, and one during an insert recording is
// ignored; starting needs a selected macro, index 0 or above.
void MacroRecording::Btn_StartClick() {
    if (recording()) {
        if (!insert_) stop();
        return;
    }
    if (host_.selectedMacro() < 0) return;
    begin(false);
}

void MacroRecording::Btn_InsertStartClick() {
    if (recording()) {
        if (insert_) stop();
        return;
    }
    if (host_.selectedEvent() < 0) return;
    // Room for a press, its pause and its release.
    if (options_.budget != kNoBudget &&
        host_.openMacroLength() > options_.budget - (noDelayChosen() ? 4 : 7))
        return;
    // With budget 245 and No Delay, an open macro of 241 bytes still takes an insert (241 > 241 is
    // false) but one of 242 does not; with a delay the limit is 238.
    begin(true);
}

// Detection is stopped and the page locked before the recorder exists, and the recorder is made
// before capture starts, so the first delivered event finds it. A failed start is undone by
// stop(), which restores the look and restarts detection.
void MacroRecording::begin(bool insert) {
    if (!capture_) capture_ = platform::MakeInputCapture();
    insert_ = insert;
    macro::RecorderSettings settings;
    settings.noDelayReserve = noDelayChosen();
    settings.budget = options_.budget;
    settings.keyEventLimit = options_.keyEventLimit;
    if (insert) {
        settings.pause = insertPause_.header();
        auto* choice = qobject_cast<QComboBox*>(control("CB_Insert"));
        // Only index 3 of CB_Insert gives InsertBack; any other index, or no combo box, inserts in
        // front.
        settings.placement = choice != nullptr && choice->currentIndex() == 3
                                 ? macro::RecorderSettings::Placement::InsertBack
                                 : macro::RecorderSettings::Placement::InsertFront;
        settings.insertPos = host_.selectedEvent();
        settings.startLength = host_.openMacroLength();
    } else {
        settings.pause = pause_.header();
        host_.clearEventView();
    }

    // Kept so that stop() restarts detection only if it was running.
    timerWasRunning_ = host_.stopDetection();
    setRecordLook(true);

    recorder_ = std::make_unique<macro::MacroRecorder>(host_.recordedList(), settings);
    showLines();
    // Each begin takes a new run number and stop() bumps run_ again. Example: run 1 stops and run_
    // becomes 2, the next begin runs as 3, and a queued run-1 event fails 1 == 3 and is dropped.
    const unsigned run = ++run_;
    // With this as the context object, Qt discards a queued call whose receiver has already been
    // destroyed.
    const bool started = capture_->start([this, run](const platform::CapturedInput& input) {
        // May run on the capture's thread: only hand the event on.
        QMetaObject::invokeMethod(
            this,
            [this, run, input] {
                if (run == run_) deliver(input);
            },
            Qt::QueuedConnection);
    });
    if (!started) {
        stop();
        return;
    }
    // The note is shown at most once per MacroRecording object.
    if (!capture_->systemWide() && !localNoteShown_) {
        localNoteShown_ = true;
        host_.showMessageId(options_.localOnlyTextId);
    }
}

// Returns at once when no recording runs. The insert position and length are read before the
// recorder is reset, and the host is updated only after the page is unlocked.
void MacroRecording::stop() {
    if (!recorder_) return;
    capture_->stop();
    ++run_;
    const bool insert = insert_;
    const int insertPos = recorder_->insertPos();
    const int length = recorder_->length();
    recorder_.reset();
    setRecordLook(false);
    if (insert) {
        // The lines stay only when the insert is confirmed with OK.
        host_.setOpenMacroLength(length);
        host_.showEvents();
        host_.selectEvent(insertPos);
    } else {
        const macro::EventList list = host_.recordedList();
        // The row selected is the list size minus 2, so ten recorded lines select row 8.
        host_.storeList(list, static_cast<int>(list.size()) - 2);
    }
    if (timerWasRunning_) host_.startDetection();
}

void MacroRecording::showGroups() {
    if (recording()) setRecordLook(true);
}

// Runs on the window thread. A key's own virtual key code is used when nonzero; otherwise one is
// derived from the evdev code, Qt key and modifiers. All other input is treated as a mouse button.
// The lines are shown before a full recorder ends the recording.
void MacroRecording::deliver(const platform::CapturedInput& input) {
    if (!recorder_) return;
    bool full = false;
    if (input.kind == platform::CapturedInput::Kind::Key) {
        const std::uint16_t vk =
            input.virtualKey != 0
                ? keys::GenericVirtualKey(input.virtualKey)
                : keys::GenericVirtualKeyOf(input.evdevCode, input.qtKey,
                                            Qt::KeyboardModifiers::fromInt(input.qtModifiers));
        full = recorder_->key(vk, static_cast<macro::KeyState>(input.keyState), input.tickMs);
    } else {
        // Converted through int, so both button enums must keep the same numbering.
        const auto button = static_cast<macro::MouseButton>(static_cast<int>(input.button));
        full = recorder_->button(button, input.down, input.tickMs);
    }
    showLines();
    if (full) stop();
}

// The recorder's last entry is selected only while a recording runs.
void MacroRecording::showLines() {
    host_.showEvents();
    if (recorder_) host_.selectEvent(recorder_->lastEntry());
}

// The caption belongs to the button that started the recording, chosen by insert_. stop() never
// resets insert_, so the look is switched off for the recording that just ended.
void MacroRecording::setRecordLook(bool on) {
    const QString caption = host_.languageText(on ? "Str401" : "Str400");
    SetCaption(control(insert_ ? "Btn_InsertStart" : options_.recordButton), caption);
    if (insert_) {
        if (QWidget* choice = control("CB_Insert")) choice->setEnabled(!on);
        for (const char* option : {"RecDelay", "DelayTime", "NoDelay"}) {
            // This builds IB_InsertRecDelay, IB_InsertDelayTime and IB_InsertNoDelay.
            if (QWidget* w = root_.findChild<QWidget*>(
                    QStringLiteral("IB_Insert%1").arg(QLatin1String(option))))
                w->setEnabled(!on);
        }
        // OK and Cancel would take the list away from under the recording.
        for (const char* name : {"Btn_OK", "Btn_Cancel"}) {
            if (QWidget* w = control(name)) w->setEnabled(!on);
        }
        // refresh() chooses the option again, which gives the field back its read-only state and
        // colours after greyField().
        if (QLineEdit* delay = insertPause_.field()) {
            delay->setEnabled(!on);
            if (on) {
                insertPause_.greyField();
            } else {
                insertPause_.refresh();
            }
        }
        return;
    }
    host_.lockPage(on);
    if (on) {
        // Stop stays reachable above the page's lock.
        const QString button = QString::fromLatin1(options_.recordButton);
        // For Btn_Start this raises Img_Start and then the label, so the label stays above its
        // picture.
        for (const QString& name : {"Img_" + button.mid(4), button}) {
            if (QWidget* w = root_.findChild<QWidget*>(name)) w->raise();
        }
        if (QWidget* w = control("Btn_New")) w->setEnabled(false);
    } else {
        // The host decides which add buttons come back instead of Btn_New being enabled outright.
        host_.enableNew();
    }
    if (QWidget* group = control("Gb_Delay")) group->setEnabled(!on);
    if (on) {
        pause_.greyField();
    } else {
        pause_.refresh();
    }
}

}  // namespace shell
