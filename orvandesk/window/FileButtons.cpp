#include "orvandesk/window/FileButtons.h"

#include <QFileDialog>

#include "common/shell/SkinPicture.h"
#include "common/shell/StateImages.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvandesk {

FileButtons::FileButtons(PageContext context, QObject* parent) : QObject(parent), c_(context) {}

void FileButtons::confirmClick(int n) {
    shell::ShowOnCopies(c_.skin.controls(), c_.store, QStringLiteral("Confirm%1").arg(n),
                        QStringLiteral("BtnS_03"));
    if (!c_.session.connectionUsable()) {
        c_.frame.ShowMessageId("Str022");
        return;
    }
    // The whole memory is rewritten and the mouse restarts: nothing to undo.
    if (!c_.frame.AskYesNoId("Str802")) return;
    c_.session.RestoreDefaultImage(n);
}

void FileButtons::Btn_DefaultClick() {
    if (QWidget* result = c_.control(QStringLiteral("Img_Result"))) result->hide();
    if (!c_.session.connectionUsable()) return;
    c_.session.RestoreBuiltInDefaults();
    if (QWidget* result = c_.control(QStringLiteral("Img_Result"))) result->show();
}

void FileButtons::Btn_Save_0Click() {
    c_.frame.HideAllMenu();
    if (!c_.session.connectionUsable()) {
        c_.frame.ShowMessageId("Str022");
        return;
    }
    QFileDialog dialog(&c_.root);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("SaveFile(*.bin)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveBinTo(dialog.selectedFiles().first());
}

void FileButtons::saveBinTo(const QString& chosen) {
    const orvan::BinFileResult result = c_.session.SaveBin(chosen.toStdString());
    // A refusal without text was already told by the session.
    if (!result.ok && !result.message.empty()) c_.frame.RefreshFormMessagDialog(QString::fromStdString(result.message));
}

void FileButtons::Btn_Load_0Click() {
    c_.session.setLoading(true);
    c_.frame.HideAllMenu();
    if (!c_.session.connectionUsable()) {
        c_.frame.ShowMessageId("Str022");
        c_.session.setLoading(false);
        return;
    }
    QFileDialog dialog(&c_.root);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("LoadFile(*.bin)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        c_.session.setLoading(false);
        return;
    }
    loadBinFrom(dialog.selectedFiles().first());
}

void FileButtons::loadBinFrom(const QString& path) {
    const orvan::BinFileResult result = c_.session.LoadBin(path.toStdString());
    if (!result.ok) c_.frame.RefreshFormMessagDialog(QString::fromStdString(result.message));
}

}  // namespace orvandesk
