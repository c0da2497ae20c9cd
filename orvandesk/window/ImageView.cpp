// The image on the pages: what the window shows when the session has
// distributed an image (read from the mouse, the no-device view, defaults, a
// BIN file), the lost-mouse view, and the buttons that start the session's
// reset, save and load sequences.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "common/shell/SkinPicture.h"
#include "common/shell/StateImages.h"
#include "common/shell/window/MessageDialog.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/EngineeringPage.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/LightingPage.h"
#include "orvandesk/window/MainWindow.h"
#include "orvandesk/window/NoDeviceNotice.h"

namespace orvandesk {

namespace {
const char* const kEngineeringButtons[] = {
    "Btn_Main_6",          "Btn_Switch_6",       "Btn_Fixed_6",    "Btn_Adv_6",  "Btn_Breath_6",
    "Btn_Macro_6",         "Btn_Update_6",       "Btn_Engineer_6", "Btn_Save_6", "Btn_Load_6",
    "Btn_ImportBaseMacro", "Btn_ImportGunMacro", "Btn_PatchCode",  "Btn_Default"};
}  // namespace

void TForm1::clearMacroViews(bool withNameList) {
    for (const char* name : {"LB_MacroName", "LB_macro"}) {
        if (auto* list = control<QListWidget>(QString::fromLatin1(name))) list->clear();
    }
    if (withNameList) {
        if (auto* list = control<QListWidget>(QStringLiteral("LB_Name"))) list->clear();
    } else {
        for (const char* name : {"mmo_macro", "mmo_wrscript"}) {
            if (auto* memo = control<QPlainTextEdit>(QString::fromLatin1(name))) memo->clear();
        }
    }
}

void TForm1::imageDistributed(orvan::ImageEvent event, bool workingReplaced) {
    if (workingReplaced) clearMacroViews(false);
    DataBufToUI();
    if (event != orvan::ImageEvent::ReadFromMouse) return;
    notice_->showStatus(false);
    // The PC macro names are refreshed here once the macro library exists.
    advanced_->refreshPointer();
    // The key set the mouse is in, so the next choice reaches the set it uses.
    const int m = pageMark();
    int k = session_.currentKeySet() + 1;
    if (k < 1) k = m >= 1 && m <= 3 ? m : 1;
    ButtonTypeB_1IconInit();
    setMark(k);
    if (auto* profile = control<QComboBox>(QStringLiteral("cb_Profile")))
        profile->setCurrentIndex(k - 1);
    keySetMenuGeometry(k);
    showOnlyPage(1);
    showKeySetView(k);
}

void TForm1::keyCodesChanged() {
    const int m = pageMark();
    keyPage_->RefreshProfileKeys(m >= 1 && m <= 3 ? m - 1 : 0);
    engineering_->fillKeys();
}

void TForm1::deviceMacrosChanged() {
    // "Base Macro" lists the mouse's macros; buttons that play one show its name.
    keyPage_->setDeviceMacros(session_.deviceMacros().entries());
}

void TForm1::DataBufToUI() {
    // The session has put the image into the key assignment and the models.
    keyPage_->refreshKeyContext();
    keyPage_->RefreshComboKeys();
    RefreshUI();
    const int m = pageMark();
    advanced_->showAimLevel(m >= 1 && m <= 3 ? m - 1 : 0);
}

void TForm1::RefreshUI() {
    const orvan::ProfileSettings& profile = session_.profile();
    if (auto* colour = control<QComboBox>(QStringLiteral("cb_ProfileColor"))) {
        colour->setCurrentIndex(profile.colourItem());
    }
    if (auto* effect = control<QComboBox>(QStringLiteral("cb_BtnEFT"))) {
        effect->setCurrentIndex(std::clamp(profile.effectItem(), 0, effect->count() - 1));
    }
    lighting_->RefreshLighting();
    advanced_->refreshFromImage();
    const int m = pageMark();
    keyPage_->RefreshProfileKeys(m >= 1 && m <= 3 ? m - 1 : 0);
}

void TForm1::InitNoDevice() {
    session_.ShowDefaultImage();
}

void TForm1::RefreshErrorAP() {
    InitNoDevice();
    noDeviceView_ = true;
    notice_->showStatus(true);
    setMark(1);
    // The key menu of key set 1, as after a read of it.
    keySetMenuGeometry(1);
    for (int n = 1; n <= 7; ++n) control("gbPage" + QString::number(n))->setVisible(n == 1);
    keyPage_->RefreshProfileKeys(0);
    // Key set 1 marked as current, the whole strip in its no-device look.
    shell::ShowNavigationNoDevice(skin_->controls(), store(), skin_->description().stateImages, 1);
    dimPageStrip(true);
}

void TForm1::OnMouseLostView() {
    HideAllMenu();
    noDeviceView_ = false;
    skin_->rolling().stop();
    // A sequence that lost the mouse half-way leaves nothing busy behind.
    if (busyWindow() != nullptr) busyWindow()->hide();
    processPendingEvents();
    RefreshErrorAP();
    clearMacroViews(true);
    setOverlaysVisible(true);
    // Waiting for the mouse blocks the settings, never closing the window or
    // choosing its language.
    for (int n = 1; n <= 5; ++n) {
        for (const char* base : {"Exit1", "Exit2", "Mini", "Lang1", "Lang2", "Lang3"}) {
            for (const char* kind : {"Img", "Btn"}) {
                if (QWidget* w = control(QStringLiteral("%1_%2_%3")
                                             .arg(QLatin1String(kind), QLatin1String(base))
                                             .arg(n)))
                    w->raise();
            }
        }
    }
    RefreshFormMessagDialog(languageText("Str100") + QStringLiteral("\r\r") +
                            languageText("Str101"));
}

void TForm1::showIdsRejected() {
    // A box with an empty caption, in the program's frame like every other
    // message; detection waits until it is closed.
    shell::MessageDialog box(this, QString(), languageText("Str107"),
                             shell::DialogLook{&store(), languageText("FontName")});
    box.setObjectName(QStringLiteral("IdsRejected"));
    box.exec();
}

void TForm1::idsRead(uint8_t manufacturerId, uint8_t productId) {
    if (auto* e = control<QLineEdit>(QStringLiteral("edt_VendorID_Rd"))) {
        e->setText(QString::number(manufacturerId));
    }
    if (auto* e = control<QLineEdit>(QStringLiteral("edt_ProductID_Rd"))) {
        e->setText(QString::number(productId));
    }
}

void TForm1::patchCheckRead(uint16_t check) {
    if (auto* e = control<QLineEdit>(QStringLiteral("edt_PatCodeCk"))) {
        e->setText(QStringLiteral("%1").arg(check, 4, 16, QLatin1Char('0')).toUpper());
    }
}

void TForm1::dpiLevelChanged(int level) {
    advanced_->showCurrentLevel(level);
}

void TForm1::accessBlocked(bool blocked) {
    notice_->setAccessBlocked(blocked);
}

void TForm1::setEngineeringButtonsEnabled(bool enabled) {
    for (const char* name : kEngineeringButtons) {
        if (QWidget* b = control(QString::fromLatin1(name))) b->setEnabled(enabled);
    }
}

}  // namespace orvandesk
