#pragma once
// The mouse's side of the macro page: the list LB_MacroName of the macros
// the mouse holds, its popup panel Pnl_DevMacro ("Delect Macro", "Export
// All"), "Add to Mouse" of the library list's popup, and a mouse macro's
// events shown read-only. The macros themselves live in the session, which
// writes every change to the mouse at once.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/macro/EventList.h"
#include "orvandesk/session/SessionHost.h"
#include "orvandesk/window/PageContext.h"

class QListWidget;
class QMouseEvent;

namespace orvandesk {

// What the macro page lends the mouse list: its panels, its event view and
// the library list's selection.
struct MacroPageView {
    std::function<void()> hidePanels;
    std::function<void()> clearEvents;
    std::function<int()> selectedLibraryMacro;
    std::function<void()> deselectLibrary;
    // The events of a mouse macro and its bytes as hex, for looking only.
    std::function<void(const macro::EventList&, const QString&)> showEvents;
};

class DeviceMacroList : public QObject, public orvan::SessionObserver {
    Q_OBJECT
public:
    DeviceMacroList(PageContext context, MacroPageView view, QObject* parent = nullptr);
    ~DeviceMacroList() override;

    // RefreshDeviceMacroName: the mouse's macro names into LB_MacroName.
    void RefreshDeviceMacroName();
    // "Add to Mouse": the selected library macro into the mouse.
    void Btn_AddMacroClick();
    // "Delect Macro": the selected mouse macro deleted, no question asked.
    void Btn_DelMacroClick();
    void LB_MacroNameClick();
    // "Export All": the 512 area bytes into a file (".bin" appended).
    void Btn_DevExportClick();
    // "Import Base Macro": a 512-byte area file into the mouse.
    void Btn_ImportBaseMacroClick();

    int selectedDeviceMacro() const;
    // Replace the file dialogs (tests): the chosen path, empty for Cancel.
    std::function<QString()> chooseOpenFile;
    std::function<QString()> chooseSaveFile;

    // --- orvan::SessionObserver
    void deviceMacrosChanged() override { RefreshDeviceMacroName(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int row);
    void showFileError(const std::string& path);

    PageContext c_;
    MacroPageView view_;
    QListWidget* list_;
    QPointer<QWidget> viewport_;
    QWidget* panel_;
};

}  // namespace orvandesk
