#pragma once
// The key page of pellisdesk: twelve key labels showing the functions of the
// key set shown, the full key menu for buttons 4 to 12, the short list
// Pnl_LRM that swaps the three main buttons, the combination-key dialog, and
// the four fire modes with their count and interval fields. Choices change
// the image only; Apply or Confirm write it.

#include <QObject>
#include <array>
#include <string>

#include "common/keys/FunctionContext.h"
#include "common/keys/dialogs/KeyDialogHost.h"
#include "pellisdesk/window/PageContext.h"

class QLineEdit;

namespace shell {
class MenuCascade;
struct MenuRow;
}  // namespace shell

namespace pellisdesk {

class KeyPage : public QObject, public keys::KeyDialogHost {
    Q_OBJECT
public:
    KeyPage(const PageContext& context, QObject* parent = nullptr);

    shell::MenuCascade& menu() { return *cascade_; }
    shell::MenuCascade& mainButtonMenu() { return *lrm_; }
    // The names of the functions and the fire keys they depend on, now.
    keys::PellisFunctionContext functionContext() const;

    // The twelve labels show key set `keySet` (0..2).
    void RefreshKeys(int keySet);
    // True when a button of key set `keySet` holds a function named by
    // `textId` (Str242 "KB Switch Key", Str245 "KB Reset Key").
    bool keySetHolds(int keySet, int textId) const;

    // A click on key label k (1..12): Pnl_LRM for 1..3, the key menu otherwise.
    void Key_Click(int k);
    // A menu entry chosen for the key the menu is open for.
    void KeyStatusOnClick(int item);
    // Pnl_LRM: the key takes the chosen main button and the key that had it
    // takes the key's old function, so 1..3 always hold all three.
    void LrmClick(int item);
    void Key_AssemblyClick();
    // Row k of the key menu's macro list: the button plays macro k.
    void KeyMacroClick(int k);

    // --- Fire modes (lbl_FKMode1..4): one to three selected.
    void FireKeyModeCheck(int n);
    bool fireModeSelected(int n) const { return selected_[static_cast<std::size_t>(n - 1)]; }
    int selectedFireModeCount() const { return selectedCount_; }
    // Every "Fire Mode" button's bytes 1..3 select their labels.
    void RefreshFireKeyMode();
    // Every "Fire Mode" button gets 0F m1 m2 m3 (the selected modes, ascending).
    void FireKeyAndFireKeyModeToDataBuf();
    // The count and interval fields from and to the fire key section.
    void RefreshFireKeys();
    void FireKeyModeToDataBuf();
    // A count field left: 2..15; an interval field: 1..4094.
    void correctFireField(QLineEdit* field);

    // The macro entry of the key menu (Flash kind) and Pnl_Special's height
    // by the layout variant.
    void showKindEntries(bool macros);
    void setSpecialPanelHeight(int height);
    // Fire fields writable and the key labels clickable (a mouse connected).
    void setUnlocked(bool unlocked);

    // keys::KeyDialogHost
    void setDialogOverlay(keys::DialogKind kind, bool shown) override;
    void applyCombination(const QString& caption, const QString& codeText) override;

private:
    void rowClicked(const shell::MenuRow& row);
    void storeCode(int keySet, int key, const std::string& code);
    void showSelection(int n);
    std::string& text(int keySet, int key);
    const std::string& text(int keySet, int key) const;

    PageContext c_;
    shell::MenuCascade* cascade_ = nullptr;
    shell::MenuCascade* lrm_ = nullptr;
    int menuKey_ = 0;  // 1..12 while a menu is open for it
    std::array<bool, 4> selected_{};
    int selectedCount_ = 0;
    std::array<int, 4> fireByte2_{};  // high nibbles of the entries' byte 2, as read
    // The code each fire key's buttons hold, to follow a changed field.
    std::array<std::string, 4> fireCodes_;
    void followFireKey(int n);
};

}  // namespace pellisdesk
