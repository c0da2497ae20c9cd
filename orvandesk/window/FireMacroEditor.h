#pragma once
// The fire macro editor of the gun page, shown in factory mode: the ten fire
// macro names (LB_FireMacroName), the steps of the chosen one (LB_FireMacro),
// delete, the six insert choices, rename through the Macro Name dialog, and
// recording of left-button presses and releases with pauses. After every
// change the lines are compiled back into the fire macro's 32 bytes.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "common/keys/dialogs/KeyDialogHost.h"
#include "common/macro/EventList.h"
#include "common/platform/input/InputCapture.h"
#include "orvandesk/window/PageContext.h"

class QListWidget;
class QLineEdit;
class QComboBox;

namespace macro {
class MacroRecorder;
}

namespace orvandesk {

class FireMacroEditor : public QObject, public keys::KeyDialogHost {
    Q_OBJECT
public:
    // Bytes a recording may fill before it stops: the 32 bytes less the
    // closing 0x00 and room for one more pause and button line.
    static constexpr int kRecordingBudget = 27;

    explicit FireMacroEditor(PageContext context, QObject* parent = nullptr);
    ~FireMacroEditor() override;

    // Factory mode on or off: the editor's controls shown or hidden.
    void setShown(bool shown);
    // The names from the working copies (after every read).
    void RefreshNames();

    void LB_FireMacroNameClick(int row);
    void Btn_FireDelClick();
    // CB_InsertFire's choice with the values of its fields, at the selected step.
    void Btn_FireInsertClick();
    void Btn_NewFireNameClick();
    void Btn_FireStartClick();

    // The capture to use (tests); the system's own is made on first use.
    void setCapture(std::unique_ptr<platform::InputCapture> capture);
    bool recording() const { return recorder_ != nullptr; }
    int slot() const { return slot_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // --- keys::KeyDialogHost
    void setDialogOverlay(keys::DialogKind kind, bool shown) override;
    void applyMacroName(const QString& name) override;

private:
    void place();
    void showLines(int select = -1);
    // The lines into the slot's bytes; false (and nothing changed) when they
    // would not fit.
    bool compile();
    void input(const platform::CapturedInput& event);
    void stopRecording(bool full);
    int selectedLine() const;

    PageContext c_;
    QListWidget* names_ = nullptr;
    QListWidget* steps_ = nullptr;
    QComboBox* insertChoice_ = nullptr;
    int slot_ = -1;  // 0..9, -1: none chosen
    std::vector<std::string> lines_;
    std::unique_ptr<platform::InputCapture> capture_;
    std::unique_ptr<macro::MacroRecorder> recorder_;
    macro::EventList recorded_;
    // Events queued by a capture that has been stopped are dropped.
    int generation_ = 0;
};

}  // namespace orvandesk
