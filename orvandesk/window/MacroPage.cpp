/*
 * Binds the macro page's named controls, fetched from the page context, to the session's macro
 * library and to the free editing functions of the macro model. A click on a library name opens
 * that macro into list_, whose first entry is a pause header and whose later entries are the
 * events shown in LB_macro, so event row r is list_[r + 1]. Every edit, delete or insert builds a
 * new list, and storeList writes it to the library before list_ and the views change. Name and
 * edit dialogs call back through KeyDialogHost, with commit_ and editIndex_ set first to say what
 * the answer applies to. The insert panel locks the page until OK or Cancel, and Cancel reloads
 * the library file to drop lines that an insert recording added.
 */
#include "orvandesk/window/MacroPage.h"

#include "common/shell/window/MessageDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "common/keys/dialogs/KeyStepDialog.h"
#include "common/keys/dialogs/MacroNameDialog.h"
#include "common/keys/dialogs/ValueCorrections.h"
#include "common/keys/dialogs/ValueDialogs.h"
#include "common/macro/MacroEditor.h"
#include "common/shell/DataFolder.h"
#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/macro/InsertPanel.h"
#include "common/shell/macro/MacroLists.h"
#include "common/shell/macro/MacroRecording.h"
#include "common/shell/macro/PauseGroup.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/DeviceMacroList.h"

namespace orvandesk {

namespace {

// The question before an export replaces a file.
constexpr const char* kReplaceExportId = "Str816";

// Converts a std::string to a QString through QString::fromStdString.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A null widget is skipped, so callers need not check whether the control exists.
void Show(QWidget* w, bool shown) {
    if (w != nullptr) w->setVisible(shown);
}

// Looks up the named QLineEdit and hands it to MacroNumberField with the given pattern and initial
// text. The constructor passes "[0-9]*" for delay and repeat, and "-?[0-9]*" for the X and Y
// movement, which may be negative.
QLineEdit* Field(const PageContext& c, const char* name, const char* pattern,
                 const QString& initial) {
    return shell::MacroNumberField(c.control<QLineEdit>(QString::fromLatin1(name)), pattern,
                                   initial);
}

// Gathers the layout's list colours and the macro-name row height into the look that the name,
// event and pause delegates draw with.
shell::MacroListLook ListLook(const orvan::skin::LayoutValues& layout) {
    return {layout.colourF,           layout.colourFListBack, layout.colourGSP,
            layout.colourFListBorder, layout.colourFFont,     layout.macroNameHeight};
}

}  // namespace

MacroPage::MacroPage(PageContext context, QObject* parent)
    : QObject(parent),
      c_(context),
      names_(context.control<QListWidget>(QStringLiteral("LB_PCMacroName"))),
      deviceNames_(context.control<QListWidget>(QStringLiteral("LB_MacroName"))),
      events_(context.control<QListWidget>(QStringLiteral("LB_macro"))),
      memo_(context.control<QPlainTextEdit>(QStringLiteral("mmo_macro"))),
      script_(context.control<QPlainTextEdit>(QStringLiteral("mmo_wrscript"))),
      overlay_(context.control(QStringLiteral("Disable_All_4_1"))),
      pageOverlay_(context.control(QStringLiteral("Disable_All_4"))),
      namesPanel_(context.control(QStringLiteral("Pnl_PCMacro"))),
      eventPanel_(context.control(QStringLiteral("Pnl_DevContent"))),
      delayGroup_(context.control(QStringLiteral("Gb_Delay"))),
      insertGroup_(context.control(QStringLiteral("Gb_Insert"))),
      insertChoice_(context.control<QComboBox>(QStringLiteral("CB_Insert"))),
      delay_(Field(context, "Edt_Delay", "[0-9]*", QStringLiteral("50"))),
      insertDelay_(Field(context, "Edt_InsertDelay", "[0-9]*", QStringLiteral("50"))),
      x_(Field(context, "edt_XAxisValue", "-?[0-9]*", QStringLiteral("12"))),
      y_(Field(context, "edt_YAxisValue", "-?[0-9]*", QStringLiteral("12"))),
      repeat_(Field(context, "edt_Repeat", "[0-9]*", QStringLiteral("10"))) {
    // Loads icons MacroEvent0 to MacroEvent8, one per slot of the nine-entry array; entryIcon
    // picks among them.
    for (std::size_t k = 0; k < icons_.size(); ++k)
        icons_[k] = c_.store.image(QStringLiteral("MacroEvent%1").arg(k));
    // Must run first: it creates pause_ and insertPause_, which the next line dereferences.
    connectControls();
    recording_ = new shell::MacroRecording(c_.root, *this, *pause_, *insertPause_, {}, this);
    // Registers for image and mouse-loss events; the destructor removes the registration.
    c_.session.addObserver(this);
    // The callbacks hide the popup panels, clear the event view, report the library selection,
    // clear the library selection, and show a device macro's events. Because a device macro's
    // events arrive with no library row selected, selectedMacro() is then negative, and the
    // editing paths that check it do nothing.
    deviceList_ = new DeviceMacroList(
        c_,
        {[this] { ClearMacro(); }, [this] { clearEventView(); }, [this] { return selectedMacro(); },
         [this] {
             if (names_ != nullptr) {
                 names_->clearSelection();
                 names_->setCurrentItem(nullptr);
             }
         },
         [this](const macro::EventList& list, const QString& hex) {
             list_ = list;
             if (script_ != nullptr) script_->setPlainText(hex);
             showEvents();
         }},
        this);
    // Drawn like the library's names.
    if (deviceNames_ != nullptr)
        deviceNames_->setItemDelegate(new shell::MacroNameDelegate(listLook(), deviceNames_));
}

MacroPage::~MacroPage() {
    c_.session.removeObserver(this);
}

macro::MacroLibrary& MacroPage::library() const {
    return c_.session.macroLibrary();
}

void MacroPage::connectControls() {
    // Both lists' viewports pass their mouse events through eventFilter, so right clicks can
    // select entries and open popup panels.
    for (QListWidget* list : {names_, events_}) {
        if (list == nullptr) continue;
        list->viewport()->installEventFilter(this);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    if (names_ != nullptr) {
        names_->setItemDelegate(new shell::MacroNameDelegate(listLook(), names_));
        connect(names_, &QListWidget::clicked, this, &MacroPage::LB_PCMacroNameClick);
    }
    if (events_ != nullptr) {
        events_->setItemDelegate(new shell::MacroEventDelegate(
            listLook(), [this](int row) { return entryText(row); },
            [this](int row) { return entryIcon(row); }, events_));
        connect(events_, &QListWidget::clicked, this, &MacroPage::LB_macroClick);
    }

    // Connects a SkinLabel's clicked signal to a handler only when a label with that name exists
    // in the skin.
    auto onClick = [this](const char* name, void (MacroPage::*handler)()) {
        if (auto* label = c_.control<shell::SkinLabel>(QString::fromLatin1(name)))
            connect(label, &shell::SkinLabel::clicked, this, handler);
    };
    onClick("Btn_New", &MacroPage::Btn_NewClick);
    onClick("Btn_NewMacro", &MacroPage::Btn_NewMacroClick);
    onClick("Btn_NewName", &MacroPage::Btn_NewNameClick);
    onClick("Btn_DelPCMacro", &MacroPage::Btn_DelPCMacroClick);
    onClick("Btn_ImportOne", &MacroPage::Btn_ImportOneClick);
    onClick("Btn_Import", &MacroPage::Btn_ImportClick);
    onClick("Btn_ExportOne", &MacroPage::Btn_ExportOneClick);
    onClick("Btn_Export", &MacroPage::Btn_ExportClick);
    onClick("Btn_Del", &MacroPage::Btn_DelClick);
    onClick("Btn_Edit", &MacroPage::Btn_EditClick);
    onClick("Btn_Insert", &MacroPage::Btn_InsertClick);
    onClick("Btn_OK", &MacroPage::Btn_OKClick);
    onClick("Btn_Cancel", &MacroPage::Btn_CancelClick);

    // Two pause groups: the page's own, with no name prefix and bound to Edt_Delay, and the insert
    // panel's, with the "Insert" prefix and bound to Edt_InsertDelay.
    pause_ = new shell::PauseGroup(c_.root, c_.store, QString(), delay_, listLook(), this);
    insertPause_ = new shell::PauseGroup(c_.root, c_.store, QStringLiteral("Insert"), insertDelay_,
                                         listLook(), this);
    if (auto* first = c_.control<QRadioButton>(QStringLiteral("rb_RecDelay")))
        first->setChecked(true);

    // Each field's text is passed through its correction function whenever it changes.
    shell::CorrectOnChange(delay_, &keys::CorrectDelay);
    shell::CorrectOnChange(insertDelay_, &keys::CorrectDelay);
    shell::CorrectOnChange(x_, &keys::CorrectMovement);
    shell::CorrectOnChange(y_, &keys::CorrectMovement);
    shell::CorrectOnChange(repeat_, &keys::CorrectRepeatCount);
    if (insertChoice_ != nullptr) {
        // Changes in the choice box are acted on only while the insert panel is open. An index of
        // -1, given when the box has no current item, is ignored.
        connect(insertChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (insertPanelOpen_ && index >= 0) CB_InsertChange(index);
        });
    }
}

QString MacroPage::libraryFile() const {
    return QString::fromStdString(library().file().string());
}

// SelectedMacroRow gives the selected row; every caller treats a negative value as no selection.
int MacroPage::selectedMacro() const {
    return shell::SelectedMacroRow(names_);
}

int MacroPage::selectedEvent() const {
    return shell::SelectedMacroRow(events_);
}

// --- The library

void MacroPage::CheckPCMacro() {
    // The library folder comes from the skin's org path and the user data folder; the built-in
    // library bytes come from the store's PCMacroData.
    const std::filesystem::path folder =
        macro::LibraryFolder(c_.skin.org().path, shell::UserDataFolder());
    const auto defaults = c_.store.data(QStringLiteral("PCMacroData"));
    // When PCMacroData is missing, the library receives an empty span.
    const QByteArray bytes = defaults.value_or(QByteArray());
    // The span views the QByteArray's buffer, which lives until the function returns, past the
    // library call.
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             static_cast<std::size_t>(bytes.size()));
    reportFailure(library().CheckPCMacro(folder / macro::kLibraryFileName, span));
}

void MacroPage::RefreshPCMacroName() {
    if (names_ == nullptr) return;
    names_->clear();
    // Rows are added in library order, so row i of LB_PCMacroName is slot i; the rename and delete
    // paths rely on this.
    for (const std::u16string& name : library().names())
        names_->addItem(QString::fromStdU16String(name));
    // Scrolls down so the most recently added name is visible.
    names_->scrollToBottom();
    enableNew();
}

void MacroPage::enableNew() {
    // When the library is full, both New buttons are disabled; they are enabled again after a
    // delete or an import frees a slot.
    const bool room = !library().full();
    for (const char* name : {"Btn_NewMacro", "Btn_New"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(room);
    }
}

void MacroPage::ClearMacro() {
    for (const char* name : {"Pnl_PCMacro", "Pnl_DevMacro", "Pnl_DevContent", "Pnl_DevFireMacro",
                             "Pnl_DevFireContent"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->hide();
    }
}

void MacroPage::clearEventView() {
    list_.clear();
    if (events_ != nullptr) events_->clear();
    if (memo_ != nullptr) memo_->clear();
    if (script_ != nullptr) script_->clear();
}

// Hides the panels and empties the view before opening, so a failed or empty open leaves nothing
// from the previous macro.
void MacroPage::LB_PCMacroNameClick() {
    ClearMacro();
    clearEventView();
    const int slot = selectedMacro();
    if (slot < 0) return;
    macro::OpenedMacro opened = library().OpenMacro(slot);
    // An empty list means the slot could not be opened as a macro; the view stays empty.
    if (opened.list.empty()) return;
    list_ = std::move(opened.list);
    if (script_ != nullptr) script_->setPlainText(Q(opened.hex));
    showEvents();
    // The first entry is the header; its pause mode selects the matching pause radio button.
    showPauseMode(macro::ParseHeader(list_.front()));
}

void MacroPage::showPauseMode(const macro::PauseHeader& header) {
    switch (header.mode) {
        case macro::PauseMode::Default:
            IB_DelayTimeClick();
            // Only the Default mode carries a delay value, which is written back into Edt_Delay.
            if (delay_ != nullptr) delay_->setText(QString::number(header.delay));
            break;
        case macro::PauseMode::Record:
            IB_RecDelayClick();
            break;
        case macro::PauseMode::None:
            IB_NoDelayClick();
            break;
    }
}

void MacroPage::showEvents() {
    shell::ShowMacroEvents(list_, events_, memo_);
}

QString MacroPage::entryText(int row) const {
    return shell::MacroEntryText(list_, row);
}

QPixmap MacroPage::entryIcon(int row) const {
    return shell::MacroEntryIcon(list_, row, icons_);
}

void MacroPage::selectEvent(int row) {
    shell::SelectMacroRow(events_, row);
}

void MacroPage::setListsEnabled(bool enabled) {
    for (QListWidget* list : {names_, deviceNames_, events_}) {
        if (list != nullptr) list->setEnabled(enabled);
    }
}

// --- New, rename, delete

void MacroPage::Btn_NewClick() {
    Btn_NewMacroClick();
}

void MacroPage::Btn_NewMacroClick() {
    if (library().full()) {
        ClearMacro();
        return;
    }
    clearEventView();
    // clearEventView runs before the dialog, so the new macro starts from an empty view.
    openNameDialog(NameCommit::Adding);
}

void MacroPage::Btn_NewNameClick() {
    if (selectedMacro() < 0) {
        ClearMacro();
        return;
    }
    openNameDialog(NameCommit::Renaming);
}

void MacroPage::openNameDialog(NameCommit commit) {
    ClearMacro();
    commit_ = commit;
    // The dialog gets this page as its host and later calls applyMacroName. commit_ is set before
    // open() because open() returns at once and does not wait for the dialog to close.
    auto* dialog = new keys::TForm3(keys::DialogSkinOf(c_.skin), *this, &c_.root);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Disable_All_4_1 covers the page and the lists are disabled while any key dialog is open.
void MacroPage::setDialogOverlay(keys::DialogKind /*kind*/, bool shown) {
    if (overlay_ != nullptr) {
        overlay_->setVisible(shown);
        if (shown) overlay_->raise();
    }
    setListsEnabled(!shown);
    // The dialog took the mouse before New saw it leave.
    if (!shown)
        shell::ShowPicture(c_.control(QStringLiteral("Img_New")), QStringLiteral("MacroS_01"),
                           c_.store);
}

void MacroPage::showNameRefused() {
    c_.frame.ShowMessageId("Str106");
}

void MacroPage::ApplyMacroName(const QString& name) {
    // An empty name is ignored with no message.
    if (name.isEmpty() || names_ == nullptr) return;
    // Exactly as typed, case and all; an unchanged name is refused too.
    for (int i = 0; i < names_->count(); ++i) {
        if (names_->item(i)->text() == name) {
            showNameRefused();
            return;
        }
    }
    const std::u16string typed = name.toStdU16String();
    // A NameExists status from the library is refused with the same message as a duplicate found
    // in the list above.
    if (commit_ == NameCommit::Adding) {
        const macro::Result r = library().AddMacro(typed);
        if (r.status == macro::Status::NameExists) return showNameRefused();
        if (reportFailure(r) || !r.ok()) return;
        names_->addItem(name);
        // r.selection is the row the library chose for the new macro.
        names_->setCurrentRow(r.selection);
        enableNew();
    } else {
        const int selected = selectedMacro();
        if (selected < 0) return;
        const macro::Result r = library().RenameMacro(selected, typed);
        if (r.status == macro::Status::NameExists) return showNameRefused();
        if (reportFailure(r) || !r.ok()) return;
        // Row selected and slot selected are the same index, because RefreshPCMacroName filled the
        // list in library order.
        names_->item(selected)->setText(name);
    }
}

void MacroPage::Btn_DelPCMacroClick() {
    const int selected = selectedMacro();
    if (selected < 0) {
        ClearMacro();
        return;
    }
    // Hides the panels before the delete, whatever its result.
    ClearMacro();
    const macro::Result r = library().DeleteMacro(selected);
    if (reportFailure(r) || !r.ok()) return;
    clearEventView();
    // takeItem gives up the item without freeing it, so it is deleted here.
    delete names_->takeItem(selected);
    // The library chooses the row to select after the delete; a negative value leaves nothing
    // selected.
    if (r.selection >= 0) {
        names_->setCurrentRow(r.selection);
    } else {
        names_->setCurrentItem(nullptr);
    }
    enableNew();
}

// --- Import and export

QString MacroPage::openFile() {
    // The item was chosen: its panel goes before the dialog opens.
    ClearMacro();
    // chooseOpenFile lets tests supply a path in place of the file dialog.
    if (chooseOpenFile) return chooseOpenFile();
    return QFileDialog::getOpenFileName(&c_.root, QString(), QString(),
                                        QStringLiteral("LoadFile(*.bin)"));
}

QString MacroPage::saveFile() {
    ClearMacro();
    // The dialog would ask about the name as typed, but ".bin" is added to
    // it: the question is asked here about the file that is written.
    const QString typed =
        chooseSaveFile ? chooseSaveFile()
                       : QFileDialog::getSaveFileName(&c_.root, QString(), QString(),
                                                      QStringLiteral("SaveFile(*.bin)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled.
    if (typed.isEmpty()) return {};
    const std::filesystem::path target = macro::ExportFileName(typed.toStdString());
    std::error_code error;
    // exists() with an error_code does not throw; a failed check counts as no file, so no replace
    // question is asked.
    if (std::filesystem::exists(target, error) && !c_.frame.AskYesNoId(kReplaceExportId)) return {};
    return typed;
}

void MacroPage::Btn_ImportOneClick() {
    // The last free slot is kept for New Macro.
    if (library().count() >= library().options().slotCount - 1) return;
    const QString path = openFile();
    if (path.isEmpty()) return;
    // The selected row is passed so the library can place the imported macro relative to it. The
    // event view is cleared whatever the result.
    const macro::Result r = library().ImportOne(path.toStdString(), selectedMacro());
    clearEventView();
    if (r.status == macro::Status::NameExists) return showNameRefused();
    if (reportFailure(r) || !r.ok()) return;
    RefreshPCMacroName();
    // The list was rebuilt in the previous step, so r.selection is selected in the fresh rows.
    names_->setCurrentRow(r.selection);
}

void MacroPage::Btn_ImportClick() {
    const QString path = openFile();
    if (path.isEmpty()) return;
    const macro::Result r = library().ImportAll(path.toStdString());
    clearEventView();
    // A failed import still refreshes the names, so the list shows whatever the library holds.
    reportFailure(r);
    RefreshPCMacroName();
}

void MacroPage::Btn_ExportOneClick() {
    const int selected = selectedMacro();
    if (selected < 0) {
        ClearMacro();
        return;
    }
    const QString path = saveFile();
    if (path.isEmpty()) return;
    reportFailure(library().ExportOne(selected, path.toStdString()));
}

void MacroPage::Btn_ExportClick() {
    const QString path = saveFile();
    if (path.isEmpty()) return;
    reportFailure(library().ExportAll(path.toStdString()));
}

// Only ReadFailed and WriteFailed produce a message. Other unsuccessful statuses return false, so
// callers also test ok().
bool MacroPage::reportFailure(const macro::Result& result) {
    int id = 0;
    if (result.status == macro::Status::ReadFailed) id = macro::kReadFailedTextId;
    if (result.status == macro::Status::WriteFailed) id = macro::kWriteFailedTextId;
    if (id == 0) return false;
    // The id becomes a language key; for example, an id of 105 would look up "Str105".
    QString text = c_.frame.languageText(QStringLiteral("Str%1").arg(id).toLatin1().constData());
    const QString path = QDir::toNativeSeparators(QString::fromStdString(result.path.string()));
    // When the text has a %1 placeholder, the native path is put in its place; otherwise the path
    // follows a space. For example, "Cannot read %1" with C:\a.bin gives "Cannot read C:\a.bin".
    text = text.contains(QLatin1String("%1")) ? text.arg(path) : text + QLatin1Char(' ') + path;
    c_.frame.RefreshFormMessagDialog(text);
    return true;
}

// --- Pause group

void MacroPage::choosePause(int option) {
    pause_->choose(option);
}

void MacroPage::chooseInsertPause(int option) {
    insertPause_->choose(option);
}

// --- Popup panels

void MacroPage::showPanelAt(QWidget* panel, QPoint global) {
    if (panel == nullptr) return;
    QPoint at = c_.root.mapFromGlobal(global);
    // Near the bottom edge the panel opens upwards.
    if (at.y() + panel->height() > c_.root.height()) at.ry() -= panel->height();
    panel->move(at);
    panel->show();
    panel->raise();
}

// Only press, release and double-click are handled; a double-click is treated as a press.
bool MacroPage::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    QListWidget* list = nullptr;
    for (QListWidget* l : {names_, events_}) {
        if (l != nullptr && watched == l->viewport()) list = l;
    }
    if (list == nullptr) return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease) return listRelease(list, mouse);
    return listPress(list, mouse);
}

bool MacroPage::listPress(QListWidget* list, QMouseEvent* event) {
    // A press on the library names clears the device list's selection, so only one of the two name
    // lists has a selection.
    if (list == names_ && deviceNames_ != nullptr) {
        deviceNames_->clearSelection();
        deviceNames_->setCurrentItem(nullptr);
    }
    const QModelIndex index = list->indexAt(event->position().toPoint());
    if (!index.isValid()) {
        // Below the last entry: nothing is selected.
        list->clearSelection();
        list->setCurrentItem(nullptr);
        ClearMacro();
        if (events_ != nullptr) events_->setFocus();
        // Returning true keeps QListWidget from handling the press.
        return true;
    }
    // Left presses on an entry go on to QListWidget, which selects the row and emits clicked.
    if (event->button() != Qt::RightButton) return false;
    // The right button selects the entry under the pointer as a left click does.
    list->setCurrentRow(index.row());
    if (list == names_) {
        LB_PCMacroNameClick();
    } else {
        LB_macroClick();
    }
    return true;
}

// Right releases open the popup panel; other buttons go on to the list.
bool MacroPage::listRelease(QListWidget* list, QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return false;
    if (list == names_) {
        showPanelAt(namesPanel_, event->globalPosition().toPoint());
        return true;
    }
    // Only a library macro's events can be edited, and not while inserting.
    if (selectedMacro() < 0 || insertPanelOpen_ || selectedEvent() < 0) return true;
    // The +1 skips the header entry at the front of list_.
    const std::string& line = list_[static_cast<std::size_t>(selectedEvent()) + 1];
    if (QWidget* edit = c_.control(QStringLiteral("Btn_Edit")))
        edit->setEnabled(line.empty() || line[0] != macro::kRepeatEndLine);
    showPanelAt(eventPanel_, event->globalPosition().toPoint());
    return true;
}

// Selecting an event only hides the popup panels; the editor actions read the selection when their
// buttons are clicked.
void MacroPage::LB_macroClick() {
    ClearMacro();
}

// --- Editor

void MacroPage::storeList(const macro::EventList& list, int select) {
    // A change is written to the library first, and list_ and the views follow only when the write
    // succeeded. A list that is too long for the slot shows Str103 and keeps the old list.
    const int slot = selectedMacro();
    if (slot < 0) return;
    const macro::Result r = library().StoreList(slot, list);
    if (r.status == macro::Status::TooLong) {
        c_.frame.ShowMessageId("Str103");
        return;
    }
    if (reportFailure(r) || !r.ok()) return;
    list_ = list;
    // The script view shows only the first length(slot) bytes of the stored body, in hex.
    const std::vector<std::uint8_t> body(
        library().body(slot).begin(),
        library().body(slot).begin() + static_cast<std::ptrdiff_t>(library().length(slot)));
    if (script_ != nullptr) script_->setPlainText(Q(macro::HexOfBytes(body)));
    showEvents();
    selectEvent(select);
}

void MacroPage::showMacroContentError() {
    // Empty caption, in the program's frame like every other message.
    shell::MessageDialog box(&c_.root, QString(), QStringLiteral("Macro Content Error"),
                             shell::DialogLook{&c_.store, c_.frame.languageText("FontName")});
    box.exec();
}

void MacroPage::Btn_DelClick() {
    // The selection is read before ClearMacro, which only hides panels.
    const int selected = selectedEvent();
    ClearMacro();
    if (selected < 0 || selectedMacro() < 0) return;
    const macro::EditResult r = macro::DeleteEvent(list_, selected);
    if (r.status == macro::EditStatus::ContentError) {
        showMacroContentError();
        // Nothing changed, but the macro is written again as after any delete.
        storeList(list_, selected);
        return;
    }
    // Any other status leaves the macro as it was.
    if (r.status != macro::EditStatus::Done) return;
    storeList(r.list, r.selection);
}

void MacroPage::Btn_EditClick() {
    const int selected = selectedEvent();
    ClearMacro();
    if (selected < 0 || selectedMacro() < 0) return;
    // Remembered for the apply*Edit callback that the dialog makes once it has an answer.
    editIndex_ = selected;
    const std::string& line = list_[static_cast<std::size_t>(selected) + 1];
    const char kind = line.empty() ? ' ' : line[0];
    const keys::DialogSkin skin = keys::DialogSkinOf(c_.skin);
    QDialog* dialog = nullptr;
    // The event's first character picks the dialog: pause, key press, key release, movement or
    // repeat start. Any other character, or an empty line, opens nothing.
    switch (kind) {
        case macro::kPauseLine:
            dialog = new keys::TForm5(skin, *this, &c_.root);
            break;
        case macro::kPressLine:
            dialog = new keys::TForm4(skin, *this, keys::KeyStepKind::Press, &c_.root);
            break;
        case macro::kReleaseLine:
            dialog = new keys::TForm4(skin, *this, keys::KeyStepKind::Release, &c_.root);
            break;
        case macro::kMoveLine:
            dialog = new keys::TForm6(skin, *this, &c_.root);
            break;
        case macro::kRepeatStartLine:
            dialog = new keys::TForm7(skin, *this, &c_.root);
            break;
        default:
            // A repeat end has nothing to edit.
            return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// The key name is not used; only the step text goes to the editor.
void MacroPage::applyKeyEdit(const QString& /*keyName*/, const QString& stepText) {
    const macro::EditResult r = macro::ApplyKeyEdit(list_, editIndex_, stepText.toStdString());
    // The edited row stays selected after the store.
    if (r.status == macro::EditStatus::Done) storeList(r.list, editIndex_);
}

void MacroPage::applyDelayEdit(const QString& delay) {
    const macro::EditResult r = macro::ApplyDelayEdit(list_, editIndex_, delay.toStdString());
    if (r.status == macro::EditStatus::Done) storeList(r.list, editIndex_);
}

void MacroPage::applyXYEdit(const QString& x, const QString& y) {
    const macro::EditResult r =
        macro::ApplyXYEdit(list_, editIndex_, x.toStdString(), y.toStdString());
    if (r.status == macro::EditStatus::Done) storeList(r.list, editIndex_);
}

void MacroPage::applyRepeatEdit(const QString& count) {
    const macro::EditResult r = macro::ApplyRepeatEdit(list_, editIndex_, count.toStdString());
    if (r.status == macro::EditStatus::Done) storeList(r.list, editIndex_);
}

// --- Insert panel

void MacroPage::lockPage(bool locked) {
    if (pageOverlay_ != nullptr) {
        pageOverlay_->setVisible(locked);
        // The insert panel stays usable above the page's lock.
        if (locked) {
            pageOverlay_->raise();
            if (insertGroup_ != nullptr) insertGroup_->raise();
        }
    }
    setListsEnabled(!locked);
}

void MacroPage::Btn_InsertClick() {
    ClearMacro();
    if (events_ == nullptr) return;
    // New and Start stay disabled until CloseInsertPanel enables them again.
    for (const char* name : {"Btn_New", "Btn_Start"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(false);
    }
    // The scroll position and the selected event are saved so that Cancel can restore them after
    // reloading.
    insertTopIndex_ = events_->verticalScrollBar()->value();
    insertItemIndex_ = selectedEvent();
    insertPanelOpen_ = true;
    Show(delayGroup_, false);
    Show(insertGroup_, true);
    Show(c_.control(QStringLiteral("Img_InsertBase")), true);
    lockPage(true);
    if (insertChoice_ != nullptr) {
        // The blocker stops setCurrentIndex from emitting; because insertPanelOpen_ is already
        // true, the connected handler would otherwise call CB_InsertChange(0), and it is called
        // explicitly on the next line.
        const QSignalBlocker quiet(insertChoice_);
        insertChoice_->setCurrentIndex(0);
    }
    CB_InsertChange(0);
}

void MacroPage::CB_InsertChange(int index) {
    // The choice box has eight entries, 0 to 7; anything else is ignored.
    if (index < 0 || index > 7) return;
    const orvan::skin::LayoutValues& layout = c_.skin.layout();
    const bool key = shell::IsKeyInsert(index);
    shell::LayOutInsertPanel(c_.root, c_.store, index,
                             c_.frame.languageText(key ? "Str421" : "Str420"), ListLook(layout));
    if (key) {
        const int slot = selectedMacro();
        // With no library row selected, the length is 0.
        macroLen_ = slot >= 0 ? static_cast<int>(library().length(slot)) - 1 : 0;
        // Key insertion always starts with the insert pause group's first option.
        chooseInsertPause(0);
    } else if (insertDelay_ != nullptr) {
        insertDelay_->setReadOnly(false);
        // For the other choices, Edt_InsertDelay becomes editable and is repainted with the
        // current layout's colours.
        shell::PaintMacroField(insertDelay_, ListLook(layout), true);
    }
}

macro::InsertValues MacroPage::insertValues() const {
    macro::InsertValues v;
    // The defaults of InsertValues are the fallbacks for delay and repeat; X and Y fall back to 0.
    v.delay = shell::MacroFieldNumber(insertDelay_, v.delay);
    v.x = shell::MacroFieldNumber(x_, 0);
    v.y = shell::MacroFieldNumber(y_, 0);
    v.repeat = shell::MacroFieldNumber(repeat_, v.repeat);
    return v;
}

void MacroPage::Btn_OKClick() {
    const int slot = selectedMacro();
    const int choice = insertChoice_ != nullptr ? insertChoice_->currentIndex() : 0;
    // Inserts only when a library macro is selected and the choice is in range. The slot's current
    // length lets the editor refuse an insert that would not fit.
    if (slot >= 0 && choice >= 0 && choice <= 7) {
        const macro::EditResult r =
            macro::InsertEvent(list_, selectedEvent(), static_cast<macro::InsertChoice>(choice),
                               insertValues(), library().length(slot));
        if (r.status == macro::EditStatus::TooLong) {
            c_.frame.ShowMessageId("Str103");
        } else if (r.status == macro::EditStatus::Done) {
            CloseInsertPanel();
            // Choices 2 and 3, the ones that get the Str421 caption, keep the selection on the
            // event they were inserted at; the others select what the editor returns.
            storeList(r.list, choice == 2 || choice == 3 ? selectedEvent() : r.selection);
        }
    }
    // The page lock is lifted whatever the insert's result.
    lockPage(false);
}

void MacroPage::Btn_CancelClick() {
    // Lines an insert recording put in are thrown away with the file's library.
    reportFailure(library().Reload());
    CloseInsertPanel();
    lockPage(false);
    // LB_PCMacroNameClick rebuilds the event list from the reloaded library, which resets the
    // scroll position and the selection; these saved values put them back.
    const int top = insertTopIndex_;
    const int item = insertItemIndex_;
    LB_PCMacroNameClick();
    if (events_ != nullptr) events_->verticalScrollBar()->setValue(top);
    selectEvent(item);
}

void MacroPage::CloseInsertPanel() {
    Show(insertGroup_, false);
    Show(c_.control(QStringLiteral("Img_InsertBase")), false);
    insertPanelOpen_ = false;
    // Only the device list is enabled here; the other lists are enabled by lockPage(false).
    if (deviceNames_ != nullptr) deviceNames_->setEnabled(true);
    if (QWidget* start = c_.control(QStringLiteral("Btn_Start"))) start->setEnabled(true);
    enableNew();
    // The pause group returns in place of the insert panel.
    Show(delayGroup_, true);
}

void MacroPage::showGroups() {
    // The boxes take the colours of the layout of the language shown.
    pause_->refresh();
    recording_->showGroups();
    // The pause group and the insert panel are never shown together; insertPanelOpen_ picks one.
    Show(delayGroup_, !insertPanelOpen_);
    Show(insertGroup_, insertPanelOpen_);
    Show(c_.control(QStringLiteral("Img_InsertBase")), insertPanelOpen_);
    if (!insertPanelOpen_) return;
    // A reopened page with the insert panel open locks the page again.
    lockPage(true);
    // After a language switch OK has the caption of the delay choices again.
    const int choice = insertChoice_ != nullptr ? insertChoice_->currentIndex() : 0;
    if (QWidget* ok = c_.control(QStringLiteral("Btn_OK")))
        shell::SetCaption(ok,
                          c_.frame.languageText(choice == 2 || choice == 3 ? "Str421" : "Str420"));
}

// --- Session

void MacroPage::imageDistributed(orvan::ImageEvent event, bool workingReplaced) {
    // A replaced working image makes the shown events stale, so the view is emptied.
    if (workingReplaced) clearEventView();
    // Only an image read from the mouse can change the library, so only that event rebuilds the
    // name list.
    if (event == orvan::ImageEvent::ReadFromMouse) RefreshPCMacroName();
}

}  // namespace orvandesk

namespace orvandesk {

// The returned function reads the layout each time it is called, so delegates draw with the
// colours after a language or layout change. It holds a reference to the skin, which must outlive
// every delegate that uses it.
shell::MacroListLookSource MacroPage::listLook() const {
    const orvan::skin::OrvanSkin& skin = c_.skin;
    return [&skin] { return ListLook(skin.layout()); };
}

// Reports whether the device timer was running before it was stopped, so the recording can tell
// whether to restart detection.
bool MacroPage::stopDetection() {
    QTimer& timer = c_.session.DevTimer();
    const bool running = timer.isActive();
    timer.stop();
    return running;
}

// Detection restarts through the session rather than by restarting the timer directly.
void MacroPage::startDetection() {
    c_.session.startDetection();
}

QString MacroPage::languageText(const char* id) const {
    return c_.frame.languageText(id);
}

void MacroPage::showMessageId(const char* id) {
    c_.frame.ShowMessageId(id);
}

}  // namespace orvandesk
