#pragma once
// The behaviour of a cascading key menu built from a MenuTree: the row under
// the mouse gets the hover colours and opens its own list beside it while
// the deeper lists that are not its own close; a click on a row is handed to
// the page that owns the menu. The lists are children of `root`, placed in
// its coordinates. A submenu may be a list widget (the mouse's macros): it
// opens only while it has entries, one row height each.

#include <QColor>
#include <QObject>
#include <QStringList>
#include <functional>

#include "common/shell/window/MenuTree.h"

class QWidget;

namespace shell {

struct MenuColours {
    QColor hoverText;
    QColor hoverBack;
    QColor plainText;
    // The bar beside the row under the mouse; empty: the family's orange.
    QColor accent;
};

class MenuCascade : public QObject {
    Q_OBJECT
public:
    MenuCascade(QWidget& root, MenuTree tree, std::function<MenuColours()> colours,
                QObject* parent = nullptr);

    const MenuTree& tree() const { return tree_; }
    // Hover and click handlers on every row of the tree that exists, and
    // hover on the extra rows named.
    void attach(const QStringList& hoverOnlyRows = {});

    // KeyStatusMouseEnter / KeyStatusMouseLeave.
    void enter(QWidget* row);
    void leave(QWidget* row);
    // Every row that shows the hover colours shows plain again.
    void clearHighlights();

    // The accent of the artwork, on the row under the mouse.
    static constexpr char kAccent[] = "#FF8A1F";

signals:
    // A row that is not a submenu was clicked.
    void rowClicked(const shell::MenuRow& row);

private:
    QWidget* child(const QString& name) const;

    QWidget& root_;
    MenuTree tree_;
    std::function<MenuColours()> colours_;
};

}  // namespace shell
