/*
 * Runs the key page. Clicking a key label opens a menu panel beside it; the chosen row becomes a
 * function code, stored in the session's key texts for the shown key set; and the labels are
 * re-captioned from those codes. It also keeps the fire-mode selection (one to three of four
 * modes) and the four fire keys' count and interval fields. It writes these into the session data
 * and rewrites stored codes that depend on them. menuKey_ carries the clicked key from Key_Click
 * to whichever handler the menu triggers. Every handler except Key_AssemblyClick resets it to 0,
 * so a second row click without a new key click does nothing.
 */
#include "pellisdesk/window/KeyPage.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "common/keys/FunctionCode.h"
#include "common/keys/FunctionNames.h"
#include "common/keys/FunctionTextIds.h"
#include "common/keys/MenuItems.h"
#include "common/keys/PellisRows.h"
#include "common/keys/dialogs/CombinationKeyDialog.h"
#include "common/keys/dialogs/DialogSkin.h"
#include "common/shell/Controls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/TextPass.h"
#include "common/shell/window/MenuCascade.h"
#include "common/shell/window/MenuPlacement.h"
#include "pellisdesk/image/KeyTexts.h"
#include "pellisdesk/image/ParameterData.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/skin/PellisSkin.h"
#include "pellisdesk/window/KeyMenu.h"

namespace pellisdesk {

namespace {

QString N(int n) {
    return QString::number(n);
}

// Light grey text shared by the menu rows and the macro list.
const QColor kMenuText(225, 225, 225);
constexpr shell::ColourRef kMenuTextRef = 225 + 256 * 225 + 65536 * 225;

// The first code byte that marks a fire-mode function.
constexpr int kFireModeType = 0x0F;
// The ranges that fire fields are clamped to: count 2..15 and interval 1..4094 ms.
constexpr int kMinCount = 2;
constexpr int kMaxCount = 15;
constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 4094;

// Returns false for text that does not parse as a function code.
bool IsFireMode(const std::string& codeText) {
    const auto code = keys::ParseFunctionCode(codeText);
    return code && code->bytes[0] == kFireModeType;
}

// Missing panels are skipped. The rule is scoped to the panel by object name: a dark background
// with a 1-px accent border.
void StylePanel(QWidget* panel) {
    if (panel == nullptr) return;
    panel->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: rgb(31,31,31); border: 1px solid %2; }")
            .arg(panel->objectName(), QLatin1String(pellis::skin::kAccent)));
}

// The 32 macro names as rows of the menu, at most kMacroRowsShown of them at
// once: the cascade sizes the list by its rows, and all 32 would reach past
// the window.
constexpr int kMacroRowsShown = 12;

void StyleMacroList(QListWidget* list) {
    // 2 px for the 1-px border at the top and bottom, plus 12 rows; a longer list scrolls.
    list->setMaximumHeight(2 + shell::kMenuRowHeight * kMacroRowsShown);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // darker(160) divides the accent's brightness by 1.6; the result is used for the hovered and
    // selected rows.
    const QString hover = QColor(QLatin1String(pellis::skin::kAccent)).darker(160).name();
    list->setStyleSheet(
        QStringLiteral("QListWidget#LB_KeyMacro { background: rgb(31,31,31); color: %1;"
                       " border: 1px solid %2; }"
                       " QListWidget#LB_KeyMacro::item { height: %3px; padding-left: 6px; }"
                       " QListWidget#LB_KeyMacro::item:hover,"
                       " QListWidget#LB_KeyMacro::item:selected { background: %4; color: white; }")
            .arg(kMenuText.name(), QLatin1String(pellis::skin::kAccent))
            .arg(shell::kMenuRowHeight)
            .arg(hover));
}

}  // namespace

KeyPage::KeyPage(const PageContext& context, QObject* parent) : QObject(parent), c_(context) {
    // One colour factory shared by both cascades: white, the darkened accent, and the menu text
    // grey.
    auto colours = [] {
        return shell::MenuColours{
            Qt::white, QColor(QLatin1String(pellis::skin::kAccent)).darker(160), kMenuText};
    };
    cascade_ = new shell::MenuCascade(c_.root, PellisKeyMenu(), colours, this);
    cascade_->attach();
    connect(cascade_, &shell::MenuCascade::rowClicked, this, &KeyPage::rowClicked);
    lrm_ = new shell::MenuCascade(c_.root, MainButtonMenu(), colours, this);
    lrm_->attach();
    // The short list passes only the item number, so its rows skip rowClicked and go straight to
    // LrmClick.
    connect(lrm_, &shell::MenuCascade::rowClicked, this,
            [this](const shell::MenuRow& row) { LrmClick(row.item); });
    for (const auto& list : PellisKeyMenu().lists())
        StylePanel(c_.control(QString::fromLatin1(list.name)));
    StylePanel(c_.control(QStringLiteral("Pnl_LRM")));

    if (auto* macros = c_.control<QListWidget>(QStringLiteral("LB_KeyMacro"))) {
        StyleMacroList(macros);
        // The row index 0..31 becomes the macro number in KeyMacroClick.
        connect(macros, &QListWidget::itemClicked, this,
                [this, macros](QListWidgetItem* item) { KeyMacroClick(macros->row(item)); });
    }
    for (int k = 1; k <= 12; ++k) {
        if (auto* key = c_.control<shell::SkinLabel>("Key" + N(k)))
            connect(key, &shell::SkinLabel::clicked, this, [this, k] { Key_Click(k); });
    }
    for (int n = 1; n <= 4; ++n) {
        if (auto* mode = c_.control<shell::SkinLabel>("lbl_FKMode" + N(n)))
            connect(mode, &shell::SkinLabel::clicked, this, [this, n] { FireKeyModeCheck(n); });
        for (const QString& name : {"Edt_Repeat" + N(n), "Edt_DelayTime" + N(n)}) {
            if (auto* edit = c_.control<QLineEdit>(name))
                connect(edit, &QLineEdit::editingFinished, this,
                        [this, edit] { correctFireField(edit); });
        }
    }
    // Initial state: three fire modes selected.
    selected_ = {true, true, true, false};
    // Must match selected_; FireKeyModeCheck relies on this count to keep 1 to 3 modes selected.
    selectedCount_ = 3;
}

std::string& KeyPage::text(int keySet, int key) {
    // keySet and key are both 0-based, which is why callers pass k - 1 for label Key<k>.
    return c_.session.keyTexts()
        .sets[static_cast<std::size_t>(keySet)][static_cast<std::size_t>(key)];
}

const std::string& KeyPage::text(int keySet, int key) const {
    return c_.session.keyTexts()
        .sets[static_cast<std::size_t>(keySet)][static_cast<std::size_t>(key)];
}

// Builds what FunctionName and FunctionCodeOfItem need: language texts, the fire keys taken from
// the fields, and the device macros.
keys::PellisFunctionContext KeyPage::functionContext() const {
    keys::PellisFunctionContext context;
    const auto& tables = c_.skin.languages();
    context.texts = [&tables](std::string_view id) { return tables.LanguageText(id); };
    for (int n = 0; n < keys::kPellisFireKeyCount; ++n) {
        const QLineEdit* count = c_.control<QLineEdit>("Edt_Repeat" + N(n + 1));
        const QLineEdit* delay = c_.control<QLineEdit>("Edt_DelayTime" + N(n + 1));
        auto& key = context.fireKeys[static_cast<std::size_t>(n)];
        // Empty or non-numeric text gives toInt 0, which is clamped to the minimum. For example,
        // an empty count gives 2 and "5000" ms gives 4094. A missing field leaves the default of
        // the struct.
        if (count != nullptr) key.count = std::clamp(count->text().toInt(), kMinCount, kMaxCount);
        if (delay != nullptr)
            key.intervalMs = std::clamp(delay->text().toInt(), kMinInterval, kMaxInterval);
        // fireByte2_ is filled by RefreshFireKeys from the session data.
        key.entryByte2 = static_cast<std::uint8_t>(fireByte2_[static_cast<std::size_t>(n)]);
    }
    // Names as the macro store holds them now, so a renamed or imported
    // macro shows on its buttons at the next refresh.
    const auto names = c_.session.macros().Names();
    for (int k = 0; k < pellis::kMacroCount; ++k) {
        context.deviceMacros.push_back(
            {static_cast<std::uint16_t>(k), true,
             pellis::MacroShownName(names[static_cast<std::size_t>(k)], k)});
    }
    return context;
}

void KeyPage::RefreshKeys(int keySet) {
    // A key set out of range is ignored; the context is built once and used for all 12 captions.
    if (keySet < 0 || keySet >= pellis::kKeySets) return;
    const auto context = functionContext();
    for (int k = 1; k <= 12; ++k) {
        if (QWidget* key = c_.control("Key" + N(k))) {
            shell::SetCaption(
                key, QString::fromStdU16String(keys::FunctionName(text(keySet, k - 1), context)));
        }
    }
}

// Compares shown names, not codes: returns true if any key of the set shows the language text with
// id textId.
bool KeyPage::keySetHolds(int keySet, int textId) const {
    const auto context = functionContext();
    const std::u16string wanted = keys::LookupText(context.texts, textId);
    for (int k = 0; k < pellis::kKeysPerSet; ++k) {
        if (keys::FunctionName(text(keySet, k), context) == wanted) return true;
    }
    return false;
}

void KeyPage::Key_Click(int k) {
    // Other open menus are closed first, so only this panel shows.
    c_.frame.HideAllMenu();
    QWidget* label = c_.control("Key" + N(k));
    // Keys 1 to 3 open the short swap list; keys 4 to 12 open the full menu.
    QWidget* panel = c_.control(k <= 3 ? QStringLiteral("Pnl_LRM") : QStringLiteral("Pnl_Main"));
    if (label == nullptr || panel == nullptr) return;
    menuKey_ = k;
    auto* macros = c_.control<QListWidget>(QStringLiteral("LB_KeyMacro"));
    // The macro list takes the font of the Key_Macro row so that both read alike.
    if (QWidget* entry = c_.control(QStringLiteral("Key_Macro")); macros != nullptr && entry)
        macros->setFont(entry->font());
    const QRect at(label->mapTo(&c_.root, QPoint(0, 0)), label->size());
    // The label's rectangle in root coordinates, the root size and the panel size decide where the
    // panel goes.
    panel->move(shell::KeyMenuPosition(at, c_.root.size(), panel->size()));
    panel->show();
    panel->raise();
}

void KeyPage::rowClicked(const shell::MenuRow& row) {
    // Only Item and UserDefined rows act here; other actions are ignored.
    if (row.action == shell::MenuAction::Item) {
        KeyStatusOnClick(row.item);
    } else if (row.action == shell::MenuAction::UserDefined) {
        Key_AssemblyClick();
    }
}

void KeyPage::storeCode(int keySet, int key, const std::string& code) {
    // Writes the code, then re-captions the whole set.
    text(keySet, key) = code;
    RefreshKeys(keySet);
}

void KeyPage::KeyStatusOnClick(int item) {
    c_.frame.HideAllMenu();
    const int key = menuKey_;
    menuKey_ = 0;
    // Keys 1 to 3 are refused here; they go through LrmClick.
    if (key < 4 || key > 12) return;
    std::string code = keys::FunctionCodeOfItem(item, functionContext());
    if (code.empty()) return;
    // A new fire mode button plays the modes selected now.
    if (IsFireMode(code)) {
        // The chosen code is replaced with one built from the current selection. For example, with
        // modes 2 and 4 selected: "0F", then HexByte of 2 and of 4, then "00" to fill the third
        // slot.
        code = "0F";
        int placed = 0;
        for (int n = 1; n <= 4 && placed < 3; ++n) {
            if (!fireModeSelected(n)) continue;
            code += keys::HexByte(static_cast<std::uint8_t>(n));
            ++placed;
        }
        for (; placed < 3; ++placed) code += "00";
    }
    storeCode(c_.shownKeySet(), key - 1, code);
}

void KeyPage::LrmClick(int item) {
    c_.frame.HideAllMenu();
    const int key = menuKey_;
    menuKey_ = 0;
    if (key < 1 || key > 3) return;
    const std::string code = keys::FunctionCodeOfItem(item, functionContext());
    if (code.empty()) return;
    const int set = c_.shownKeySet();
    // Keys 1 to 3 swap within the shown set. If Key1 holds Left and Key2 holds Right, choosing
    // Right for Key1 gives Key2 Left.
    const std::string previous = text(set, key - 1);
    for (int other = 0; other < 3; ++other) {
        if (other != key - 1 && text(set, other) == code) text(set, other) = previous;
    }
    storeCode(set, key - 1, code);
}

void KeyPage::Key_AssemblyClick() {
    c_.frame.HideAllMenu();
    // Keys 1 to 3 and a reset key (0) cannot open the dialog. menuKey_ is kept so that
    // applyCombination can use it when the dialog returns.
    if (menuKey_ < 4) return;
    auto* dialog = new keys::TForm2(keys::DialogSkinOf(c_.skin), *this, &c_.root,
                                    keys::EmptyCombination::Combination);
    // The dialog deletes itself on close; open() shows it without a nested event loop.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void KeyPage::KeyMacroClick(int k) {
    c_.frame.HideAllMenu();
    const int key = menuKey_;
    menuKey_ = 0;
    // k must be a valid macro row; keys 1 to 3 cannot take a macro.
    if (key < 4 || key > 12 || k < 0 || k >= pellis::kMacroCount) return;
    storeCode(c_.shownKeySet(), key - 1, pellis::MacroKeyCode(k));
}

void KeyPage::setDialogOverlay(keys::DialogKind /*kind*/, bool shown) {
    // The dialog kind is ignored; the frame's overlays follow the dialog's visibility.
    c_.frame.setOverlaysVisible(shown);
}

void KeyPage::applyCombination(const QString& /*caption*/, const QString& codeText) {
    const int key = menuKey_;
    menuKey_ = 0;
    if (key < 4 || key > 12) return;
    // Always a combination code, also for an empty field.
    std::string code = codeText.toStdString();
    // An 8-character code has its first two characters replaced with "02"; codes of other lengths
    // are stored as given.
    if (code.size() == 8) code.replace(0, 2, "02");
    storeCode(c_.shownKeySet(), key - 1, code);
}

// ---- Fire modes

void KeyPage::showSelection(int n) {
    if (QWidget* label = c_.control("lbl_FKMode" + N(n))) {
        // The selected and unselected colours come from the skin's layout values.
        shell::SetTextColour(
            label, fireModeSelected(n) ? c_.skin.layout().selected : c_.skin.layout().notSelected);
    }
}

void KeyPage::FireKeyModeCheck(int n) {
    if (n < 1 || n > 4) return;
    bool& on = selected_[static_cast<std::size_t>(n - 1)];
    // Turning off the last selected mode, or turning on a fourth, is refused. The count is then
    // recounted rather than adjusted.
    if (on && selectedCount_ <= 1) return;
    if (!on && selectedCount_ >= 3) return;
    on = !on;
    selectedCount_ = static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
    showSelection(n);
}

// Rebuilds the selection from the stored codes. Any mode 1 to 4 found in bytes 1 to 3 of a
// fire-mode code in any set is selected. Padding bytes of 00 and other values are ignored.
void KeyPage::RefreshFireKeyMode() {
    std::array<bool, 4> seen{};
    bool any = false;
    for (int set = 0; set < pellis::kKeySets; ++set) {
        for (int k = 0; k < pellis::kKeysPerSet; ++k) {
            const auto code = keys::ParseFunctionCode(text(set, k));
            if (!code || code->bytes[0] != kFireModeType) continue;
            for (int b = 1; b <= 3; ++b) {
                const int m = code->bytes[static_cast<std::size_t>(b)];
                if (m >= 1 && m <= 4) {
                    seen[static_cast<std::size_t>(m - 1)] = true;
                    any = true;
                }
            }
        }
    }
    // No fire mode button, or one with no mode: the selection stays.
    if (any) selected_ = seen;
    selectedCount_ = static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
    for (int n = 1; n <= 4; ++n) showSelection(n);
}

void KeyPage::FireKeyAndFireKeyModeToDataBuf() {
    // Builds one code from the selection, as in KeyStatusOnClick, and writes it into every
    // fire-mode key of all sets; the captions are not refreshed here.
    std::string code = "0F";
    int placed = 0;
    for (int n = 1; n <= 4 && placed < 3; ++n) {
        if (!fireModeSelected(n)) continue;
        code += keys::HexByte(static_cast<std::uint8_t>(n));
        ++placed;
    }
    for (; placed < 3; ++placed) code += "00";
    for (int set = 0; set < pellis::kKeySets; ++set) {
        for (int k = 0; k < pellis::kKeysPerSet; ++k) {
            if (IsFireMode(text(set, k))) text(set, k) = code;
        }
    }
}

void KeyPage::RefreshFireKeys() {
    const auto& data = c_.session.data();
    // Loads each fire key from the session data into its fields and into fireByte2_ first, because
    // functionContext reads them.
    for (int n = 0; n < pellis::kFireKeyCount; ++n) {
        const pellis::FireKeyEntry entry = pellis::FireKeyOf(data, n);
        fireByte2_[static_cast<std::size_t>(n)] = entry.keptHighNibble;
        if (auto* count = c_.control<QLineEdit>("Edt_Repeat" + N(n + 1)))
            count->setText(QString::number(entry.count));
        if (auto* delay = c_.control<QLineEdit>("Edt_DelayTime" + N(n + 1)))
            delay->setText(QString::number(entry.delayMs));
    }
    const auto context = functionContext();
    // Records each fire key's current code so that followFireKey can find the buttons that still
    // hold it.
    for (int n = 0; n < pellis::kFireKeyCount; ++n)
        fireCodes_[static_cast<std::size_t>(n)] =
            keys::FunctionCodeOfItem(keys::kPellisFirstFireKeyItem + n, context);
}

void KeyPage::followFireKey(int n) {
    // Buttons that fire with key n keep firing with it: their codes carry
    // its count and interval.
    const std::string code =
        keys::FunctionCodeOfItem(keys::kPellisFirstFireKeyItem + n, functionContext());
    std::string& old = fireCodes_[static_cast<std::size_t>(n)];
    // Nothing changes when the code cannot be built or did not change, for example when a count is
    // typed again with the same value.
    if (code.empty() || code == old) return;
    for (auto& set : c_.session.keyTexts().sets) {
        for (std::string& t : set) {
            // Before RefreshFireKeys has run, old is empty and no button is rewritten, but old is
            // still set to the new code.
            if (!old.empty() && t == old) t = code;
        }
    }
    old = code;
    RefreshKeys(c_.shownKeySet());
}

void KeyPage::correctFireField(QLineEdit* field) {
    if (field == nullptr) return;
    const bool count = field->objectName().startsWith(QLatin1String("Edt_Repeat"));
    bool ok = false;
    int v = field->text().toInt(&ok);
    // Non-numeric text falls back to the minimum. Clamping then turns a count of "20" into "15",
    // and "007" is rewritten as "7".
    if (!ok) v = count ? kMinCount : kMinInterval;
    v = count ? std::clamp(v, kMinCount, kMaxCount) : std::clamp(v, kMinInterval, kMaxInterval);
    if (field->text() != QString::number(v)) field->setText(QString::number(v));
    // The fire key comes from the name's last digit: "Edt_Repeat3" gives index 2.
    const int n = field->objectName().right(1).toInt() - 1;
    if (n >= 0 && n < pellis::kFireKeyCount) followFireKey(n);
}

void KeyPage::FireKeyModeToDataBuf() {
    auto& data = c_.session.data();
    for (int n = 0; n < pellis::kFireKeyCount; ++n) {
        pellis::FireKeyEntry entry = pellis::FireKeyOf(data, n);
        if (auto* count = c_.control<QLineEdit>("Edt_Repeat" + N(n + 1))) {
            // Correcting first can also rewrite button codes through followFireKey. A missing
            // field leaves the stored value in the entry.
            correctFireField(count);
            entry.count = count->text().toInt();
        }
        if (auto* delay = c_.control<QLineEdit>("Edt_DelayTime" + N(n + 1))) {
            correctFireField(delay);
            entry.delayMs = delay->text().toInt();
        }
        pellis::SetFireKey(data, n, entry);
    }
}

void KeyPage::showKindEntries(bool macros) {
    if (QWidget* entry = c_.control(QStringLiteral("Key_Macro"))) entry->setVisible(macros);
    if (QWidget* arrow = c_.control(QStringLiteral("ST_Macro"))) arrow->setVisible(macros);
    // The EEPROM kind hides the macro row and its arrow, and the panel shrinks from 146 to 122 px.
    if (QWidget* panel = c_.control(QStringLiteral("Pnl_Main")))
        panel->resize(panel->width(), macros ? kMainPanelHeightFlash : kMainPanelHeightEeprom);
}

void KeyPage::setSpecialPanelHeight(int height) {
    // Callers pass kSpecialPanelHeightStar or kSpecialPanelHeightColon.
    if (QWidget* panel = c_.control(QStringLiteral("Pnl_Special")))
        panel->resize(panel->width(), height);
}

void KeyPage::setUnlocked(bool unlocked) {
    for (int n = 1; n <= 4; ++n) {
        for (const QString& name : {"Edt_Repeat" + N(n), "Edt_DelayTime" + N(n)}) {
            // When locked, the fields stay visible but cannot be edited.
            if (auto* edit = c_.control<QLineEdit>(name)) edit->setReadOnly(!unlocked);
        }
    }
}

}  // namespace pellisdesk
