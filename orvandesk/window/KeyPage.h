#pragma once
// The key page (gbPage1) and the key menu: the twelve key labels of the key
// set shown, the cascading menu with its rows, the combination-key dialog,
// the device macro list, the mode-switch toggles and options. The rules live
// in the session's key assignment; these handlers read the controls, ask the
// model and have the session write what it changed.

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "common/keys/dialogs/KeyDialogHost.h"
#include "common/shell/window/MenuCascade.h"
#include "orvandesk/keys/KeyAssignment.h"
#include "orvandesk/window/PageContext.h"

class QListWidget;

namespace orvandesk {

class KeyPage : public QObject, public keys::KeyDialogHost {
    Q_OBJECT
public:
    explicit KeyPage(PageContext context, QObject* parent = nullptr);

    shell::MenuCascade& menu() { return *cascade_; }

    // The key menu for a key label (Key1 .. Key12) and for an engineering key.
    void ShowPnlMain_OnClick(QWidget* label);
    void TLShowPnlMain_OnClick(QWidget* button);
    int menuKeyNumber() const { return menuKeyNumber_; }

    // Hover of a menu row, as the row's own events run it.
    void KeyStatusMouseEnter(QWidget* row) { cascade_->enter(row); }
    void KeyStatusMouseLeave(QWidget* row) { cascade_->leave(row); }
    // A leaf row of the key menu: its menu item number.
    void KeyStatusOnClick(int item);
    void Key_AssemblyClick();
    void ApplyCombination(const QString& caption, const QString& codeText);
    // Row `row` of the device macro list LB_Name.
    void LB_NameClick(int row);
    void Key_FireMacroClick();
    void IB_ComboKeyClick(int n);
    void cb_ChangeLEDModeFunChange(int index);
    void cb_ChangeFireFunChange(int index);
    void cb_IsGunFireModeClick(bool ticked);
    void RefreshComboKeys();
    void RefreshFireFun();
    void RefreshButtonNames();
    // RefreshProfile1Keys .. RefreshProfile3Keys: key set 0..2 on the labels.
    void RefreshProfileKeys(int profile);
    orvan::KeysParameters InitKeysParameters();
    void RefreshKeysParameters(const orvan::KeysParameters& before,
                               const std::vector<keys::DeviceMacroEntry>& macros);
    // The mouse's macro list as the device macro work reads it.
    void setDeviceMacros(const std::vector<keys::DeviceMacroEntry>& macros);
    // The function context the names depend on, from the skin and the session.
    void refreshKeyContext();
    // Set while the engineering page fills its check boxes.
    void setEngineeringFilling(bool on) { engineeringFilling_ = on; }

    // --- keys::KeyDialogHost
    void setDialogOverlay(keys::DialogKind kind, bool shown) override;
    void applyCombination(const QString& caption, const QString& codeText) override;

signals:
    // The AIM level of key set 0..2 must be shown (-1: the level as it is).
    void aimLevelToShow(int keySet);

private:
    void rowClicked(const shell::MenuRow& row);
    bool menuTarget(int& keySet, int& button) const;
    void showButtonName(int keySet, int button);
    void storedKeyChange();
    void applyOptionWrite(orvan::OptionWrite write);
    void refreshDeviceMacroList();

    PageContext c_;
    orvan::KeyAssignment& assignment_;
    shell::MenuCascade* cascade_;
    QWidget* menuMain_;
    QListWidget* macroNames_;
    std::array<QWidget*, orvan::kButtonCount> keyLabels_{};
    std::array<QWidget*, orvan::kButtonCount> keyPictures_{};
    std::array<QWidget*, 8> comboPictures_{};
    int menuKeyNumber_ = -1;
    bool menuForComboKey_ = false;
    bool menuFromEngineering_ = false;
    bool engineeringFilling_ = false;
    std::pair<int, int> combinationTarget_{-1, -1};
};

}  // namespace orvandesk
