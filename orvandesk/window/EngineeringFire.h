#pragma once
// The engineering page's fire keys and gun-key scripts: the three fire keys
// on the session's FireKeys model (the advanced page's fields follow), the
// script list kept in "Fire Macro.bin", the "Base Macro" list of the key
// menu that assigns a script to an engineering key button, and the import of
// a fire macro file.

#include <QObject>
#include <QString>
#include <functional>

#include "orvandesk/window/PageContext.h"

class QListWidget;

namespace orvandesk {

class KeyPage;

class EngineeringFire : public QObject {
    Q_OBJECT
public:
    EngineeringFire(PageContext context, KeyPage& keys, QObject* parent = nullptr);

    // TLRefreshFireKey: the fields from the model, nothing sent.
    void TLRefreshFireKey();
    // cb_Fire1CountChange .. 3, edt_Fire1TimeChange .. 3, cb_Fire1ContinueClick .. 3.
    void cb_FireCountChange(int n);
    void edt_FireTimeChange(int n);
    void cb_FireContinueClick(int n);

    // The script list from "Fire Macro.bin" as the session holds it.
    void RefreshScriptList();
    void btn_AddScriptClick();
    void LB_ScriptNameClick(int row);
    void btn_DelScriptClick();
    // "Base Macro" in the key menu opened from an engineering key button.
    void showScriptMenu();
    void LB_ScriptClick(int row);

    void Btn_ImportGunMacroClick();
    void importFireMacrosFrom(const QString& path);

    // Replaces the file dialog (tests): the chosen path, or empty.
    std::function<QString()> chooseOpenFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TLSettingFireKey: the three keys as the fields hold them.
    void TLSettingFireKey();
    void fillScriptLists(int selectRow);
    void showFileError(const std::string& error);

    PageContext c_;
    KeyPage& keys_;
    QListWidget* scripts_ = nullptr;
    QListWidget* menuList_ = nullptr;
    QWidget* menuRow_ = nullptr;
    // Set while the fields are filled or a change is applied.
    bool busy_ = false;
};

}  // namespace orvandesk
