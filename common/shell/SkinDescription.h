#pragma once
// What a program tells the shared skin about its window: its layout families,
// first pictures, captions, kept texts, button kinds and pages. The skin runs
// the passes and the language switch with it; nothing program-specific lives
// in the skin itself.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/shell/Controls.h"
#include "common/shell/KeptTexts.h"
#include "common/shell/LayoutHelpers.h"
#include "common/shell/OrgTable.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/StateImages.h"
#include "common/shell/TextPass.h"

namespace shell {

struct SkinDescription {
    // The control that shows the background of skin set 1 and that picture;
    // its size is the window size.
    QString backgroundControl;
    QString backgroundPicture;
    // Every picture control's first picture, before any value is shown.
    std::function<void(Controls&, const ResourceStore&)> defaultImages;

    // Which option table the program ships.
    OrgTableKind orgKind = OrgTableKind::Orvan;
    // The web strip's element (Img_<webStrip>_n, Btn_<webStrip>_n).
    QString webStrip = QStringLiteral("Web");

    // The layout pass: the program's families for the placer's language.
    // pageMark tells which content picture to reload.
    std::function<void(LayoutPlacer&, int pageMark)> layoutPass;

    // The text pass: captions, labels translated through their ids, containers
    // that keep their own font, and the ids kept for later use.
    std::function<void(TextPlacer&)> captions;
    QStringList translatedLabels;
    QStringList ownFontContainers;
    KeptIdRanges keptTexts;

    // Button kinds, page strip and language buttons.
    StateImagesConfig stateImages;

    // The language switch: language k's mark ("%1" for k), the combo boxes
    // whose selection survives the new items, the controls it hides.
    QString languageMark = QStringLiteral("rb_Lang%1");
    QStringList keptSelections;
    QStringList hiddenOnLanguageSwitch;
};

}  // namespace shell
