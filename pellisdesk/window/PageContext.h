#pragma once
// What a page controller of pellisdesk is given: the session for the image
// it edits (parameters, key texts, macro store) and a small context for the
// window around it (its controls, skin and frame actions). Pages never see
// the main window class.
//
// All controls of the four pages are children of the one window (the pages
// are groups of controls over one background, not containers). The macro
// page (page 4, Flash kind only) has these, created by the window:
//   LB_MacroName (the 32 names), LB_macro (the events of the selected one),
//   mmo_macro (script lines), mmo_wrscript (the body's bytes as text),
//   the buttons Btn_Rename, Btn_Record, Btn_Clear, Btn_ExportOne,
//   Btn_ExportAll, Btn_ImportOne, Btn_ImportAll, Btn_Delete, Btn_Insert
//   (each a label over its picture Img_<same>),
//   Gb_Delay with the pause options IB_/Img_/rb_ RecDelay, DelayTime,
//   NoDelay and Edt_Delay, and Gb_Insert with CB_Insert, the insert pause
//   options IB_/Img_/rb_ InsertRecDelay, InsertDelayTime, InsertNoDelay,
//   Edt_InsertDelay, Btn_InsertStart, Btn_OK and Btn_Cancel.

#include <QString>
#include <QWidget>

namespace shell {
class ResourceStore;
}  // namespace shell

namespace pellis::skin {
class PellisSkin;
}

namespace pellis {
class PellisSession;
}

namespace pellisdesk {

// Pages of the window: the page mark of each.
enum PageMark {
    kMarkKeySet1 = 1,
    kMarkKeySet2 = 2,
    kMarkKeySet3 = 3,
    kMarkPerformance = 4,
    kMarkLighting = 5,
    kMarkMacro = 6,
};

// Frame actions a page may ask for.
class PageFrame {
public:
    virtual ~PageFrame() = default;
    // The checked page mark (PageMark).
    virtual int pageMark() const = 0;
    virtual void HideAllMenu() = 0;
    // The modal message dialog with a text of the active language table.
    virtual void ShowMessageId(const char* id) = 0;
    // The modal message dialog with a text of its own.
    virtual void RefreshFormMessagDialog(const QString& text) = 0;
    // A Yes / No question by its language text id; true for Yes.
    virtual bool AskYesNoId(const char* id) = 0;
    // A Yes / No question with a text of its own; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    virtual QString languageText(const char* id) const = 0;
    // Covers or uncovers the pages (dialogs and long work use it).
    virtual void setOverlaysVisible(bool visible) = 0;
};

struct PageContext {
    // The window: every page's controls are its children, and the drop-down
    // menus are placed in its coordinates.
    QWidget& root;
    pellis::skin::PellisSkin& skin;
    shell::ResourceStore& store;
    PageFrame& frame;
    pellis::PellisSession& session;

    // A control by its object name, resolved once by each page.
    template <class T = QWidget>
    T* control(const QString& name) const {
        return qobject_cast<T*>(root.findChild<QWidget*>(name));
    }
    // The key set shown on the key page (0..2); key set 1 on the other pages.
    int shownKeySet() const {
        const int m = frame.pageMark();
        return m >= kMarkKeySet1 && m <= kMarkKeySet3 ? m - 1 : 0;
    }
};

}  // namespace pellisdesk
