/*
 * Connects the update page's two skinned buttons and watches the main window's close events.
 * Choosing a file shows its path and asks the session to load the patch; patchLoaded_ is set only
 * when that load succeeds. Update does nothing until a patch is loaded and the connection is
 * usable, and it reports the Reconnected and MouseNotBack outcomes with a message. pageOpened
 * clears the shown path and the flag each time the page opens. The event filter swallows the
 * window's close while the session reports a patch write in progress.
 */
#include "orvandesk/window/UpdatePage.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>

#include "common/shell/SkinLabel.h"
#include "orvandesk/session/OrvanSession.h"

namespace orvandesk {

namespace {
// The whole path in the tooltip; on the label its middle gives way when the
// path is wider than the box it sits in.
void ShowPath(QLabel* label, const QString& path) {
    label->setToolTip(path);
    // Leaves 8 px of margin inside the label. On a 300 px label the path is shortened in the
    // middle to fit 292 px; the tooltip still holds the whole path.
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->width() - 8));
}
}  // namespace

UpdatePage::UpdatePage(PageContext context, QObject* parent) : QObject(parent), c_(context) {
    if (auto* load = c_.control<shell::SkinLabel>(QStringLiteral("Btn_LoadBIN"))) {
        connect(load, &shell::SkinLabel::clicked, this, &UpdatePage::Btn_LoadBINClick);
    }
    if (auto* program = c_.control<shell::SkinLabel>(QStringLiteral("Btn_Program"))) {
        connect(program, &shell::SkinLabel::clicked, this, &UpdatePage::Btn_ProgramClick);
    }
    // The filter is on the window itself, so its Close event passes through eventFilter before the
    // window handles it.
    c_.root.installEventFilter(this);
}

void UpdatePage::pageOpened() {
    if (auto* file = c_.control<QLabel>(QStringLiteral("lbl_LoadBIN"))) {
        file->clear();
        file->setToolTip(QString());
    }
    patchLoaded_ = false;
}

void UpdatePage::Btn_LoadBINClick() {
    QFileDialog dialog(&c_.root);
    dialog.setObjectName(QStringLiteral("OpenDialog3"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("LoadFile(*.bin)"));
    // A cancelled dialog leaves the earlier path and patchLoaded_ as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    loadPatchFrom(dialog.selectedFiles().first());
}

void UpdatePage::loadPatchFrom(const QString& path) {
    auto* file = c_.control<QLabel>(QStringLiteral("lbl_LoadBIN"));
    // The path is shown before loading, so a failed load can clear it again below.
    if (file != nullptr) ShowPath(file, path);
    if (!c_.session.LoadPatchFile(path.toStdString()).ok) {
        // "Update" would write the patch the mouse already has and call it done.
        if (file != nullptr) {
            file->clear();
            file->setToolTip(QString());
        }
        patchLoaded_ = false;
        c_.frame.ShowMessageId("Str445");
        return;
    }
    patchLoaded_ = true;
}

void UpdatePage::Btn_ProgramClick() {
    // Returns without any message when there is no usable connection or no loaded patch.
    if (!c_.session.connectionUsable() || !patchLoaded_) return;
    switch (c_.session.WritePatchCode()) {
        case orvan::PatchUpdate::Reconnected:
            c_.frame.ShowMessageId("Str443");
            break;
        case orvan::PatchUpdate::MouseNotBack:
            c_.frame.ShowMessageId("Str444");
            break;
        // These two outcomes end with no message from this page.
        case orvan::PatchUpdate::NotStarted:
        case orvan::PatchUpdate::Unreadable:
            break;
    }
}

bool UpdatePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &c_.root && event->type() == QEvent::Close && c_.session.patchWriting()) {
        // Ignoring the event and returning true both stop the close, so the window stays open.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvandesk
