/*
 * Ties the engineering page's fire-key fields and gun-key script lists to the session. A change to
 * any fire-key field reads all three keys' fields and sends them with SettingFireKey, and a notice
 * from the FireKeys model refills the fields with TLRefreshFireKey. busy_ stops these two paths
 * from feeding each other and keeps list refills from acting like user clicks. Scripts come from
 * the session's fireMacroList: adding builds a function code from the SOS combo boxes, and a click
 * in the hover menu list stores the chosen script's code on the key button that KeyPage reports.
 * Import hands a file's bytes to the session.
 */
#include "orvandesk/window/EngineeringFire.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/keys/FunctionCode.h"
#include "common/platform/file/SafeFile.h"
#include "common/shell/Controls.h"
#include "common/shell/window/MenuTree.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/KeyPage.h"

namespace orvandesk {

namespace {

// Builds the numbered control names; for example n = 2 gives the "2" of "cb_Fire2Count".
QString N(int n) {
    return QString::number(n);
}

// The largest interval the time field keeps; a larger typed value is replaced by this one.
constexpr int kIntervalLimit = 4094;

// Returns the current item of a named combo box, or 0 when the box is missing or has no selection
// (a currentIndex of -1 is raised to 0).
int ItemOf(const PageContext& c, const char* name) {
    auto* box = c.control<QComboBox>(QString::fromLatin1(name));
    return box != nullptr ? std::max(0, box->currentIndex()) : 0;
}

}  // namespace

// Each fire key's three controls get a handler that captures the key number n; a missing control
// is skipped.
EngineeringFire::EngineeringFire(PageContext context, KeyPage& keys, QObject* parent)
    : QObject(parent), c_(context), keys_(keys) {
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        if (auto* box = c_.control<QComboBox>("cb_Fire" + N(n) + "Count"))
            connect(box, &QComboBox::activated, this, [this, n] { cb_FireCountChange(n); });
        if (auto* e = c_.control<QLineEdit>("edt_Fire" + N(n) + "Time"))
            connect(e, &QLineEdit::textChanged, this, [this, n] { edt_FireTimeChange(n); });
        if (auto* b = c_.control<QAbstractButton>("cb_Fire" + N(n) + "Continue"))
            connect(b, &QAbstractButton::clicked, this, [this, n] { cb_FireContinueClick(n); });
    }
    // The advanced page changed them: show them here too.
    // The model outlives the page: a notice after the window is gone changes nothing.
    c_.session.fireKeys().changed.subscribe([self = QPointer<EngineeringFire>(this)] {
        // busy_ skips the notice raised by this page's own SettingFireKey, because the fields
        // already show what was sent.
        if (self && !self->busy_) self->TLRefreshFireKey();
    });

    scripts_ = c_.control<QListWidget>(QStringLiteral("LB_ScriptName"));
    if (scripts_ != nullptr) {
        connect(scripts_, &QListWidget::currentRowChanged, this, [this](int row) {
            // clear, addItem and setCurrentRow inside fillScriptLists also change the current row,
            // and busy_ keeps those changes from rewriting the SOS combos.
            if (!busy_) LB_ScriptNameClick(row);
        });
    }
    if (auto* b = c_.control<QPushButton>(QStringLiteral("btn_AddScript")))
        connect(b, &QPushButton::clicked, this, &EngineeringFire::btn_AddScriptClick);
    if (auto* b = c_.control<QPushButton>(QStringLiteral("btn_DelScript")))
        connect(b, &QPushButton::clicked, this, &EngineeringFire::btn_DelScriptClick);
    menuList_ = c_.control<QListWidget>(QStringLiteral("LB_Script"));
    if (menuList_ != nullptr) {
        connect(menuList_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { LB_ScriptClick(menuList_->row(item)); });
    }
    // "Base Macro" opens the list on hover; the other rows close it.
    menuRow_ = c_.control(QStringLiteral("Key_TLFireMacro"));
    // The filter goes only on direct children of Pnl_Main, so only entering a top-level row
    // reaches eventFilter.
    if (QWidget* panel = c_.control(QStringLiteral("Pnl_Main"))) {
        for (QWidget* row : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            row->installEventFilter(this);
    }
    if (auto* b = c_.control<QPushButton>(QStringLiteral("Btn_ImportGunMacro")))
        connect(b, &QPushButton::clicked, this, &EngineeringFire::Btn_ImportGunMacroClick);
}

// Acts only on Enter and never consumes the event.
bool EngineeringFire::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == menuRow_) {
            showScriptMenu();
        } else if (menuList_ != nullptr) {
            menuList_->hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Fire keys

void EngineeringFire::TLRefreshFireKey() {
    // Counts 1..15 map to items 0..14; a stored 0 shows item 0 and a stored 20 shows item 14.
    busy_ = true;
    const orvan::FireKeys& model = c_.session.fireKeys();
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        const orvan::FireKey& k = model.key(n);
        if (auto* box = c_.control<QComboBox>("cb_Fire" + N(n) + "Count")) {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(std::clamp(k.count, 1, 15) - 1);
        }
        if (auto* e = c_.control<QLineEdit>("edt_Fire" + N(n) + "Time")) {
            const QSignalBlocker quiet(e);
            e->setText(N(k.intervalMs));
        }
        if (auto* b = c_.control<QAbstractButton>("cb_Fire" + N(n) + "Continue")) {
            const QSignalBlocker quiet(b);
            b->setChecked(k.hold);
        }
    }
    busy_ = false;
}

void EngineeringFire::TLSettingFireKey() {
    // Nothing is sent while the fields are being filled or a send is in progress.
    if (busy_) return;
    std::array<orvan::FireKey, orvan::kFireKeyCount> keys{};
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        // Starts from the model's key, so a field whose control is missing keeps the model's
        // value.
        orvan::FireKey k = c_.session.fireKeys().key(n);
        if (auto* box = c_.control<QComboBox>("cb_Fire" + N(n) + "Count"))
            k.count = std::max(0, box->currentIndex()) + 1;
        if (auto* e = c_.control<QLineEdit>("edt_Fire" + N(n) + "Time"))
            k.intervalMs = std::max(1, e->text().toInt());
        if (auto* b = c_.control<QAbstractButton>("cb_Fire" + N(n) + "Continue"))
            k.hold = b->isChecked();
        keys[static_cast<std::size_t>(n - 1)] = k;
    }
    // The model tells the advanced page's fields; these already show it.
    busy_ = true;
    c_.session.SettingFireKey(keys);
    busy_ = false;
}

// n goes unused because all three keys are sent together.
void EngineeringFire::cb_FireCountChange(int /*n*/) {
    c_.frame.HideAllMenu();
    TLSettingFireKey();
}

void EngineeringFire::edt_FireTimeChange(int n) {
    if (busy_) return;
    auto* e = c_.control<QLineEdit>("edt_Fire" + N(n) + "Time");
    // An empty field is being typed into.
    if (e == nullptr || e->text().isEmpty()) return;
    // Typing "5000" turns the text into "4094" with signals blocked, so this handler does not run
    // again, and that value is sent.
    if (e->text().toInt() > kIntervalLimit) {
        const QSignalBlocker quiet(e);
        e->setText(N(kIntervalLimit));
    }
    TLSettingFireKey();
}

void EngineeringFire::cb_FireContinueClick(int /*n*/) {
    TLSettingFireKey();
}

// --- Gun-key scripts

void EngineeringFire::fillScriptLists(int selectRow) {
    // Guards the currentRowChanged handler while the lists are rebuilt.
    busy_ = true;
    const std::vector<std::string> names = c_.session.fireMacroList().names();
    // Both lists get the same names in the same order, so row i of either list is script i.
    for (QListWidget* list : {scripts_, menuList_}) {
        if (list == nullptr) continue;
        list->clear();
        for (const std::string& name : names) list->addItem(QString::fromStdString(name));
    }
    if (scripts_ != nullptr) {
        // A negative or out-of-range row leaves no selection; the list scrolls to the bottom
        // either way.
        if (selectRow >= 0 && selectRow < scripts_->count()) scripts_->setCurrentRow(selectRow);
        scripts_->scrollToBottom();
    }
    busy_ = false;
}

void EngineeringFire::RefreshScriptList() {
    fillScriptLists(-1);
}

void EngineeringFire::showFileError(const std::string& error) {
    // An empty string means the call succeeded.
    if (!error.empty()) c_.frame.RefreshFormMessagDialog(QString::fromStdString(error));
}

void EngineeringFire::btn_AddScriptClick() {
    orvan::FireMacroList& list = c_.session.fireMacroList();
    // Returns without a message once the list holds kSize scripts.
    if (list.listed() >= orvan::FireMacroList::kSize) return;
    int byte1 = 0;
    int byte2 = 0;
    if (ItemOf(c_, "cb_SOSType") == 0) {
        // For example, cb_SOSLB item 1, start index 3 and number item 4 give byte1 0x13 and byte2
        // 5.
        byte1 = (ItemOf(c_, "cb_SOSLB") == 1 ? 0x10 : 0) + ItemOf(c_, "cb_SOSStartIndex");
        byte2 = ItemOf(c_, "cb_SOSNumber") + 1;
    } else {
        const int colour = ItemOf(c_, "cb_SOSColor");
        // Colour item 10 is stored as 15, so it gives 0x8F; items 0..9 are added as they are.
        byte1 = 0x80 + (colour == 10 ? 15 : colour);
    }
    const auto code =
        keys::FunctionCode{0x0B, static_cast<uint8_t>(byte1), static_cast<uint8_t>(byte2), 0x00};
    bool added = false;
    showFileError(list.Add(code, &added));
    // On failure the message has already been shown and the lists stay as they were.
    if (!added) return;
    c_.session.refreshKeyContext();
    // Selects the new script, which is the last row.
    fillScriptLists(list.listed() - 1);
}

// The reverse of btn_AddScriptClick: bit 0x80 of the code's second byte picks the colour type, and
// 0x13, 5 gives cb_SOSLB item 1, start index 3 and number item 4.
void EngineeringFire::LB_ScriptNameClick(int row) {
    const orvan::FireMacroList& list = c_.session.fireMacroList();
    if (row < 0 || row >= list.listed()) return;
    const keys::FunctionCode& code = list.codes()[static_cast<std::size_t>(row)];
    const bool colourType = (code.bytes[1] & 0x80) != 0;
    auto set = [this](const char* name, int item) {
        if (auto* box = c_.control<QComboBox>(QString::fromLatin1(name))) {
            const QSignalBlocker quiet(box);
            // Clamping turns an out-of-range item, such as a third byte of 0, into the nearest
            // valid item.
            box->setCurrentIndex(std::clamp(item, 0, box->count() - 1));
        }
    };
    set("cb_SOSType", colourType ? 1 : 0);
    if (colourType) {
        const int low = code.bytes[1] & 0x0F;
        set("cb_SOSColor", low == 15 ? 10 : low);
    } else {
        set("cb_SOSLB", (code.bytes[1] & 0x10) != 0 ? 1 : 0);
        set("cb_SOSStartIndex", code.bytes[1] & 0x0F);
        set("cb_SOSNumber", code.bytes[2] - 1);
    }
}

void EngineeringFire::btn_DelScriptClick() {
    if (scripts_ == nullptr) return;
    const int row = scripts_->currentRow();
    if (row < 0) return;
    orvan::FireMacroList& list = c_.session.fireMacroList();
    // Remove takes a 1-based number. The session is refreshed even when an error is shown.
    showFileError(list.Remove(row + 1));
    c_.session.refreshKeyContext();
    // Selects the row above the deleted one (row 0 stays 0); selects nothing when the list is now
    // empty.
    fillScriptLists(list.listed() > 0 ? std::max(0, row - 1) : -1);
}

void EngineeringFire::showScriptMenu() {
    if (menuList_ == nullptr || menuRow_ == nullptr) return;
    // Refilled on each open so the menu reflects adds and deletes; the selection of scripts_ is
    // kept.
    fillScriptLists(scripts_ != nullptr ? scripts_->currentRow() : -1);
    if (menuList_->count() == 0) return;
    // The list is moved under the page root and placed 2 px right of the menu row, so it floats
    // beside that row. It is at most 10 rows tall; for example, 3 scripts give 3 × kMenuRowHeight
    // + 4.
    const QPoint at = menuRow_->mapTo(&c_.root, QPoint(menuRow_->width() + 2, 0));
    menuList_->setParent(&c_.root);
    menuList_->setGeometry(at.x(), at.y(), 150,
                           std::min(10, menuList_->count()) * shell::kMenuRowHeight + 4);
    menuList_->show();
    menuList_->raise();
}

void EngineeringFire::LB_ScriptClick(int row) {
    c_.frame.HideAllMenu();
    const orvan::FireMacroList& list = c_.session.fireMacroList();
    const int number = keys_.menuKeyNumber();
    // The key number carries the key set in its hundreds and the button in its units; only sets
    // 1..3 and buttons 1..12 are accepted.
    if (row < 0 || row >= list.listed() || number < 101 || number > 312 || number % 100 < 1 ||
        number % 100 > 12)
        return;
    // For example, 205 gives keySet 1 and button 5.
    const int keySet = number / 100 - 1;
    const int button = number % 100;
    orvan::OrvanSession& s = c_.session;
    s.refreshKeyContext();
    // codeText is 1-based like Remove, hence row + 1.
    s.assignment().StoreCode(keySet, button, list.codeText(row + 1));
    s.assignment().RefreshButtonNames();
    shell::SetCaption(c_.control(QStringLiteral("btn_Key%1").arg(number)),
                      QString::fromStdString(list.names()[static_cast<std::size_t>(row)]));
    keys_.RefreshProfileKeys(c_.shownKeySet());
    // Profiles are written only when the session is not loading.
    if (!s.loading()) s.WriteProfiles();
}

// --- Import

void EngineeringFire::Btn_ImportGunMacroClick() {
    c_.frame.HideAllMenu();
    // The chooseOpenFile hook replaces the dialog; an empty path means Cancel.
    const QString path = chooseOpenFile
                             ? chooseOpenFile()
                             : QFileDialog::getOpenFileName(&c_.root, QString(), QString(),
                                                            QStringLiteral("LoadFile(*.bin)"));
    if (!path.isEmpty()) importFireMacrosFrom(path);
}

void EngineeringFire::importFireMacrosFrom(const QString& path) {
    // Ten names, then ten step lists; a FIFO or device is refused, not waited on.
    const platform::FileRead read = platform::ReadRegularFile(path.toStdString(), 480);
    // A read error is shown and nothing is imported.
    if (!read.error.empty()) {
        c_.frame.RefreshFormMessagDialog(QString::fromStdString(read.error));
        return;
    }
    c_.session.ImportFireMacros(read.bytes);
}

}  // namespace orvandesk
