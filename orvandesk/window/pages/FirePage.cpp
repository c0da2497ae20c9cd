// Fire key page (gbPage6): the seven gun buttons with their pictures, the
// stage-mode pictures, the left-click toggle, three stage columns of fields
// and colour swatches, confirm and cancel, and the fire macro editor that
// the hidden gesture shows. GunPage gives them their behaviour.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

namespace {
// Decimal text for the object-name suffixes, e.g. N(3) gives "3", so "Btn_Fire" + N(3) becomes
// "Btn_Fire3".
QString N(int n) {
    return QString::number(n);
}
}  // namespace

// Only creates the controls and sets their object names; positions come later from the layout
// pass, looked up by these names.
void BuildFirePage(QWidget* page) {
    // Each gun k gets a picture, a label and a hidden radio. The seven radios rb_Fire1 to rb_Fire7
    // share the page as parent, so Qt keeps at most one of them checked.
    for (int k = 1; k <= 7; ++k) {
        Picture(page, "Img_Fire" + N(k));
        Label(page, "Btn_Fire" + N(k));
        auto* radio = new QRadioButton(page);
        radio->setObjectName("rb_Fire" + N(k));
        radio->hide();
    }
    // The five stage-mode pictures start hidden.
    for (int k = 1; k <= 5; ++k) Picture(page, "Img_GunMode" + N(k))->hide();
    Picture(page, QStringLiteral("Img_FireSelLeft"));
    Label(page, QStringLiteral("lbl_FireSelLeft"));
    auto* left = new QCheckBox(page);
    left->setObjectName(QStringLiteral("cb_FireSelLeft"));
    left->hide();
    // Each stage k gets six number edits, e.g. k = 2 gives Edt_FireCnt2, Edt_FireX2,
    // Edt_FireX2Offset, Edt_FireY2, Edt_FireY2Offset and Edt_FireTime2, plus a swatch, a picture
    // and a label.
    for (int k = 1; k <= 3; ++k) {
        for (const QString& edit :
             {"Edt_FireCnt" + N(k), "Edt_FireX" + N(k), "Edt_FireX" + N(k) + "Offset",
              "Edt_FireY" + N(k), "Edt_FireY" + N(k) + "Offset", "Edt_FireTime" + N(k)}) {
            NumberEdit(page, edit);
        }
        // Auto-fill lets a colour set in the frame's palette paint the swatch.
        auto* swatch = new QFrame(page);
        swatch->setObjectName("cs_FireColor" + N(k));
        swatch->setAutoFillBackground(true);
        Picture(page, "Img_FireColor" + N(k));
        Label(page, "IB_FireColor" + N(k));
    }
    Picture(page, QStringLiteral("Img_FireConfirm"));
    Label(page, QStringLiteral("Btn_FireConfirm"));
    Picture(page, QStringLiteral("Img_FireExit"));
    Label(page, QStringLiteral("Btn_FireExit"));

    // The fire macro editor (factory mode only).
    Picture(page, QStringLiteral("Img_FireStart"))->hide();
    // Every part of the macro editor is created hidden until the gesture shows it.
    Label(page, QStringLiteral("Btn_FireStart"))->hide();
    for (const char* name : {"LB_FireMacroName", "LB_FireMacro"}) {
        auto* list = new QListWidget(page);
        list->setObjectName(QString::fromLatin1(name));
        list->hide();
    }
    // The group is the parent of the three delay radios, so they form their own exclusive set,
    // apart from the gun radios on the page.
    auto* delay = new QGroupBox(page);
    delay->setObjectName(QStringLiteral("GB_FireDelay"));
    delay->hide();
    Picture(page, QStringLiteral("Img_FireDelay"))->hide();
    for (const char* name : {"Btn_NewFireName", "Btn_FireDel", "Btn_FireInsert"}) {
        Label(page, QString::fromLatin1(name))->hide();
    }
    auto* insert = new QComboBox(page);
    insert->setObjectName(QStringLiteral("CB_InsertFire"));
    insert->hide();
    for (const char* name : {"IB_FireRecDelay", "IB_FireDelayTime", "IB_FireNoDelay"}) {
        auto* option = new QRadioButton(delay);
        option->setObjectName(QString::fromLatin1(name));
    }
    // The delay edit sits inside the group, not on the page, and starts at "50".
    NumberEdit(delay, QStringLiteral("Edt_FireDelay"))->setText(QStringLiteral("50"));
    for (const char* name :
         {"Edt_InsertFireDelay", "edt_FireRepeat", "edt_FireXAxisValue", "edt_FireYAxisValue"}) {
        NumberEdit(page, QString::fromLatin1(name))->hide();
    }
}

}  // namespace orvandesk::pages
