/*
 * Runs the key page and the key menu it shares with the engineering page. A click on a key label
 * or an engineering button records the target in menuKeyNumber_, menuForComboKey_ and
 * menuFromEngineering_, then opens the main menu beside it. The row, combination or device macro
 * then chosen goes to the session's key assignment. The button's caption is refreshed, and the
 * profiles or vendor section are written unless the session is loading. Most handlers call
 * refreshKeyContext first, so the assignment sees the current texts, session state and Mode B
 * left-key rule.
 */
#include "orvandesk/window/KeyPage.h"

#include <QListWidget>

#include "common/keys/TextLookup.h"
#include "common/keys/dialogs/CombinationKeyDialog.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/window/MenuPlacement.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/EngineeringPlacement.h"
#include "orvandesk/window/KeyMenu.h"
#include "orvandesk/window/pages/KeyPage.h"

namespace orvandesk {

namespace {
// Short helper for building control names such as "Key3" or "Img_ComboKey8".
QString N(int n) {
    return QString::number(n);
}

// The row under the mouse. The layout table's hover colour (Color_G_SP) is
// a blue nothing else in the window uses; the rows take the program's
// orange, as every other control does under the mouse.
const QColor kMenuHoverBack(150, 58, 0);

// The caption of the menu entry that chooses `item`, without the bullet the
// menu puts before it.
QString EntryCaption(const PageContext& c, int item) {
    // The tree is rebuilt on each call, and every list is searched for an Item row with this code.
    // Submenu and action rows never match because their item is 0.
    for (const shell::MenuList& list : OrvanKeyMenu().lists()) {
        for (const shell::MenuRow& row : list.rows) {
            if (row.action == shell::MenuAction::Item && row.item == item)
                return c.frame.languageText(keys::TextIdName(row.textId).c_str());
        }
    }
    // An unknown code gives an empty caption, and the caller then falls back to the name the
    // assignment derives.
    return {};
}
}  // namespace

// The label and picture arrays are indexed by button number minus one, so button 1 sits at index
// 0. A control missing from the skin is stored as null, and each later use checks for that.
KeyPage::KeyPage(PageContext context, QObject* parent)
    : QObject(parent),
      c_(context),
      assignment_(context.session.assignment()),
      menuMain_(context.control(QStringLiteral("Pnl_Main"))),
      macroNames_(context.control<QListWidget>(QStringLiteral("LB_Name"))) {
    for (int k = 1; k <= orvan::kButtonCount; ++k) {
        keyLabels_[static_cast<std::size_t>(k - 1)] = c_.control("Key" + N(k));
        keyPictures_[static_cast<std::size_t>(k - 1)] = c_.control("Img_Key" + N(k));
    }
    for (int n = 1; n <= 8; ++n)
        comboPictures_[static_cast<std::size_t>(n - 1)] = c_.control("Img_ComboKey" + N(n));

    const orvan::skin::OrvanSkin& skin = c_.skin;
    // The colour lambda reads the skin each time it runs, so the menu follows a change of skin. It
    // holds a reference, so the skin must outlive the cascade.
    cascade_ = new shell::MenuCascade(
        c_.root, OrvanKeyMenu(),
        [&skin] {
            return shell::MenuColours{shell::ToQColor(skin.layout().colourGSF), kMenuHoverBack,
                                      shell::ToQColor(skin.layout().colourGText)};
        },
        this);
    // Attaches the engineering-only fire macro row, which is not in the tree, so its clicks also
    // arrive through rowClicked.
    cascade_->attach({QStringLiteral("Key_TLFireMacro")});
    connect(cascade_, &shell::MenuCascade::rowClicked, this, &KeyPage::rowClicked);

    for (int k = 1; k <= orvan::kButtonCount; ++k) {
        if (auto* key =
                qobject_cast<shell::SkinLabel*>(keyLabels_[static_cast<std::size_t>(k - 1)])) {
            connect(key, &shell::SkinLabel::clicked, this,
                    [this, key] { ShowPnlMain_OnClick(key); });
        }
    }
    if (macroNames_ != nullptr) {
        // The clicked row index counts only in-use macros, the same way refreshDeviceMacroList
        // fills the list.
        connect(macroNames_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { LB_NameClick(macroNames_->row(item)); });
    }
    for (int n = 1; n <= 8; ++n) {
        if (auto* toggle = c_.control<shell::SkinLabel>("IB_ComboKey" + N(n))) {
            connect(toggle, &shell::SkinLabel::clicked, this, [this, n] { IB_ComboKeyClick(n); });
        }
    }
}

void KeyPage::rowClicked(const shell::MenuRow& row) {
    switch (row.action) {
        // Item rows carry their function code, for example 2101 for Key_Fire2.
        case shell::MenuAction::Item:
            KeyStatusOnClick(row.item);
            break;
        case shell::MenuAction::UserDefined:
            Key_AssemblyClick();
            break;
        case shell::MenuAction::FireMacro:
            Key_FireMacroClick();
            break;
        // Submenu rows need nothing here.
        case shell::MenuAction::Submenu:
            break;
    }
}

void KeyPage::ShowPnlMain_OnClick(QWidget* label) {
    if (label == nullptr) return;
    // Clicks on the key page reset both engineering flags, so menuTarget uses the shown key set
    // and this number.
    menuKeyNumber_ = shell::KeyNumberOf(label->objectName());
    menuForComboKey_ = false;
    menuFromEngineering_ = false;
    if (menuKeyNumber_ >= 1 && menuKeyNumber_ <= orvan::kButtonCount) {
        // The key shows its pressed picture while its menu is open.
        shell::ShowPicture(keyPictures_[static_cast<std::size_t>(menuKeyNumber_ - 1)],
                           QStringLiteral("KeyS_01"), c_.store);
    }
    c_.skin.rolling().stop();
    c_.frame.HideAllMenu();
    if (menuMain_ == nullptr) return;
    // The key page offers the normal fire macro row and hides the engineering page's row and its
    // label. The engineering opener does the reverse.
    for (const auto& [name, visible] :
         {std::pair{"Key_FireMacro", true}, std::pair{"Key_TLFireMacro", false},
          std::pair{"ST_TLFireMacro", false}}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(visible);
    }
    // The label's rectangle is mapped into the root's coordinates, so the menu is placed beside
    // the key wherever the key sits.
    const QRect at(label->mapTo(&c_.root, QPoint(0, 0)), label->size());
    menuMain_->move(shell::KeyMenuPosition(at, c_.root.size(), menuMain_->size()));
    menuMain_->show();
    menuMain_->raise();
}

void KeyPage::TLShowPnlMain_OnClick(QWidget* button) {
    auto* tabs = c_.control(QStringLiteral("Pg_Parameter"));
    if (button == nullptr || tabs == nullptr || menuMain_ == nullptr) return;
    const int number = EngineeringKeyNumberOf(button->objectName());
    menuKeyNumber_ = number;
    QString groupName = QStringLiteral("gbComboKey");
    // Engineering numbers encode the key set in the hundreds: 1xx is key set 1, 2xx key set 2,
    // above 300 key set 3. Numbers below 100 are combo slots, and their menu is placed against
    // gbComboKey.
    if (number >= 100 && number <= 199) groupName = QStringLiteral("gbProfile1");
    if (number >= 201 && number <= 299) groupName = QStringLiteral("gbProfile2");
    if (number > 300) groupName = QStringLiteral("gbProfile3");
    menuForComboKey_ = number < 100;
    menuFromEngineering_ = true;
    QWidget* group = c_.control(groupName);
    if (group == nullptr) return;
    c_.frame.HideAllMenu();
    if (QWidget* w = c_.control(QStringLiteral("Key_FireMacro"))) w->hide();
    if (QWidget* w = c_.control(QStringLiteral("Key_TLFireMacro"))) w->show();
    if (QWidget* w = c_.control(QStringLiteral("ST_TLFireMacro"))) w->show();
    EngineeringMenuInput in;
    in.number = number;
    in.button = button->geometry();
    in.group = group->geometry();
    in.tabs = tabs->geometry();
    in.menu = menuMain_->size();
    in.currentTop = menuMain_->y();
    // The placement uses the button, its group box, the tab control and the menu's current top
    // together.
    menuMain_->move(EngineeringMenuPosition(in));
    menuMain_->show();
    menuMain_->raise();
}

bool KeyPage::menuTarget(int& keySet, int& button) const {
    if (menuFromEngineering_) {
        // The number must lie in 101..312 and its last two digits in 1..12. For example, 207 gives
        // key set 1 and button 7, while 213 is refused.
        if (menuKeyNumber_ < 101 || menuKeyNumber_ > 312 || menuKeyNumber_ % 100 < 1 ||
            menuKeyNumber_ % 100 > 12)
            return false;
        keySet = menuKeyNumber_ / 100 - 1;
        button = menuKeyNumber_ % 100;
        return true;
    }
    // On the key page the key set is the shown one, and the menu number is the button itself.
    keySet = c_.shownKeySet();
    button = menuKeyNumber_;
    return button >= 1 && button <= orvan::kButtonCount;
}

void KeyPage::showButtonName(int keySet, int button) {
    const QString name = QString::fromStdU16String(assignment_.name(keySet, button));
    // The key page label is updated only when that key set is shown. The engineering button
    // btn_Key<set*100+button> always is; for example, key set 2 (index 1) and button 5 give
    // btn_Key205.
    if (keySet == c_.shownKeySet()) {
        if (QWidget* key = keyLabels_[static_cast<std::size_t>(button - 1)])
            shell::SetCaption(key, name);
    }
    const QString tl = QStringLiteral("btn_Key%1").arg((keySet + 1) * 100 + button);
    if (QWidget* b = c_.control(tl)) shell::SetCaption(b, name);
}

void KeyPage::storedKeyChange() {
    // Writing is held back during a load, so the load's own data is not overwritten midway.
    if (!c_.session.loading()) c_.session.WriteProfiles();
}

void KeyPage::KeyStatusOnClick(int item) {
    c_.frame.HideAllMenu();
    refreshKeyContext();
    // Combo slots skip menuTarget and the profile write. Instead, the slot's setting goes to the
    // mouse at once through the live channel, using the session image.
    if (menuFromEngineering_ && menuForComboKey_) {
        const int slot = menuKeyNumber_;
        const std::string code = assignment_.AssignComboSlot(slot, item);
        // An empty code means the slot did not take the item, and nothing changes.
        if (code.empty()) return;
        // The slot shows the caption of the entry chosen; the name derived
        // from its code is what a later read shows.
        QString caption = EntryCaption(c_, item);
        if (caption.isEmpty()) caption = QString::fromStdU16String(assignment_.comboSlotName(slot));
        // Slot numbers are padded to three digits, so slot 7 updates btn_ComboKey007.
        if (QWidget* b =
                c_.control(QStringLiteral("btn_ComboKey%1").arg(slot, 3, 10, QLatin1Char('0'))))
            shell::SetCaption(b, caption);
        c_.session.live().send(orvan::setting::ComboSlot(slot), c_.session.image().data);
        return;
    }
    int keySet = 0;
    int button = 0;
    if (!menuTarget(keySet, button)) return;
    const auto view =
        menuFromEngineering_ ? orvan::AssignView::Engineering : orvan::AssignView::KeyPage;
    const orvan::AssignResult result = assignment_.AssignItem(view, keySet, button, item);
    // The name is refreshed even on refusal, so the button shows what the assignment actually
    // holds.
    showButtonName(keySet, button);
    if (result == orvan::AssignResult::Refused) {
        c_.frame.ShowMessageId("Str108");
    } else if (result == orvan::AssignResult::Stored) {
        // Choosing AIM (item 1000) asks for that key set's aim level to be shown.
        if (item == 1000) emit aimLevelToShow(keySet);
        storedKeyChange();
    }
}

void KeyPage::Key_AssemblyClick() {
    c_.frame.HideAllMenu();
    refreshKeyContext();
    int keySet = 0;
    int button = 0;
    if (!menuTarget(keySet, button)) return;
    // The third mode offers the dialog too: its key table takes combinations
    // like the other two. Mode B keeps its last left button here as well
    // when its rule is on, as it does for every other choice.
    const auto view =
        menuFromEngineering_ ? orvan::AssignView::Engineering : orvan::AssignView::KeyPage;
    // When Mode B's left-key rule applies and this is the set's only left key, the dialog is not
    // opened at all.
    if (assignment_.LeftKeyRuleApplies(view, keySet) && assignment_.IsOnlyLeftKey(keySet, button))
        return;
    // The target is kept until the dialog answers, because the dialog reports only a caption and a
    // code.
    combinationTarget_ = {keySet, button};
    auto* dialog = new keys::TForm2(keys::DialogSkinOf(c_.skin), *this, &c_.root);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() does not block, and WA_DeleteOnClose frees the dialog once it closes.
    dialog->open();
}

void KeyPage::setDialogOverlay(keys::DialogKind kind, bool shown) {
    if (kind == keys::DialogKind::Combination) {
        c_.frame.setOverlaysVisible(shown);
    } else if (QWidget* o = c_.control(QStringLiteral("Disable_All_4_1"))) {
        o->setVisible(shown);
        if (shown) o->raise();
    }
}

void KeyPage::applyCombination(const QString& caption, const QString& codeText) {
    ApplyCombination(caption, codeText);
}

void KeyPage::ApplyCombination(const QString& /*caption*/, const QString& codeText) {
    const auto [keySet, button] = combinationTarget_;
    // The target is cleared before use, so a second answer without a new dialog reaches no button.
    combinationTarget_ = {-1, -1};
    // The caption the dialog showed is the name of its code ("Key Off" when
    // it was cleared); the button shows the name so it follows the language.
    if (!assignment_.ApplyCombination(keySet, button, codeText.toStdString())) return;
    showButtonName(keySet, button);
    storedKeyChange();
}

void KeyPage::LB_NameClick(int row) {
    c_.frame.HideAllMenu();
    refreshKeyContext();
    int keySet = 0;
    int button = 0;
    if (!menuTarget(keySet, button)) return;
    int k = 0;
    // In-use entries are counted in list order to find the row's macro. With entries [used,
    // unused, used], row 1 selects the third entry.
    for (const keys::DeviceMacroEntry& macro : assignment_.context().deviceMacros) {
        if (!macro.inUse) continue;
        if (k++ != row) continue;
        // A mouse without I2C memory keeps no macros: the choice changes nothing.
        if (assignment_.AssignDeviceMacro(keySet, button, macro.address) ==
            orvan::AssignResult::Stored) {
            showButtonName(keySet, button);
            storedKeyChange();
        }
        // A row beyond the in-use count matches no entry and does nothing.
        return;
    }
}

void KeyPage::Key_FireMacroClick() {
    c_.frame.openFirePage();
}

void KeyPage::applyOptionWrite(orvan::OptionWrite write) {
    // The combo pictures are redrawn even when nothing is to be written.
    RefreshComboKeys();
    if (write == orvan::OptionWrite::None) return;
    RefreshProfileKeys(c_.shownKeySet());
    if (c_.session.loading()) return;
    // The assignment reports which section the change lives in, and only that section is written.
    if (write == orvan::OptionWrite::VendorSection) {
        c_.session.WriteVendorSection();
    } else {
        c_.session.WriteProfiles();
    }
}

void KeyPage::IB_ComboKeyClick(int n) {
    refreshKeyContext();
    applyOptionWrite(assignment_.ClickModeSwitchToggle(n, c_.shownKeySet()));
}

void KeyPage::cb_ChangeLEDModeFunChange(int index) {
    refreshKeyContext();
    // Index 1 of the combo box means the LED mode switch is on; any other index means off.
    applyOptionWrite(assignment_.SetLedModeSwitch(index == 1));
}

void KeyPage::cb_ChangeFireFunChange(int index) {
    refreshKeyContext();
    applyOptionWrite(assignment_.SetFireFunChoice(index));
}

void KeyPage::cb_IsGunFireModeClick(bool ticked) {
    // The fire key check boxes toggle it while they fill.
    if (engineeringFilling_) return;
    refreshKeyContext();
    applyOptionWrite(assignment_.SetGunFireMode(ticked));
}

void KeyPage::RefreshComboKeys() {
    for (int n = 1; n <= 8; ++n) {
        // Each of the eight toggles shows CbS_E when ticked and CbS_D when not.
        shell::ShowPicture(
            comboPictures_[static_cast<std::size_t>(n - 1)],
            assignment_.ToggleTicked(n) ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"),
            c_.store);
    }
}

void KeyPage::RefreshFireFun() {
    refreshKeyContext();
    assignment_.RefreshFireFun();
    RefreshComboKeys();
}

void KeyPage::RefreshButtonNames() {
    refreshKeyContext();
    assignment_.RefreshButtonNames();
}

void KeyPage::RefreshProfileKeys(int profile) {
    refreshKeyContext();
    assignment_.RefreshButtonNames();
    // Names are refreshed first, so the page draws the current captions for this profile (0..2).
    pages::RefreshProfileKeys(c_.skin.controls(), c_.session.keyTexts(), profile,
                              assignment_.context());
}

orvan::KeysParameters KeyPage::InitKeysParameters() {
    refreshKeyContext();
    return assignment_.InitKeysParameters();
}

void KeyPage::RefreshKeysParameters(const orvan::KeysParameters& before,
                                    const std::vector<keys::DeviceMacroEntry>& macros) {
    refreshKeyContext();
    // The before values come from InitKeysParameters. A true result means the new macros changed
    // key data, so the keys are redrawn and the profiles saved.
    if (assignment_.RefreshKeysParameters(before, macros)) {
        RefreshProfileKeys(c_.shownKeySet());
        storedKeyChange();
    }
    // The macro list is rebuilt whether or not anything changed.
    refreshDeviceMacroList();
}

void KeyPage::setDeviceMacros(const std::vector<keys::DeviceMacroEntry>& macros) {
    // The macros are replaced in the shared context first, so both the list and the key names use
    // them.
    assignment_.context().deviceMacros = macros;
    refreshDeviceMacroList();
    RefreshProfileKeys(c_.shownKeySet());
}

void KeyPage::refreshDeviceMacroList() {
    if (macroNames_ == nullptr) return;
    macroNames_->clear();
    // Rows like the menu's: its colours, the hover colours under the mouse.
    const QColor back =
        menuMain_ != nullptr ? menuMain_->palette().color(QPalette::Window) : QColor(Qt::black);
    const orvan::skin::LayoutValues& layout = c_.skin.layout();
    // The arg calls fill in order: %1 to %3 are the background, text and accent colours, %4 is the
    // row height, and %5 and %6 are the hover background and hover text. The accent draws both the
    // border and the hovered row's left bar.
    macroNames_->setStyleSheet(
        QStringLiteral("#LB_Name { background-color: %1; color: %2; border: 1px solid %3; }"
                       " #LB_Name::item { height: %4px; padding-left: 6px; }"
                       " #LB_Name::item:hover, #LB_Name::item:selected"
                       " { background-color: %5; color: %6; border-left: 3px solid %3; }")
            .arg(back.name(), shell::ToQColor(layout.colourGText).name(),
                 QLatin1String(shell::MenuCascade::kAccent))
            .arg(shell::kMenuRowHeight)
            .arg(kMenuHoverBack.name(), shell::ToQColor(layout.colourGSF).name()));
    for (const keys::DeviceMacroEntry& macro : assignment_.context().deviceMacros) {
        if (macro.inUse) macroNames_->addItem(QString::fromStdU16String(macro.name));
    }
}

void KeyPage::refreshKeyContext() {
    keys::OrvanFunctionContext& context = assignment_.context();
    const orvan::skin::OrvanSkin& skin = c_.skin;
    // The text lookup reads the skin's languages on each call, so captions follow a change of
    // language.
    context.texts = [&skin](std::string_view id) { return skin.languages().LanguageText(id); };
    c_.session.refreshKeyContext();
    // Only the value 1 in the org setting turns on Mode B's left-key check.
    assignment_.setModeBCheckLeftKey(skin.org().modeBCheckLeftKey == 1);
}

}  // namespace orvandesk
