/*
 * Shows the macros stored in the mouse as list rows and handles their buttons: add a library
 * macro, delete one, export the macro area to a file, import an area from a file. The session
 * holds the macros; this class is its observer for its whole lifetime, rebuilds the rows from
 * deviceMacros() and shows a selected macro's events through the page view. An event filter on the
 * list's viewport handles presses, double-clicks and right releases itself: empty space clears the
 * selection, and a right release with a macro selected opens the Pnl_DevMacro panel at the
 * pointer.
 */
#include "orvandesk/window/DeviceMacroList.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <filesystem>

#include "common/macro/MacroLibrary.h"
#include "common/macro/MacroOptions.h"
#include "common/platform/file/SafeFile.h"
#include "common/shell/SkinLabel.h"
#include "orvandesk/macro/DeviceMacros.h"
#include "orvandesk/session/OrvanSession.h"

namespace orvandesk {

DeviceMacroList::DeviceMacroList(PageContext context, MacroPageView view, QObject* parent)
    : QObject(parent),
      c_(context),
      view_(std::move(view)),
      list_(context.control<QListWidget>(QStringLiteral("LB_MacroName"))),
      panel_(context.control(QStringLiteral("Pnl_DevMacro"))) {
    // Without the list, neither the filter nor the click handler is installed, and the list
    // methods see no selection.
    if (list_ != nullptr) {
        viewport_ = list_->viewport();
        viewport_->installEventFilter(this);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(list_, &QListWidget::clicked, this, &DeviceMacroList::LB_MacroNameClick);
    }
    // Connects a named skin label's click to a handler, skipping any label the skin lacks.
    auto onClick = [this](const char* name, void (DeviceMacroList::*handler)()) {
        if (auto* label = c_.control<shell::SkinLabel>(QString::fromLatin1(name)))
            connect(label, &shell::SkinLabel::clicked, this, handler);
    };
    onClick("Btn_AddMacro", &DeviceMacroList::Btn_AddMacroClick);
    onClick("Btn_DelMacro", &DeviceMacroList::Btn_DelMacroClick);
    onClick("Btn_DevExport", &DeviceMacroList::Btn_DevExportClick);
    // The engineering page's button; it acts on the same list.
    onClick("Btn_ImportBaseMacro", &DeviceMacroList::Btn_ImportBaseMacroClick);
    c_.session.addObserver(this);
    RefreshDeviceMacroName();
}

DeviceMacroList::~DeviceMacroList() {
    c_.session.removeObserver(this);
}

// -1 also when the current row is not actually selected, as after clearSelection, which leaves the
// current row in place.
int DeviceMacroList::selectedDeviceMacro() const {
    if (list_ == nullptr) return -1;
    const int row = list_->currentRow();
    return row >= 0 && list_->item(row)->isSelected() ? row : -1;
}

void DeviceMacroList::select(int row) {
    if (list_ == nullptr || row < 0 || row >= list_->count()) return;
    list_->setCurrentRow(row);
}

void DeviceMacroList::RefreshDeviceMacroName() {
    if (list_ == nullptr) return;
    list_->clear();
    for (const keys::DeviceMacroEntry& m : c_.session.deviceMacros().entries())
        list_->addItem(QString::fromStdU16String(m.name));
}

// With no library macro selected, the click only hides the panels.
void DeviceMacroList::Btn_AddMacroClick() {
    const int slot = view_.selectedLibraryMacro();
    view_.hidePanels();
    if (slot < 0) return;
    view_.clearEvents();
    // Messages (a duplicate name, no room) come from the session.
    c_.session.AddDeviceMacro(slot);
    if (list_ != nullptr) list_->scrollToBottom();
}

void DeviceMacroList::Btn_DelMacroClick() {
    const int k = selectedDeviceMacro();
    if (panel_ != nullptr) panel_->hide();
    if (k < 0) return;
    view_.clearEvents();
    if (!c_.session.DeleteDeviceMacro(k)) return;
    // Selects the row above the deleted one, e.g. deleting row 3 selects row 2, or row 0 when the
    // first was deleted; select ignores a row that no longer exists.
    select(k > 0 ? k - 1 : 0);
}

void DeviceMacroList::LB_MacroNameClick() {
    view_.hidePanels();
    view_.clearEvents();
    // A mouse macro selected is no library macro: the editor stays shut.
    view_.deselectLibrary();
    const int k = selectedDeviceMacro();
    const orvan::DeviceMacros& macros = c_.session.deviceMacros();
    // A macro whose length is only the name size plus one has no events to show.
    if (k < 0 || macros.length(k) == orvan::kDeviceMacroNameSize + 1) return;
    // The body with its 0x00, as the list builder reads it.
    std::vector<std::uint8_t> body(macros.events(k).begin(), macros.events(k).end());
    body.push_back(0x00);
    const macro::EventList list = macro::RefreshMacroList(body, body.size(), macro::kOrvanMacros);
    view_.showEvents(list, QString::fromStdString(macro::HexOfBytes(macros.events(k))));
}

// Only presses, double-clicks and releases on the kept viewport are handled here; every other
// event goes to the base class.
bool DeviceMacroList::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // The viewport kept from the start: while the window is torn down the
    // list may already be gone when its viewport's last events arrive.
    if (viewport_ == nullptr || watched != viewport_ ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseButtonDblClick))
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease) {
        // A non-right release is left to the list; a right release is consumed, even with nothing
        // selected.
        if (mouse->button() != Qt::RightButton) return false;
        if (selectedDeviceMacro() < 0 || panel_ == nullptr) return true;
        // At the pointer, in the main window's coordinates; upwards near the bottom.
        QPoint at = c_.root.mapFromGlobal(mouse->globalPosition().toPoint());
        // The panel opens upwards by its own height when it would pass the window's bottom edge;
        // e.g. at y 500 a 120-high panel in a 600-high window opens at y 380.
        if (at.y() + panel_->height() > c_.root.height()) at.ry() -= panel_->height();
        panel_->move(at);
        panel_->show();
        panel_->raise();
        return true;
    }
    view_.deselectLibrary();
    const QModelIndex index = list_->indexAt(mouse->position().toPoint());
    // A press on no row clears both the selection and the current item, so selectedDeviceMacro
    // then reports -1.
    if (!index.isValid()) {
        list_->clearSelection();
        list_->setCurrentItem(nullptr);
        view_.hidePanels();
        return true;
    }
    // A left press over a row is left to the list, whose clicked signal reaches LB_MacroNameClick;
    // a right press selects the row and shows its events here.
    if (mouse->button() != Qt::RightButton) return false;
    list_->setCurrentRow(index.row());
    LB_MacroNameClick();
    return true;
}

// The path goes into the text's %1 slot when it has one, otherwise it is appended after a space.
void DeviceMacroList::showFileError(const std::string& path) {
    QString text = c_.frame.languageText(
        QStringLiteral("Str%1").arg(macro::kWriteFailedTextId).toLatin1().constData());
    const QString native = QDir::toNativeSeparators(QString::fromStdString(path));
    text = text.contains(QLatin1String("%1")) ? text.arg(native) : text + QLatin1Char(' ') + native;
    c_.frame.RefreshFormMessagDialog(text);
}

void DeviceMacroList::Btn_DevExportClick() {
    view_.hidePanels();
    const QString typed = chooseSaveFile
                              ? chooseSaveFile()
                              : QFileDialog::getSaveFileName(&c_.root, QString(), QString(),
                                                             QStringLiteral("SaveFile(*.bin)"));
    if (typed.isEmpty()) return;
    const std::filesystem::path target = macro::ExportFileName(typed.toStdString());
    // Another memory kind keeps no macros: the file is made, but empty.
    std::span<const std::uint8_t> bytes;
    if (c_.session.detectedI2c()) bytes = c_.session.deviceMacros().area();
    // A non-empty result from WriteFileSafely is taken as failure and shows the message with the
    // target path.
    if (!platform::WriteFileSafely(target, bytes).empty()) showFileError(target.string());
}

void DeviceMacroList::Btn_ImportBaseMacroClick() {
    c_.frame.HideAllMenu();
    const QString path = chooseOpenFile
                             ? chooseOpenFile()
                             : QFileDialog::getOpenFileName(&c_.root, QString(), QString(),
                                                            QStringLiteral("LoadFile(*.bin)"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QString text = c_.frame.languageText(
            QStringLiteral("Str%1").arg(macro::kReadFailedTextId).toLatin1().constData());
        const QString native = QDir::toNativeSeparators(path);
        text = text.contains(QLatin1String("%1")) ? text.arg(native)
                                                  : text + QLatin1Char(' ') + native;
        c_.frame.RefreshFormMessagDialog(text);
        return;
    }
    // A short file fills what it covers; the rest of the area is zero.
    const QByteArray bytes = file.read(static_cast<qint64>(orvan::region::DeviceMacroArea.length));
    // At most the area's length is read, and those bytes go to the session, which fills the macro
    // area from them.
    c_.session.ImportDeviceMacroArea(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
}

}  // namespace orvandesk
