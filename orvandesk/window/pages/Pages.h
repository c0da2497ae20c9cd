#pragma once
// The controls of each page, created with the object names the layout and
// language tables use. Each page's own behaviour lives with its page; these
// builders only create what the window's frame and the exchange need now.

#include <QSize>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace shell {
class SkinLabel;
class SkinPicture;
}  // namespace shell

namespace orvandesk::pages {

shell::SkinPicture* Picture(QWidget* parent, const QString& name);
shell::SkinLabel* Label(QWidget* parent, const QString& name, const QString& text = {});
// A numeric edit box; right-aligned as the creation sequence asks.
QLineEdit* NumberEdit(QWidget* parent, const QString& name);

void BuildKeyPage(QWidget* page);          // gbPage1
void BuildAdvancedPage(QWidget* page);     // gbPage2
void BuildLightingPage(QWidget* page);     // gbPage3
void BuildMacroPage(QWidget* page);        // gbPage4
void BuildUpdatePage(QWidget* page);       // gbPage5
void BuildFirePage(QWidget* page);         // gbPage6
void BuildEngineeringPage(QWidget* page);  // gbPage7
// The drop-down menus, children of the window so they can open over any page.
void BuildMenus(QWidget* window);
// The rows of the macro lists' popup panels.
void BuildMacroMenus(QWidget* window);

// Makes the blocking overlay of a page, registered with the window's frame.
using OverlayMaker = std::function<QWidget*(QWidget* page, const QString& name)>;
// Every control of the main window: the seven pages, the page strips with
// their overlays, the menus and the hidden page and language marks.
void BuildWindow(QWidget* window, QSize skin, const OverlayMaker& overlay);

}  // namespace orvandesk::pages
