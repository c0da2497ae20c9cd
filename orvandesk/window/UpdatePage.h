#pragma once
// The update page (gbPage5): a patch code file is loaded with "Load File" and
// written to the mouse with "Update", after which the mouse restarts and is
// found again. The session runs the write and the restart; this page keeps
// whether a file was loaded since it was opened, and tells the user how the
// update ended. While an update runs the window refuses to close: a mouse
// left with half a patch may not start again.

#include <QObject>
#include <QString>

#include "orvandesk/window/PageContext.h"

namespace orvandesk {

class UpdatePage : public QObject {
    Q_OBJECT
public:
    explicit UpdatePage(PageContext context, QObject* parent = nullptr);

    // Btn_Update_0Click's part: the page opens with no file loaded.
    void pageOpened();
    void Btn_LoadBINClick();
    void Btn_ProgramClick();
    // The second half of "Load File" once a file is chosen (tests call it
    // directly, as the dialog would).
    void loadPatchFrom(const QString& path);

    bool PatchLoaded() const { return patchLoaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PageContext c_;
    bool patchLoaded_ = false;
};

}  // namespace orvandesk
