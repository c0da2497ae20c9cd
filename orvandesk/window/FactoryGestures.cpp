/*
 * Hidden factory-mode switches. The two double-click handlers share one counter, and each fifth
 * counted double-click opens the password dialog, whose text is compared with two fixed constants.
 * factoryMode_ is shared by both handlers. The fire-key handler only shows or hides the fire
 * recorder controls. The engineering one also shows the factory tabs and buttons when the engineer
 * constant matches.
 */
#include "orvandesk/window/FactoryGestures.h"

#include <QTabWidget>

#include "common/shell/window/MessageDialog.h"

namespace orvandesk {

namespace {
constexpr char kFactoryPassword[] = "BtetaefAQ";
constexpr char kEngineerPassword[] = "RknijynQOWLA";
}  // namespace

FactoryGestures::FactoryGestures(PageContext context, QObject* parent)
    : QObject(parent), c_(context) {}

bool FactoryGestures::askPassword(QString& entered) {
    // The counter counts only calls made while factory mode is off, across both handlers, so four
    // double-clicks on one background and one on the other also open the dialog. A cancelled
    // dialog returns false.
    ++doubleClicks_;
    if (doubleClicks_ % 5 != 0) return false;
    const auto answer = shell::dlgPass(&c_.root);
    if (!answer) return false;
    entered = *answer;
    return true;
}

void FactoryGestures::showFireRecorderControls() {
    for (const char* name : {"Btn_FireStart", "Img_FireStart", "LB_FireMacroName", "LB_FireMacro",
                             "GB_FireDelay", "Img_FireDelay"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(factoryMode_);
    }
}

void FactoryGestures::Img_Base_6DblClick() {
    // While on, a double-click turns factory mode off without a password; either way the fire
    // recorder controls then follow the resulting mode.
    if (factoryMode_) {
        factoryMode_ = false;
    } else {
        QString entered;
        if (askPassword(entered) && entered == QLatin1String(kFactoryPassword)) factoryMode_ = true;
    }
    showFireRecorderControls();
}

// Tab sheets are hidden by index with setTabVisible; the LED mode controls are enabled or disabled
// rather than hidden.
void FactoryGestures::setFactoryControlsVisible(bool visible) {
    if (auto* tabs = c_.control<QTabWidget>(QStringLiteral("Pg_Parameter"))) {
        for (const char* name : {"ts_Gun", "ts_Engineer"}) {
            if (QWidget* sheet = c_.control(QString::fromLatin1(name))) {
                tabs->setTabVisible(tabs->indexOf(sheet), visible);
            }
        }
    }
    for (const char* name :
         {"Btn_Default", "Btn_ImportBaseMacro", "Btn_ImportGunMacro", "Btn_PatchCode"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(visible);
    }
    for (const char* name : {"lbl_LEDMode", "cb_LEDMode"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(visible);
    }
}

void FactoryGestures::Img_Base_1DblClick() {
    // Turning off also hides the factory controls. The factory constant turns the mode on but
    // leaves those controls as they were; only the engineer constant shows them.
    if (factoryMode_) {
        factoryMode_ = false;
        setFactoryControlsVisible(false);
        return;
    }
    QString entered;
    if (!askPassword(entered)) return;
    if (entered == QLatin1String(kFactoryPassword)) {
        factoryMode_ = true;
    } else if (entered == QLatin1String(kEngineerPassword)) {
        factoryMode_ = true;
        setFactoryControlsVisible(true);
    }
}

}  // namespace orvandesk
