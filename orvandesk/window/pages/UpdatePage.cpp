// Update page (gbPage5): the path label, "Load File" and "Update" with their
// pictures, and the web link. Their behaviour is UpdatePage's.
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

void BuildUpdatePage(QWidget* page) {
    Label(page, QStringLiteral("lbl_BINPath"))->resize(300, 20);
    // As wide as the path box of the page picture; UpdatePage shortens a longer path.
    Label(page, QStringLiteral("lbl_LoadBIN"))->resize(390, 22);
    Picture(page, QStringLiteral("Img_LoadBIN"));
    Label(page, QStringLiteral("Btn_LoadBIN"));
    Picture(page, QStringLiteral("Img_Program"));
    Label(page, QStringLiteral("Btn_Program"));
    auto* link = Label(page, QStringLiteral("Btn_WebLink"), QStringLiteral("https://"));
    link->setCursor(Qt::PointingHandCursor);
    link->resize(300, 20);
}

}  // namespace orvandesk::pages
