#pragma once
// What a page controller is given: the session for everything the page
// reads and changes, and a small context for the window around it (its
// controls, skin and frame actions). Pages never see the main window class.

#include <QString>
#include <QWidget>

#include "orvandesk/window/ControlIndex.h"

namespace shell {
class ResourceStore;
}  // namespace shell

namespace orvan::skin {
class OrvanSkin;
}

namespace orvan {
class OrvanSession;
}

namespace orvandesk {

// Frame actions a page may ask for.
class PageFrame {
public:
    virtual ~PageFrame() = default;
    // The checked page mark, 1..8.
    virtual int pageMark() const = 0;
    virtual void HideAllMenu() = 0;
    virtual void ShowMessageId(const char* id) = 0;
    // The modal message dialog with a text of its own.
    virtual void RefreshFormMessagDialog(const QString& text) = 0;
    // A Yes / No question by its language text id; true for Yes.
    virtual bool AskYesNoId(const char* id) = 0;
    // A Yes / No question with a text of its own; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    virtual QString languageText(const char* id) const = 0;
    // Covers or uncovers the five pages (the key dialogs use it).
    virtual void setOverlaysVisible(bool visible) = 0;
    // The fire-key page, opened from the key menu.
    virtual void openFirePage() = 0;
};

struct PageContext {
    // The window: the pages' controls are its children, and the drop-down
    // menus are placed in its coordinates.
    QWidget& root;
    orvan::skin::OrvanSkin& skin;
    shell::ResourceStore& store;
    PageFrame& frame;
    orvan::OrvanSession& session;
    const ControlIndex& controls;

    // A control by its object name, resolved once by each page.
    template <class T = QWidget>
    T* control(const QString& name) const {
        return qobject_cast<T*>(controls.find(name));
    }
    // The key set shown on the key page (0..2); key set 1 on the other pages.
    int shownKeySet() const {
        const int m = frame.pageMark();
        return m >= 1 && m <= 3 ? m - 1 : 0;
    }
};

}  // namespace orvandesk
