#pragma once
// The macro page (page 4, Flash kind): the mouse's 32 macros in
// LB_MacroName, the events of the selected one in LB_macro (script lines in
// mmo_macro, the stored bytes as text in mmo_wrscript), the page buttons
// (record, rename, clear, export and import one or all, delete an event,
// insert), the pause group and the insert panel with its four choices.
//
// The macros are the session's macro store; every change goes into it at
// once and reaches the mouse with the next Apply or Confirm. The rules and
// the files are the shared macro model's (pellisdesk's options); the lists,
// pause groups, insert panel layout and recording are the shared window
// pieces.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

#include "common/keys/dialogs/KeyDialogHost.h"
#include "common/macro/EventList.h"
#include "common/macro/MacroEditor.h"
#include "common/macro/MacroLibrary.h"
#include "common/shell/macro/MacroLists.h"
#include "common/shell/macro/MacroRecording.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/window/PageContext.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace shell {
class PauseGroup;
}

namespace pellisdesk {

class MacroPage : public QObject,
                  public keys::KeyDialogHost,
                  public pellis::SessionObserver,
                  private shell::MacroRecordingHost {
    Q_OBJECT
public:
    // Most key presses, and apart from them releases, one recording takes.
    static constexpr int kKeyEventLimit = 100;

    explicit MacroPage(PageContext context, QObject* parent = nullptr);
    ~MacroPage() override;

    // --- The 32 macros
    // RefreshMacroName: the names of the session's macro store.
    void RefreshMacroName();
    void LB_MacroNameClick();
    void Btn_RenameClick();
    void ApplyMacroName(const QString& name);
    void Btn_ClearClick();
    void Btn_ExportOneClick();
    void Btn_ExportAllClick();
    void Btn_ImportOneClick();
    void Btn_ImportAllClick();

    // --- Editor
    void Btn_DeleteClick();
    void Btn_InsertClick();
    void CB_InsertChange(int index);
    void Btn_OKClick();
    void Btn_CancelClick();
    void CloseInsertPanel();

    // The page was shown (also after a language switch): the pause group or
    // the insert panel, and a running recording's look.
    void showGroups();

    // --- keys::KeyDialogHost
    void setDialogOverlay(keys::DialogKind kind, bool shown) override;
    void applyMacroName(const QString& name) override { ApplyMacroName(name); }

    // --- pellis::SessionObserver
    void macrosReplaced() override;
    // A running recording keeps its list until its button stops it.
    void mouseLost() override {
        if (!recording_->recording()) clearEventView();
    }

    // State read by tests.
    const macro::EventList& events() const { return list_; }
    bool insertPanelOpen() const { return insertPanelOpen_; }
    QString entryText(int row) const;
    shell::MacroRecording& recording() { return *recording_; }

    // Replace the file dialogs (tests): the chosen path, empty for Cancel.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;

private:
    // --- shell::MacroRecordingHost
    int selectedMacro() const override;
    int selectedEvent() const override;
    macro::EventList& recordedList() override { return list_; }
    int openMacroLength() const override { return macroLen_; }
    void setOpenMacroLength(int length) override { macroLen_ = length; }
    void clearEventView() override;
    void showEvents() override;
    void selectEvent(int row) override;
    void storeList(const macro::EventList& list, int select) override;
    void lockPage(bool locked) override;
    void enableNew() override {}
    bool stopDetection() override;
    void startDetection() override;
    QString languageText(const char* id) const override;
    void showMessageId(const char* id) override;

    void connectControls();
    shell::MacroListLook listLook() const;
    // The session's store into the model, and the model's bytes back.
    void loadFromStore();
    void saveToStore();
    // Opens macro `slot` on the event list, its bytes and its pause mode.
    void openMacro(int slot);
    void showPauseMode(const macro::PauseHeader& header);
    // The names on the key menu's macro list (LB_KeyMacro) too.
    void showNamesInKeyMenu();
    // A model result that is no success: its message; true when it was one.
    bool reportFailure(const macro::Result& result);
    QString openFile();
    QString saveFile();
    macro::InsertValues insertValues() const;

    PageContext c_;
    macro::MacroLibrary library_{macro::kPellisMacros};
    QListWidget* names_;
    QListWidget* events_;
    QPlainTextEdit* memo_;
    QPlainTextEdit* script_;
    QWidget* delayGroup_;
    QWidget* insertGroup_;
    QComboBox* insertChoice_;
    QLineEdit* delay_;
    QLineEdit* insertDelay_;
    shell::PauseGroup* pause_ = nullptr;
    shell::PauseGroup* insertPause_ = nullptr;
    shell::MacroRecording* recording_ = nullptr;
    std::array<QPixmap, 3> icons_;

    macro::EventList list_;
    bool insertPanelOpen_ = false;
    int insertTopIndex_ = 0;
    int insertItemIndex_ = -1;
    // The open macro's length without its 0x00, while key insertion is offered.
    int macroLen_ = 0;
};

}  // namespace pellisdesk
