/*
 * Handles the buttons that replace the whole configuration: the three default-image resets,
 * restore-defaults, and saving and loading a BIN file. Each button checks the session's connection
 * first and then hands the work to the session. Save and load first pick a file through
 * ChooseBinFile, which runs a modal file dialog, closes leftover popups and flushes events before
 * it returns. saveBinTo and loadBinFrom then call the session and pass its BinFileResult to
 * showFailure, which picks a message by error kind. Load raises the session's loading flag on
 * entry, and Btn_Load_0Click lowers it itself only on its two early returns.
 */
#include "orvandesk/window/FileButtons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <filesystem>
#include <optional>

#include "common/shell/SkinPicture.h"
#include "common/shell/StateImages.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvandesk {

namespace {

// Turns a filesystem path into display text. The narrow string is decoded with Qt's file-name
// decoding, the inverse of the encodeName used in saveBinTo, and the separators become the
// platform's own, so "C:/a/b.bin" shows as "C:\a\b.bin" on Windows.
QString ShownPath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

// The chosen file. The dialog and the completion list of its name field (a
// popup window of its own, which outlives the dialog) are off the screen
// before the caller starts the long transfer that follows.
std::optional<QString> ChooseBinFile(QWidget& owner, const QString& name,
                                     QFileDialog::AcceptMode mode, const QString& filter) {
    QString chosen;
    {
        // The dialog lives in its own block so that it is destroyed before the popup sweep below.
        // The sweep then meets only popups that outlived it.
        QFileDialog dialog(&owner);
        dialog.setObjectName(name);
        dialog.setAcceptMode(mode);
        if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
        // The dialog would ask about the name typed, not the one written with
        // ".bin" appended: saveBinTo asks.
        if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(filter);
        // A cancel, or an accept with nothing selected, gives an empty optional, and the caller
        // then does nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        chosen = dialog.selectedFiles().first();
    }
    // At most eight popups are closed. Closing one can make another the active popup, and the cap
    // ends the loop even if a popup stays open.
    for (int i = 0; i < 8; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) break;
        popup->close();
    }
    // Lets the closes and repaints happen now, before the caller blocks in its transfer.
    QCoreApplication::processEvents();
    return chosen;
}

}  // namespace

FileButtons::FileButtons(PageContext context, QObject* parent) : QObject(parent), c_(context) {}

// The skin picture BtnS_03 is put on the copies of control Confirm n before any check, so the
// press shows even when the connection check fails.
void FileButtons::confirmClick(int n) {
    shell::ShowOnCopies(c_.skin.controls(), c_.store, QStringLiteral("Confirm%1").arg(n),
                        QStringLiteral("BtnS_03"));
    // Without a usable connection the user gets Str022 and the session is not asked to do
    // anything.
    if (!c_.session.connectionUsable()) {
        c_.frame.ShowMessageId("Str022");
        return;
    }
    // The whole memory is rewritten and the mouse restarts: nothing to undo.
    if (!c_.frame.AskYesNoId("Str802")) return;
    c_.session.RestoreDefaultImage(n);
}

void FileButtons::Btn_DefaultClick() {
    // Img_Result is hidden first and shown again only after RestoreBuiltInDefaults returns.
    // Without a usable connection it stays hidden.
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
    const std::optional<QString> chosen =
        ChooseBinFile(c_.root, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave,
                      QStringLiteral("SaveFile(*.bin)"));
    if (chosen) saveBinTo(*chosen);
}

void FileButtons::saveBinTo(const QString& chosen) {
    const std::filesystem::path written =
        orvan::BinSavePath(std::filesystem::path(QFile::encodeName(chosen).toStdString()));
    std::error_code ec;
    // symlink_status also counts a link, even a broken one, as existing. If the status cannot be
    // read, ec is set, exists gives false and no question is asked.
    if (std::filesystem::exists(std::filesystem::symlink_status(written, ec)) &&
        !c_.frame.AskYesNo(c_.frame.languageText("Str833").arg(ShownPath(written)))) {
        return;
    }
    // The session receives the name as chosen, while the question above was about the derived path
    // in written.
    showFailure(c_.session.SaveBin(chosen.toStdString()));
}

void FileButtons::Btn_Load_0Click() {
    // The flag is raised before anything else. While it is set, FireKeyFields::SettingFireKey
    // ignores field changes.
    c_.session.setLoading(true);
    c_.frame.HideAllMenu();
    if (!c_.session.connectionUsable()) {
        c_.frame.ShowMessageId("Str022");
        c_.session.setLoading(false);
        return;
    }
    const std::optional<QString> chosen =
        ChooseBinFile(c_.root, QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen,
                      QStringLiteral("LoadFile(*.bin)"));
    if (!chosen) {
        c_.session.setLoading(false);
        return;
    }
    loadBinFrom(*chosen);
}

void FileButtons::loadBinFrom(const QString& path) {
    showFailure(c_.session.LoadBin(path.toStdString()));
}

// A success shows nothing. CannotWrite and CannotOpen show the language text with the path, then
// two carriage returns and the session's message. NotRegularFile shows only the text with the
// path. Any other error shows the message alone, and only when it has text.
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
            // A refusal without text was already told by the session.
            if (!detail.isEmpty()) c_.frame.RefreshFormMessagDialog(detail);
            break;
    }
}

}  // namespace orvandesk
