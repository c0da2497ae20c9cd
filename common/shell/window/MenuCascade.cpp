/*
 * Gives label rows built from a `MenuTree` their hover and click behaviour, looking each row and
 * list up by object name under `root_`. `attach` must run after those rows exist, because it
 * connects only the rows it finds then. `enter` highlights a row with colours fetched afresh from
 * `colours_` and closes the deeper lists that are not the row's own. It then places the row's own
 * submenu beside its parent list through `SubmenuPosition` and shows it. `leave` and
 * `clearHighlights` put rows back to plain text; a non-empty style sheet is what marks a row as
 * highlighted.
 */
#include "common/shell/window/MenuCascade.h"

#include <QListWidget>

#include "common/shell/SkinLabel.h"
#include "common/shell/window/MenuPlacement.h"

namespace shell {

MenuCascade::MenuCascade(QWidget& root, MenuTree tree, std::function<MenuColours()> colours,
                         QObject* parent)
    : QObject(parent), root_(root), tree_(tree), colours_(std::move(colours)) {}

QWidget* MenuCascade::child(const QString& name) const {
    // findChild searches all descendants of `root_` and returns the first widget with that name.
    return root_.findChild<QWidget*>(name);
}

void MenuCascade::attach(const QStringList& hoverOnlyRows) {
    for (const MenuList& list : tree_.lists()) {
        for (const MenuRow& r : list.rows) {
            auto* row = root_.findChild<SkinLabel*>(QString::fromLatin1(r.name));
            // Rows of the tree that were never created are skipped without a connection.
            if (row == nullptr) continue;
            connect(row, &SkinLabel::entered, this, [this, row] { enter(row); });
            connect(row, &SkinLabel::left, this, [this, row] { leave(row); });
            // A click on a submenu row opens its list as hover does; every other action is passed
            // on as `rowClicked` with the tree's row.
            connect(row, &SkinLabel::clicked, this, [this, row, &r] {
                if (r.action == MenuAction::Submenu) {
                    enter(row);
                } else {
                    emit rowClicked(r);
                }
            });
        }
    }
    // Rows named here are not in the tree, so `enter` finds no list for them: they take depth 0,
    // have no submenu and close every deeper list.
    for (const QString& name : hoverOnlyRows) {
        if (auto* row = root_.findChild<SkinLabel*>(name)) {
            connect(row, &SkinLabel::entered, this, [this, row] { enter(row); });
            connect(row, &SkinLabel::left, this, [this, row] { leave(row); });
        }
    }
}

void MenuCascade::enter(QWidget* row) {
    const MenuRow* r = nullptr;
    const MenuList* list = tree_.ListOfRow(row->objectName(), &r);
    // A row the tree does not know counts as the main list (depth 0).
    const int depth = list != nullptr ? list->depth : 0;
    const MenuColours c = colours_();
    // Rows are see-through labels; the one under the mouse gets a background.
    row->setAttribute(Qt::WA_TranslucentBackground, false);
    row->setAttribute(Qt::WA_NoSystemBackground, false);
    // The selector #name confines the style to the row itself. An invalid accent falls back to
    // kAccent.
    row->setStyleSheet(QStringLiteral("#%1 { color: %2; background-color: %3; "
                                      "border-left: 3px solid %4; }")
                           .arg(row->objectName(), c.hoverText.name(), c.hoverBack.name(),
                                c.accent.isValid() ? c.accent.name() : QLatin1String(kAccent)));
    // The deeper lists that do not belong to this row close.
    const QString own =
        r != nullptr && r->submenu != nullptr ? QString::fromLatin1(r->submenu) : QString();
    for (const MenuList& l : tree_.lists()) {
        // Only lists deeper than the row's own close. Hovering a depth-1 row hides the depth-2
        // lists but not its own submenu, while hovering a depth-0 row hides every depth-1 and
        // depth-2 list except its own.
        if (l.depth > depth && own != QLatin1String(l.name)) {
            if (QWidget* w = child(QString::fromLatin1(l.name))) w->hide();
        }
    }
    // Submenus that are list widgets hang off the main list's rows.
    if (depth == 0) {
        for (const MenuList& l : tree_.lists()) {
            for (const MenuRow& other : l.rows) {
                // Only submenus that name no tree list, such as list widgets, are handled here;
                // they close only from the main list.
                if (other.submenu == nullptr || tree_.FindList(QString::fromLatin1(other.submenu)))
                    continue;
                if (own != QLatin1String(other.submenu)) {
                    if (QWidget* w = child(QString::fromLatin1(other.submenu))) w->hide();
                }
            }
        }
    }
    if (own.isEmpty()) return;
    QWidget* sub = child(own);
    if (sub == nullptr) return;
    if (auto* names = qobject_cast<QListWidget*>(sub)) {
        // An empty list widget is never opened.
        if (names->count() == 0) return;
        // Height of 2 plus one row height per entry: three entries give 2 + 72 = 74.
        names->resize(names->width(), 2 + kMenuRowHeight * names->count());
    }
    QWidget* parentList = row->parentWidget();
    // Both rectangles are mapped into `root_` coordinates, so `SubmenuPosition` can compare them
    // with `root_`'s size.
    const QRect listRect(parentList->mapTo(&root_, QPoint(0, 0)), parentList->size());
    const QRect rowRect(row->mapTo(&root_, QPoint(0, 0)), row->size());
    sub->move(SubmenuPosition(listRect, rowRect, sub->size(), root_.size()));
    sub->show();
    sub->raise();
}

void MenuCascade::leave(QWidget* row) {
    // An empty style sheet is also what `clearHighlights` reads as "not highlighted".
    row->setStyleSheet(QString());
    row->setAttribute(Qt::WA_TranslucentBackground);
    const QColor plain = colours_().plainText;
    QPalette p = row->palette();
    // Resets all three text roles, so whatever role the label paints with shows the plain colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, plain);
    row->setPalette(p);
}

void MenuCascade::clearHighlights() {
    for (const MenuList& list : tree_.lists()) {
        for (const MenuRow& r : list.rows) {
            // Only rows still carrying a style sheet are reset; the rest are left as they are.
            if (QWidget* row = child(QString::fromLatin1(r.name));
                row && !row->styleSheet().isEmpty())
                leave(row);
        }
    }
}

}  // namespace shell
