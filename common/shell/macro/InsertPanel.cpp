/*
 * Lays out the editor's insert panel for one of eight CB_Insert choices. The choice selects a base
 * picture and the set of visible fields, and the fields are painted in the macro list colours.
 * Choices 0–1 are pauses, 2–3 key insertion, 4–5 moves and 6–7 repeats.
 */
#include "common/shell/macro/InsertPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/SkinPicture.h"

namespace shell {
namespace {

// The insert panel's picture for each choice of CB_Insert.
const char* const kInsertPictures[] = {"InsertDelayBase", "InsertDelayBase", "InsertKeyBase",
                                       "InsertKeyBase",   "InsertXYBase",    "InsertXYBase",
                                       "InsertDelayBase", "InsertDelayBase"};

// Missing controls are ignored, so skins that lack a field still lay out.
void Show(QWidget* w, bool shown) {
    if (w != nullptr) w->setVisible(shown);
}

}  // namespace

void LayOutInsertPanel(QWidget& root, const ResourceStore& store, int choice,
                       const QString& okCaption, const MacroListLook& look) {
    // Choices outside 0..7 leave the panel exactly as it was.
    if (choice < 0 || choice > 7) return;
    const auto control = [&root](const QString& name) { return root.findChild<QWidget*>(name); };
    // A skin without a choice's own picture shows the pause panel's.
    const QString picture = QString::fromLatin1(kInsertPictures[choice]);
    // The choice's picture is used only when the store holds it: choice 4 shows "InsertXYBase" if
    // present, else "InsertDelayBase".
    ShowPicture(control(QStringLiteral("Img_InsertBase")),
                store.contains(picture) ? picture : QStringLiteral("InsertDelayBase"), store);
    const bool pause = choice <= 1;
    const bool key = IsKeyInsert(choice);
    const bool move = choice == 4 || choice == 5;
    const bool repeat = choice >= 6;
    if (QWidget* ok = control(QStringLiteral("Btn_OK"))) SetCaption(ok, okCaption);
    for (const char* name : {"Edt_InsertDelay", "lbl_Delay", "lbl_s_A"})
        Show(control(QString::fromLatin1(name)), pause || key);
    for (const char* option : {"RecDelay", "DelayTime", "NoDelay"}) {
        Show(control(QStringLiteral("Img_Insert%1").arg(QLatin1String(option))), key);
        Show(control(QStringLiteral("IB_Insert%1").arg(QLatin1String(option))), key);
    }
    for (const char* name : {"Img_InsertStart", "Btn_InsertStart"})
        Show(control(QString::fromLatin1(name)), key);
    for (const char* name :
         {"edt_XAxisValue", "lbl_XAxisValue", "edt_YAxisValue", "lbl_YAxisValue"})
        Show(control(QString::fromLatin1(name)), move);
    for (const char* name : {"edt_Repeat", "lbl_Repeat"})
        Show(control(QString::fromLatin1(name)), repeat);
    // The repeat count is shown for choices 6 and 7 but can be edited only for choice 6.
    if (QWidget* count = control(QStringLiteral("edt_Repeat"))) count->setEnabled(choice == 6);
    if (QWidget* box = control(QStringLiteral("CB_Insert")))
        SetBoxColours(box, look.fieldText, look.back, look.border);
    // Every field is painted as editable here, including the repeat count that choice 7 disables.
    for (const char* name : {"edt_XAxisValue", "edt_YAxisValue", "edt_Repeat"})
        PaintMacroField(control(QString::fromLatin1(name)), look, true);
}

}  // namespace shell
