#pragma once
// The macro page (gbPage4): the PC macro library's name list with its popup
// panel, the event list of the open macro with the editor's popup panel, the
// pause group and the insert panel. The library and every rule of the
// macros live in the session's macro library and the macro model; these
// handlers read the controls, ask the model and put its answer back on the
// controls. The model writes the library file on every change.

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
#include "orvandesk/session/SessionHost.h"
#include "orvandesk/window/MacroRecording.h"
#include "orvandesk/window/PageContext.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPlainTextEdit;

namespace shell {
class PauseGroup;
}

namespace orvandesk {

class DeviceMacroList;

class MacroPage : public QObject,
                  public keys::KeyDialogHost,
                  public orvan::SessionObserver,
                  private shell::MacroRecordingHost {
    Q_OBJECT
public:
    explicit MacroPage(PageContext context, QObject* parent = nullptr);
    ~MacroPage() override;

    // --- The library and its name list
    // Loads the library file, or creates it from the built-in library.
    void CheckPCMacro();
    void RefreshPCMacroName();
    void LB_PCMacroNameClick();
    void Btn_NewClick();
    void Btn_NewMacroClick();
    void Btn_NewNameClick();
    void ApplyMacroName(const QString& name);
    void Btn_DelPCMacroClick();
    void Btn_ImportOneClick();
    void Btn_ImportClick();
    void Btn_ExportOneClick();
    void Btn_ExportClick();
    // Hides the popup panels of the macro lists.
    void ClearMacro();

    // --- Pause group
    void IB_RecDelayClick() { choosePause(0); }
    void IB_DelayTimeClick() { choosePause(1); }
    void IB_NoDelayClick() { choosePause(2); }

    // --- Editor
    void LB_macroClick();
    void Btn_DelClick();
    void Btn_EditClick();
    void Btn_InsertClick();
    void CB_InsertChange(int index);
    void Btn_OKClick();
    void Btn_CancelClick();
    void CloseInsertPanel();

    // The page was opened (or shown again after a language switch): the
    // pause group or the insert panel, as the insert mode says.
    void showGroups();

    // --- keys::KeyDialogHost
    void setDialogOverlay(keys::DialogKind kind, bool shown) override;
    void applyMacroName(const QString& name) override { ApplyMacroName(name); }
    void applyKeyEdit(const QString& keyName, const QString& stepText) override;
    void applyDelayEdit(const QString& delay) override;
    void applyXYEdit(const QString& x, const QString& y) override;
    void applyRepeatEdit(const QString& count) override;

    // --- orvan::SessionObserver
    void imageDistributed(orvan::ImageEvent event, bool workingReplaced) override;
    void mouseLost() override { clearEventView(); }

    // State read by tests.
    const macro::EventList& events() const { return list_; }
    bool insertPanelOpen() const { return insertPanelOpen_; }
    QString libraryFile() const;
    // The mouse's macro list beside the library.
    DeviceMacroList& deviceList() { return *deviceList_; }

    // Replace the file dialogs (tests): the chosen path, empty for Cancel.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;

    // The text of entry `row` of LB_macro and the kind digit that picks its icon.
    QString entryText(int row) const;
    QPixmap entryIcon(int row) const;

    // Btn_Start and Btn_InsertStart.
    MacroRecording& recording() { return *recording_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class NameCommit { Adding, Renaming };

    macro::MacroLibrary& library() const;
    void connectControls();
    // --- shell::MacroRecordingHost
    int selectedMacro() const override;
    int selectedEvent() const override;
    macro::EventList& recordedList() override { return list_; }
    int openMacroLength() const override { return macroLen_; }
    void setOpenMacroLength(int length) override { macroLen_ = length; }
    bool stopDetection() override;
    void startDetection() override;
    QString languageText(const char* id) const override;
    void showMessageId(const char* id) override;

    shell::MacroListLookSource listLook() const;
    // Opens the Macro Name dialog for a new or a renamed macro.
    void openNameDialog(NameCommit commit);
    void setListsEnabled(bool enabled);
    // The insert panel's lock of the page: Disable_All_4 over all but the panel.
    void lockPage(bool locked) override;
    void clearEventView() override;
    // The event list on LB_macro, mmo_macro and mmo_wrscript.
    void showEvents() override;
    void selectEvent(int row) override;
    // A changed event list into the open macro's body and the library file.
    void storeList(const macro::EventList& list, int select) override;
    void showNameRefused();
    // A library result that is no success: its message; true when it was one.
    bool reportFailure(const macro::Result& result);
    void choosePause(int option);
    void chooseInsertPause(int option);
    void showPauseMode(const macro::PauseHeader& header);
    void enableNew() override;
    void showPanelAt(QWidget* panel, QPoint global);
    bool listPress(QListWidget* list, QMouseEvent* event);
    bool listRelease(QListWidget* list, QMouseEvent* event);
    QString openFile();
    QString saveFile();
    macro::InsertValues insertValues() const;
    void showMacroContentError();

    PageContext c_;
    QListWidget* names_;
    QListWidget* deviceNames_;
    QListWidget* events_;
    QPlainTextEdit* memo_;
    QPlainTextEdit* script_;
    QWidget* overlay_;      // Disable_All_4_1, while a dialog is open
    QWidget* pageOverlay_;  // Disable_All_4, while the insert panel is open
    QWidget* namesPanel_;
    QWidget* eventPanel_;
    QWidget* delayGroup_;
    QWidget* insertGroup_;
    QComboBox* insertChoice_;
    QLineEdit* delay_;
    QLineEdit* insertDelay_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLineEdit* repeat_;
    shell::PauseGroup* pause_ = nullptr;
    shell::PauseGroup* insertPause_ = nullptr;
    std::array<QPixmap, 9> icons_;
    DeviceMacroList* deviceList_ = nullptr;

    macro::EventList list_;
    NameCommit commit_ = NameCommit::Adding;
    int editIndex_ = -1;
    bool insertPanelOpen_ = false;
    int insertTopIndex_ = 0;
    int insertItemIndex_ = -1;
    // The open macro's length without its 0x00, while key insertion is offered.
    int macroLen_ = 0;
    MacroRecording* recording_ = nullptr;
};

}  // namespace orvandesk
