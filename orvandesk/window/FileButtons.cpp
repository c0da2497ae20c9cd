#include "orvandesk/window/FileButtons.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <filesystem>

#include "common/shell/SkinPicture.h"
#include "common/shell/StateImages.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvandesk {

namespace {

QString ShownPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

}  // namespace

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
    // The dialog would ask about the name typed, not the one written with
    // ".bin" appended: saveBinTo asks.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveBinTo(dialog.selectedFiles().first());
}

void FileButtons::saveBinTo(const QString& chosen) {
    const std::filesystem::path written =
        orvan::BinSavePath(std::filesystem::path(QFile::encodeName(chosen).toStdString()));
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(written, ec)) &&
        !c_.frame.AskYesNo(c_.frame.languageText("Str833").arg(ShownPath(written)))) {
        return;
    }
    showFailure(c_.session.SaveBin(chosen.toStdString()));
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
    showFailure(c_.session.LoadBin(path.toStdString()));
}

void FileButtons::showFailure(const orvan::BinFileResult& result) {
    if (result.ok) return;
    const QString path = ShownPath(result.path);
    const QString detail = QString::fromStdString(result.message);
    switch (result.error) {
        case orvan::BinFileError::CannotWrite:
            c_.frame.RefreshFormMessagDialog(c_.frame.languageText("Str830").arg(path) +
                                             QStringLiteral("\r\r") + detail);
            break;
        case orvan::BinFileError::NotRegularFile:
            c_.frame.RefreshFormMessagDialog(c_.frame.languageText("Str831").arg(path));
            break;
        case orvan::BinFileError::CannotOpen:
            c_.frame.RefreshFormMessagDialog(c_.frame.languageText("Str832").arg(path) +
                                             QStringLiteral("\r\r") + detail);
            break;
        default:
            c_.frame.RefreshFormMessagDialog(detail);
            break;
    }
}

}  // namespace orvandesk
