/*
 * Runs the macro page: library_ holds the whole macro store as one byte image, loaded from the
 * session's name table and blocks and copied back by saveToStore after every successful change.
 * The names list opens a macro into list_, which fills the event list, the memo and the hex
 * script, and sets the pause group from the macro's header. Rename, clear, import, export, delete
 * and insert all act on the selected name row, and the insert panel locks the rest of the page
 * until OK or Cancel closes it. A MacroRecording drives Btn_Record through this page and its two
 * pause groups, and the session tells the page when its macros are replaced.
 */
#include "pellisdesk/window/MacroPage.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "common/keys/dialogs/DialogSkin.h"
#include "common/keys/dialogs/MacroNameDialog.h"
#include "common/keys/dialogs/ValueCorrections.h"
#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/macro/InsertPanel.h"
#include "common/shell/macro/PauseGroup.h"
#include "pellisdesk/image/KeyTexts.h"
#include "pellisdesk/skin/PellisSkin.h"

namespace pellisdesk {
namespace {

// pellisdesk's own texts of the macro page.
constexpr const char* kClearQuestionId = "Str850";  // "OK for clear macro?"
// Text ids shown with ShowMessageId or AskYesNoId when a rename, insert, store, delete, export or
// recording is refused.
constexpr const char* kNameExistsId = "Str851";
constexpr const char* kInsertTooLongId = "Str852";
constexpr const char* kMacroTooLongId = "Str853";
constexpr const char* kContentErrorId = "Str854";
constexpr const char* kReplaceExportId = "Str855";
constexpr const char* kLocalOnlyId = "Str856";
// The window's file messages, followed by the path.
constexpr const char* kWriteFailedId = "Str802";
// Read and write failures are shown as the language text, a space and the file's native path, by
// reportFailure.
constexpr const char* kReadFailedId = "Str803";

// The page buttons that act on the macros; Btn_Record is the recording's.
constexpr const char* kPageButtons[] = {"Btn_Rename",    "Btn_Clear",     "Btn_ExportOne",
                                        "Btn_ExportAll", "Btn_ImportOne", "Btn_ImportAll",
                                        "Btn_Delete",    "Btn_Insert"};

// The lists in the page's dark look with the program's accent for the
// selected row; the layout table gives only the row height.
constexpr shell::ColourRef kListText = 225 + 225 * 256 + 225 * 65536;
// Colours are packed with red in the lowest byte, then green, then blue.
constexpr shell::ColourRef kListBack = 0x20 + 0x22 * 256 + 0x26 * 65536;
constexpr shell::ColourRef kListSelected = 0x0E + 0x5A * 256 + 0x64 * 65536;
constexpr shell::ColourRef kFieldBorder = 0x44 + 0x48 * 256 + 0x50 * 65536;

// Missing controls are skipped, so a skin without a group still works.
void Show(QWidget* w, bool shown) {
    if (w != nullptr) w->setVisible(shown);
}

}  // namespace

MacroPage::MacroPage(PageContext context, QObject* parent)
    : QObject(parent),
      c_(context),
      names_(context.control<QListWidget>(QStringLiteral("LB_MacroName"))),
      events_(context.control<QListWidget>(QStringLiteral("LB_macro"))),
      memo_(context.control<QPlainTextEdit>(QStringLiteral("mmo_macro"))),
      script_(context.control<QPlainTextEdit>(QStringLiteral("mmo_wrscript"))),
      delayGroup_(context.control(QStringLiteral("Gb_Delay"))),
      insertGroup_(context.control(QStringLiteral("Gb_Insert"))),
      insertChoice_(context.control<QComboBox>(QStringLiteral("CB_Insert"))),
      delay_(shell::MacroNumberField(context.control<QLineEdit>(QStringLiteral("Edt_Delay")),
                                     "[0-9]*", QStringLiteral("50"))),
      insertDelay_(
          shell::MacroNumberField(context.control<QLineEdit>(QStringLiteral("Edt_InsertDelay")),
                                  "[0-9]*", QStringLiteral("50"))) {
    // Icons of the kinds pellisdesk has: pause, press, release; rows of a
    // skin without them show their text alone.
    for (std::size_t k = 0; k < icons_.size(); ++k) {
        // Icon k is the store image "MacroEvent<k>", taken only if the store has it; a missing
        // icon leaves that slot empty.
        const QString icon = QStringLiteral("MacroEvent%1").arg(k);
        if (c_.store.contains(icon)) icons_[k] = c_.store.image(icon);
    }
    // Must run before the recording is made: connectControls creates pause_ and insertPause_,
    // which the MacroRecording constructor dereferences.
    connectControls();
    shell::RecordingOptions options;
    // The recording has no byte budget of its own; only kKeyEventLimit bounds the key events it
    // takes.
    options.budget = shell::MacroRecording::kNoBudget;
    options.keyEventLimit = kKeyEventLimit;
    options.recordButton = "Btn_Record";
    options.localOnlyTextId = kLocalOnlyId;
    recording_ = new shell::MacroRecording(c_.root, *this, *pause_, *insertPause_, options, this);
    // Registers for macrosReplaced; the destructor removes the registration so the session never
    // calls a deleted page.
    c_.session.addObserver(this);
    loadFromStore();
    RefreshMacroName();
}

MacroPage::~MacroPage() {
    c_.session.removeObserver(this);
}

shell::MacroListLook MacroPage::listLook() const {
    shell::MacroListLook look;
    look.text = kListText;
    look.back = kListBack;
    look.selectedBack = kListSelected;
    look.border = kFieldBorder;
    look.fieldText = kListText;
    look.rowHeight = c_.skin.layout().macroNameHeight;
    return look;
}

void MacroPage::connectControls() {
    // The delegates call this source for every paint, so they follow the current layout's row
    // height rather than a copy taken now.
    const shell::MacroListLookSource look = [this] { return listLook(); };
    for (QListWidget* list : {names_, events_}) {
        if (list != nullptr) list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    if (names_ != nullptr) {
        names_->setItemDelegate(new shell::MacroNameDelegate(look, names_));
        connect(names_, &QListWidget::clicked, this, &MacroPage::LB_MacroNameClick);
    }
    if (events_ != nullptr) {
        events_->setItemDelegate(new shell::MacroEventDelegate(
            look, [this](int row) { return entryText(row); },
            [this](int row) { return shell::MacroEntryIcon(list_, row, icons_); }, events_));
    }

    auto onClick = [this](const char* name, void (MacroPage::*handler)()) {
        if (auto* label = c_.control<shell::SkinLabel>(QString::fromLatin1(name)))
            connect(label, &shell::SkinLabel::clicked, this, handler);
    };
    onClick("Btn_Rename", &MacroPage::Btn_RenameClick);
    onClick("Btn_Clear", &MacroPage::Btn_ClearClick);
    onClick("Btn_ExportOne", &MacroPage::Btn_ExportOneClick);
    onClick("Btn_ExportAll", &MacroPage::Btn_ExportAllClick);
    onClick("Btn_ImportOne", &MacroPage::Btn_ImportOneClick);
    onClick("Btn_ImportAll", &MacroPage::Btn_ImportAllClick);
    onClick("Btn_Delete", &MacroPage::Btn_DeleteClick);
    onClick("Btn_Insert", &MacroPage::Btn_InsertClick);
    onClick("Btn_OK", &MacroPage::Btn_OKClick);
    onClick("Btn_Cancel", &MacroPage::Btn_CancelClick);

    pause_ = new shell::PauseGroup(c_.root, c_.store, QString(), delay_, look, this);
    insertPause_ = new shell::PauseGroup(c_.root, c_.store, QStringLiteral("Insert"), insertDelay_,
                                         look, this);
    // Both delay fields are corrected on every change; the main pause group starts on the recorded
    // delay.
    pause_->choose(shell::PauseGroup::RecordDelay);
    shell::CorrectOnChange(delay_, &keys::CorrectDelay);
    shell::CorrectOnChange(insertDelay_, &keys::CorrectDelay);
    if (insertChoice_ != nullptr) {
        connect(insertChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
            // Changes of the insert choice count only while the panel is open, and a cleared combo
            // (index -1) is ignored.
            if (insertPanelOpen_ && index >= 0) CB_InsertChange(index);
        });
    }
}

// --- The store

void MacroPage::loadFromStore() {
    const pellis::MacroStore& store = c_.session.macros();
    // The store image is the name table followed by every block in order; saveToStore splits it
    // back in the same order.
    std::vector<std::uint8_t> bytes(store.nameTable.begin(), store.nameTable.end());
    for (const pellis::MacroBlock& block : store.blocks)
        bytes.insert(bytes.end(), block.begin(), block.end());
    library_.setAllBytes(bytes);
}

void MacroPage::saveToStore() {
    // Assumes library_ holds at least the name table plus all blocks, since the bytes are copied
    // out with no size check.
    const std::vector<std::uint8_t> bytes = library_.allBytes();
    pellis::MacroStore& store = c_.session.macros();
    auto at = bytes.begin();
    std::copy_n(at, store.nameTable.size(), store.nameTable.begin());
    at += static_cast<std::ptrdiff_t>(store.nameTable.size());
    for (pellis::MacroBlock& block : store.blocks) {
        std::copy_n(at, block.size(), block.begin());
        at += static_cast<std::ptrdiff_t>(block.size());
    }
}

void MacroPage::macrosReplaced() {
    // While recording, a replaced store is ignored so the recording keeps its list; otherwise the
    // page reloads, drops the shown macro and any open insert panel, and unlocks.
    if (recording_->recording()) return;
    loadFromStore();
    clearEventView();
    if (insertPanelOpen_) {
        CloseInsertPanel();
        lockPage(false);
    }
    RefreshMacroName();
}

// --- Names

int MacroPage::selectedMacro() const {
    return shell::SelectedMacroRow(names_);
}

int MacroPage::selectedEvent() const {
    return shell::SelectedMacroRow(events_);
}

void MacroPage::RefreshMacroName() {
    if (names_ == nullptr) return;
    // The selected row is remembered across the rebuild, so refreshing names keeps the same slot
    // selected.
    const int selected = selectedMacro();
    names_->clear();
    for (const std::u16string& name : library_.names())
        names_->addItem(QString::fromStdU16String(name));
    shell::SelectMacroRow(names_, selected);
}

void MacroPage::LB_MacroNameClick() {
    openMacro(selectedMacro());
}

void MacroPage::openMacro(int slot) {
    // The view is cleared first, so an unselected slot or a macro that opens empty leaves nothing
    // shown.
    clearEventView();
    if (slot < 0) return;
    macro::OpenedMacro opened = library_.OpenMacro(slot);
    if (opened.list.empty()) return;
    list_ = std::move(opened.list);
    if (script_ != nullptr) script_->setPlainText(QString::fromStdString(opened.hex));
    showEvents();
    // The first entry of the list is the header that holds the pause mode and, for the default
    // mode, its delay.
    showPauseMode(macro::ParseHeader(list_.front()));
}

void MacroPage::showPauseMode(const macro::PauseHeader& header) {
    switch (header.mode) {
        case macro::PauseMode::Default:
            pause_->choose(shell::PauseGroup::DefaultDelay);
            if (delay_ != nullptr) delay_->setText(QString::number(header.delay));
            break;
        case macro::PauseMode::Record:
            pause_->choose(shell::PauseGroup::RecordDelay);
            break;
        case macro::PauseMode::None:
            pause_->choose(shell::PauseGroup::NoDelay);
            break;
    }
}

void MacroPage::clearEventView() {
    list_.clear();
    if (events_ != nullptr) events_->clear();
    if (memo_ != nullptr) memo_->clear();
    if (script_ != nullptr) script_->clear();
}

void MacroPage::showEvents() {
    shell::ShowMacroEvents(list_, events_, memo_);
}

QString MacroPage::entryText(int row) const {
    return shell::MacroEntryText(list_, row);
}

void MacroPage::selectEvent(int row) {
    shell::SelectMacroRow(events_, row);
}

void MacroPage::Btn_RenameClick() {
    if (selectedMacro() < 0) return;
    // The dialog calls back into this page through setDialogOverlay and ApplyMacroName, and
    // deletes itself when closed.
    auto* dialog = new keys::TForm3(keys::DialogSkinOf(c_.skin), *this, &c_.root,
                                    keys::TForm3::kPellisNameLength);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MacroPage::setDialogOverlay(keys::DialogKind /*kind*/, bool shown) {
    lockPage(shown);
    // Recording stays off while a dialog covers the page.
    if (QWidget* record = c_.control(QStringLiteral("Btn_Record"))) record->setEnabled(!shown);
}

void MacroPage::ApplyMacroName(const QString& name) {
    const int selected = selectedMacro();
    if (name.isEmpty() || selected < 0) return;
    // Exactly as typed, case and all; an unchanged name is refused too.
    const macro::Result r = library_.RenameMacro(selected, name.toStdU16String());
    // A refused name keeps the old name both in the library and in the list.
    if (r.status == macro::Status::NameExists) return c_.frame.ShowMessageId(kNameExistsId);
    if (!r.ok()) return;
    saveToStore();
    // Only the renamed row is rewritten, so the selection stays on it.
    names_->item(selected)->setText(QString::fromStdU16String(library_.name(selected)));
    showNamesInKeyMenu();
}

void MacroPage::Btn_ClearClick() {
    const int selected = selectedMacro();
    // Nothing is cleared without a yes to the question; the empty macro is then written to the
    // store.
    if (selected < 0 || !c_.frame.AskYesNoId(kClearQuestionId)) return;
    if (!library_.ClearMacro(selected).ok()) return;
    saveToStore();
    clearEventView();
}

void MacroPage::showNamesInKeyMenu() {
    // The key menu's macro list shows the names until the next read; a
    // renamed or imported macro is shown there at once.
    auto* menu = c_.control<QListWidget>(QStringLiteral("LB_KeyMacro"));
    if (menu == nullptr) return;
    const std::vector<std::u16string> names = library_.names();
    // Stops at whichever is shorter, the menu's rows or the library's names, so extra rows keep
    // their old text.
    for (int i = 0; i < menu->count() && i < static_cast<int>(names.size()); ++i)
        menu->item(i)->setText(QString::fromStdU16String(
            pellis::MacroShownName(names[static_cast<std::size_t>(i)], i)));
}

// --- Files

QString MacroPage::openFile() {
    // A set chooseOpenFile replaces the file dialog.
    if (chooseOpenFile) return chooseOpenFile();
    return QFileDialog::getOpenFileName(&c_.root, QString(), QString(),
                                        QStringLiteral("LoadFile(*.bin)"));
}

QString MacroPage::saveFile() {
    // The dialog would ask about the name as typed, but ".bin" is added to
    // it: the question is asked here about the file that is written.
    const QString typed =
        chooseSaveFile ? chooseSaveFile()
                       : QFileDialog::getSaveFileName(&c_.root, QString(), QString(),
                                                      QStringLiteral("SaveFile(*.bin)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (typed.isEmpty()) return {};
    // Only the existence check uses the file name with its extension added; the typed name is what
    // is returned, and the export call is given that.
    const std::filesystem::path target = macro::ExportFileName(typed.toStdString());
    std::error_code error;
    // An empty result means either a cancelled dialog or a refused replace, and callers then do
    // nothing.
    if (std::filesystem::exists(target, error) && !c_.frame.AskYesNoId(kReplaceExportId)) return {};
    return typed;
}

bool MacroPage::reportFailure(const macro::Result& result) {
    const char* id = nullptr;
    if (result.status == macro::Status::ReadFailed) id = kReadFailedId;
    if (result.status == macro::Status::WriteFailed) id = kWriteFailedId;
    // Returns true only for read and write failures; any other failing status returns false, so
    // callers test ok() as well.
    if (id == nullptr) return false;
    const QString path = QDir::toNativeSeparators(QString::fromStdString(result.path.string()));
    c_.frame.RefreshFormMessagDialog(c_.frame.languageText(id) + QLatin1Char(' ') + path);
    return true;
}

void MacroPage::Btn_ExportOneClick() {
    const int selected = selectedMacro();
    if (selected < 0) return;
    const QString path = saveFile();
    if (path.isEmpty()) return;
    reportFailure(library_.ExportOne(selected, path.toStdString()));
}

void MacroPage::Btn_ExportAllClick() {
    const QString path = saveFile();
    if (path.isEmpty()) return;
    reportFailure(library_.ExportAll(path.toStdString()));
}

void MacroPage::Btn_ImportOneClick() {
    const int selected = selectedMacro();
    if (selected < 0) return;
    const QString path = openFile();
    if (path.isEmpty()) return;
    const macro::Result r = library_.ImportOne(path.toStdString(), selected);
    // After an import the store, names, key menu and shown macro are all refreshed, in that order,
    // so the editor shows the imported events.
    if (reportFailure(r) || !r.ok()) return;
    saveToStore();
    RefreshMacroName();
    showNamesInKeyMenu();
    openMacro(selected);
}

void MacroPage::Btn_ImportAllClick() {
    const QString path = openFile();
    if (path.isEmpty()) return;
    const macro::Result r = library_.ImportAll(path.toStdString());
    if (reportFailure(r) || !r.ok()) return;
    saveToStore();
    RefreshMacroName();
    showNamesInKeyMenu();
    // Import all can replace every slot, so the selected slot is reopened from the new data.
    openMacro(selectedMacro());
}

// --- Editor

void MacroPage::storeList(const macro::EventList& list, int select) {
    const int slot = selectedMacro();
    if (slot < 0) return;
    const macro::Result r = library_.StoreList(slot, list);
    // A list too long to store is dropped and the stored macro reopened, so the view never shows
    // events that were not kept.
    if (r.status == macro::Status::TooLong) {
        // The mouse keeps 1024 bytes per macro: the stored one stays.
        c_.frame.ShowMessageId(kMacroTooLongId);
        openMacro(slot);
        return;
    }
    if (!r.ok()) return;
    saveToStore();
    list_ = list;
    // The script shows only the macro's used bytes, its first length(slot) bytes, as hex.
    const auto body = library_.body(slot).first(library_.length(slot));
    if (script_ != nullptr) script_->setPlainText(QString::fromStdString(macro::HexOfBytes(body)));
    showEvents();
    selectEvent(select);
}

void MacroPage::Btn_DeleteClick() {
    const int selected = selectedEvent();
    if (selected < 0 || selectedMacro() < 0) return;
    const macro::EditResult r = macro::DeleteEvent(list_, selected);
    if (r.status == macro::EditStatus::ContentError) {
        c_.frame.ShowMessageId(kContentErrorId);
        return;
    }
    // Any status other than a content error or Done changes nothing.
    if (r.status == macro::EditStatus::Done) storeList(r.list, r.selection);
}

// Btn_Record, Btn_OK and Btn_Cancel are outside this lock; callers set Btn_Record themselves.
void MacroPage::lockPage(bool locked) {
    for (QListWidget* list : {names_, events_}) {
        if (list != nullptr) list->setEnabled(!locked);
    }
    for (const char* name : kPageButtons) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(!locked);
    }
}

void MacroPage::Btn_InsertClick() {
    if (selectedMacro() < 0 || events_ == nullptr || insertGroup_ == nullptr) return;
    if (QWidget* record = c_.control(QStringLiteral("Btn_Record"))) record->setEnabled(false);
    // The scroll position and selected event are saved so Cancel can show the macro again at the
    // same place.
    insertTopIndex_ = events_->verticalScrollBar()->value();
    insertItemIndex_ = selectedEvent();
    // Set before the combo is reset, and the reset is silenced, so CB_InsertChange(0) runs exactly
    // once, called directly below.
    insertPanelOpen_ = true;
    Show(delayGroup_, false);
    Show(insertGroup_, true);
    insertGroup_->raise();
    lockPage(true);
    if (insertChoice_ != nullptr) {
        const QSignalBlocker quiet(insertChoice_);
        insertChoice_->setCurrentIndex(0);
    }
    CB_InsertChange(0);
}

void MacroPage::CB_InsertChange(int index) {
    // Pauses and keys, in front and behind: the four choices pellisdesk has.
    if (index < 0 || index > 3) return;
    const shell::MacroListLook look = listLook();
    shell::LayOutInsertPanel(c_.root, c_.store, index, c_.frame.languageText("Str420"), look);
    if (shell::IsKeyInsert(index)) {
        const int slot = selectedMacro();
        // For a key insert, macroLen_ is the slot's length minus one, never below zero: a length
        // of 10 gives 9, a length of 0 gives 0.
        macroLen_ = slot >= 0 ? std::max(static_cast<int>(library_.length(slot)) - 1, 0) : 0;
        insertPause_->choose(shell::PauseGroup::RecordDelay);
    } else if (insertDelay_ != nullptr) {
        // For a pause insert the delay field is made writable and painted as editable.
        insertDelay_->setReadOnly(false);
        shell::PaintMacroField(insertDelay_, look, true);
    }
}

macro::InsertValues MacroPage::insertValues() const {
    macro::InsertValues v;
    // A field that gives no number keeps the default delay of InsertValues.
    v.delay = shell::MacroFieldNumber(insertDelay_, v.delay);
    return v;
}

void MacroPage::Btn_OKClick() {
    const int slot = selectedMacro();
    const int choice = insertChoice_ != nullptr ? insertChoice_->currentIndex() : 0;
    if (slot >= 0 && choice >= 0 && choice <= 3) {
        const int selected = selectedEvent();
        const macro::EditResult r =
            macro::InsertEvent(list_, selected, static_cast<macro::InsertChoice>(choice),
                               insertValues(), library_.length(slot), macro::kPellisMacros);
        if (r.status == macro::EditStatus::TooLong) {
            c_.frame.ShowMessageId(kInsertTooLongId);
        } else if (r.status == macro::EditStatus::Done) {
            CloseInsertPanel();
            // A key insert keeps the selected event row; a pause insert selects the row the edit
            // gives back.
            storeList(r.list, shell::IsKeyInsert(choice) ? selected : r.selection);
        }
    }
    // After Done the panel is closed and the page unlocks; after a too-long insert or no change it
    // stays open and locked.
    lockPage(insertPanelOpen_);
}

void MacroPage::Btn_CancelClick() {
    // Lines an insert recording put in go with the stored macro shown again.
    CloseInsertPanel();
    lockPage(false);
    // Copied before reopening, then applied after it, since openMacro rebuilds the event list and
    // loses scroll and selection.
    const int top = insertTopIndex_;
    const int item = insertItemIndex_;
    openMacro(selectedMacro());
    if (events_ != nullptr) events_->verticalScrollBar()->setValue(top);
    selectEvent(item);
}

void MacroPage::CloseInsertPanel() {
    Show(insertGroup_, false);
    insertPanelOpen_ = false;
    if (QWidget* record = c_.control(QStringLiteral("Btn_Record"))) record->setEnabled(true);
    Show(delayGroup_, true);
}

void MacroPage::showGroups() {
    pause_->refresh();
    recording_->showGroups();
    // Visibility follows insertPanelOpen_, and an open panel relocks the page after the recording
    // has shown its groups.
    Show(delayGroup_, !insertPanelOpen_);
    Show(insertGroup_, insertPanelOpen_);
    if (insertPanelOpen_) lockPage(true);
}

// --- The window around the page

bool MacroPage::stopDetection() {
    QTimer& timer = c_.session.DevTimer();
    // Returns whether the timer was running, so the caller knows whether to restart detection
    // afterwards.
    const bool running = timer.isActive();
    timer.stop();
    return running;
}

void MacroPage::startDetection() {
    c_.session.startDetection();
}

QString MacroPage::languageText(const char* id) const {
    return c_.frame.languageText(id);
}

void MacroPage::showMessageId(const char* id) {
    c_.frame.ShowMessageId(id);
}

}  // namespace pellisdesk
