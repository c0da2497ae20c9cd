// The main window's controls: seven page containers with their pages, the
// page strip and window buttons with a blocking overlay on pages 1 to 5, the
// engineering page's own strip, the menus, and the hidden page and language
// marks.

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/ControlMaking.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

namespace {

// The page strip and window buttons, one copy on each of pages 1 to 5.
const char* const kStripBases[] = {"Confirm1", "Confirm2", "Confirm3", "Exit2",  "Exit1",
                                   "Mini",     "Web",      "Main",     "Switch", "Fixed",
                                   "Adv",      "Breath",   "Macro",    "Update", "Engineer",
                                   "Save",     "Load",     "Lang1",    "Lang2",  "Lang3"};

QString N(int n) {
    return QString::number(n);
}

void BuildPageFrame(QWidget* page, int n, QSize skin, const OverlayMaker& overlay) {
    for (const char* base : kStripBases) {
        Picture(page, QStringLiteral("Img_%1_%2").arg(QString::fromLatin1(base)).arg(n));
        Label(page, QStringLiteral("Btn_%1_%2").arg(QString::fromLatin1(base)).arg(n));
    }
    overlay(page, "Disable_All_" + QString::number(n))
        ->setGeometry(0, 0, skin.width(), skin.height());
}

}  // namespace

void BuildWindow(QWidget* window, QSize skin, const OverlayMaker& overlay) {
    for (int n = 1; n <= 7; ++n) {
        auto* page = new QFrame(window);
        page->setObjectName("gbPage" + N(n));
        page->setFrameShape(QFrame::NoFrame);
        page->setGeometry(0, 0, n == 7 ? 1256 : skin.width(), n == 7 ? 680 : skin.height());
        if (n <= 6) {
            Picture(page, "Img_Base_" + N(n));
            Picture(page, "Img_P" + N(n));
        } else {
            page->setAutoFillBackground(true);
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, QColor(28, 28, 30));
            palette.setColor(QPalette::WindowText, QColor(225, 225, 225));
            page->setPalette(palette);
        }
        switch (n) {
            case 1:
                BuildKeyPage(page);
                break;
            case 2:
                BuildAdvancedPage(page);
                break;
            case 3:
                BuildLightingPage(page);
                break;
            case 4:
                BuildMacroPage(page);
                break;
            case 5:
                BuildUpdatePage(page);
                break;
            case 6:
                BuildFirePage(page);
                break;
            default:
                BuildEngineeringPage(page);
                break;
        }
        if (n <= 5) BuildPageFrame(page, n, skin, overlay);
        if (n == 7) {
            // The engineering page's own strip.
            int y = 300;
            for (const char* base :
                 {"Main", "Switch", "Fixed", "Adv", "Breath", "Macro", "Update", "Engineer"}) {
                auto* b = new QPushButton(QString::fromLatin1(base), page);
                b->setObjectName(QStringLiteral("Btn_%1_6").arg(QString::fromLatin1(base)));
                b->setGeometry(1020, y, 220, 26);
                y += 30;
            }
        }
    }
    BuildMenus(window);

    // Page and language marks: never shown, exactly one of each checked.
    shell::MakeMarks(window, QStringLiteral("rb_"), 8);
    shell::MakeMarks(window, QStringLiteral("rb_Lang"), 3);
}

}  // namespace orvandesk::pages
