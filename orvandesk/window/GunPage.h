#pragma once
// The gun page (gbPage6): seven gun presets with recoil compensation. A gun
// is shown with up to three stage columns, each a fire macro slot of the
// mouse: the repeat count, the move X / Y and the delay read from its step
// list (and patched there in place), the slot's X / Y offsets and LED
// colour. Confirm puts the gun's code on the button the menu was opened
// for (in Mode B only) and has the session write the colours, the offsets
// and the fire macros. In factory mode the page also shows the fire macro
// editor (FireMacroEditor).

#include <QColor>
#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "orvandesk/fire/FireSteps.h"
#include "orvandesk/fire/GunPresets.h"
#include "orvandesk/window/PageContext.h"

class QLineEdit;

namespace orvandesk {

class FireMacroEditor;

class GunPage : public QObject {
    Q_OBJECT
public:
    explicit GunPage(PageContext context, QObject* parent = nullptr);
    ~GunPage() override;

    // At start-up: "Fire Macro.bin" beside the macro library.
    void LoadFireMacroList();

    // Key_FireMacroClick: opened for `button` (1..12) of key set `keySet`
    // (0..2): the user section read back, the AKM selected.
    void Key_FireMacroClick(int keySet, int button);
    // Btn_Fire1Click .. Btn_Fire7Click.
    void Btn_FireClick(int gun);
    void lbl_FireSelLeftClick();
    // Stage column 1..3.
    void Edt_FireCntChange(int column);
    void Edt_FireXChange(int column);
    void Edt_FireXOffsetChange(int column);
    void Edt_FireYChange(int column);
    void Edt_FireYOffsetChange(int column);
    void Edt_FireTimeChange(int column);
    void IB_FireColorClick(int column);
    void Btn_FireConfirmClick();
    void Btn_FireExitClick();

    // State read by tests.
    int selectedGun() const { return gun_; }
    bool keepsLeftClick() const { return keepsLeft_; }
    const orvan::fire::StageScan& scan(int column) const {
        return scans_[static_cast<std::size_t>(column - 1)];
    }
    QLineEdit* field(const char* base, int column, const char* suffix = "") const;
    FireMacroEditor& editor() { return *editor_; }

    // Whether factory mode is on (the frame's hidden gesture decides).
    std::function<bool()> factoryMode;
    // The editor shown or hidden as factory mode says (after every gesture).
    void refreshEditor();

    // Replaces the colour dialog (tests): the chosen colour or nothing.
    std::function<std::optional<QColor>(QColor)> chooseColour;

signals:
    // Confirm or Cancel: back to the key page.
    void closed();

private:
    // The slot (1..10) of stage column 1..3 of the gun shown.
    int slotOf(int column) const;
    void showColumn(int column, bool shown);
    void paintSwatch(int column);
    void showLeftClick();
    void setText(QLineEdit* field, const QString& text);
    int value(QLineEdit* field) const;
    // The X or Y field and its offset: the typed one corrected against the other.
    void axisChanged(int column, bool xAxis, bool offsetTyped);

    PageContext c_;
    FireMacroEditor* editor_ = nullptr;
    int gun_ = 1;
    bool keepsLeft_ = true;
    bool filling_ = false;
    int keySet_ = 0;
    int button_ = 0;
    std::array<orvan::fire::StageScan, orvan::fire::kStageColumns> scans_{};
};

}  // namespace orvandesk
