/*
 * Creates plain child controls and gives each an object name, so that other code can find them
 * with findChild. `BuildMenuPanels` turns each list of a `MenuTree` into a hidden QFrame named
 * after the list. It calls `AddMenuRow` once per row, stacking the row labels `kMenuRowHeight`
 * apart and adding an arrow label beside each row that opens a submenu. `MakeMarks` creates hidden
 * radio buttons held in one button group.
 */
#include "common/shell/window/ControlMaking.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"

namespace shell {

SkinPicture* MakePicture(QWidget* parent, const QString& name) {
    auto* p = new SkinPicture(parent);
    p->setObjectName(name);
    return p;
}

SkinLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new SkinLabel(parent);
    l->setObjectName(name);
    l->setText(text);
    return l;
}

QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A fixed 40x20 size set by resize; a layout the edit is later put in may change it.
    e->resize(40, 20);
    return e;
}

void AddMenuRow(QFrame* panel, const char* name, int n, bool opens, const QString& accent,
                int width) {
    auto* entry = MakeLabel(panel, QString::fromLatin1(name), QString::fromLatin1(name));
    entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Row n starts at y = 1 + n·24 (row 2 at 49), inset 2 pixels on each side. Together with the
    // panel's extra 2 pixels of height, this leaves a 1-pixel margin above and below the rows.
    entry->setGeometry(2, 1 + n * kMenuRowHeight, width - 4, kMenuRowHeight);
    if (!opens) return;
    // The arrow of a row that opens a list; the row itself takes the mouse.
    auto* arrow =
        MakeLabel(panel, "ST_" + QString::fromLatin1(name).mid(4), QStringLiteral("\u203A"));
    // The arrow lies over the row label; passing the mouse through keeps hover and clicks on the
    // row.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(accent));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setGeometry(width - 24, 1 + n * kMenuRowHeight, 20, kMenuRowHeight);
}

void BuildMenuPanels(QWidget* window, const MenuTree& tree, const QString& accent, int width) {
    for (const MenuList& list : tree.lists()) {
        auto* panel = new QFrame(window);
        panel->setObjectName(QString::fromLatin1(list.name));
        panel->setAutoFillBackground(true);
        const int rows = static_cast<int>(list.rows.size());
        // Height fits every row plus the 2-pixel margin: five rows give 5·24 + 2 = 122.
        panel->resize(width, rows * kMenuRowHeight + 2);
        // Panels start hidden; opening them is left to the menu cascade.
        panel->hide();
        for (int n = 0; n < rows; ++n) {
            const MenuRow& r = list.rows[static_cast<size_t>(n)];
            AddMenuRow(panel, r.name, n, r.action == MenuAction::Submenu, accent, width);
        }
    }
}

void MakeMarks(QWidget* window, const QString& prefix, int count) {
    auto* group = new QButtonGroup(window);
    // Ids run 1..count, matching the number in each name; a count of zero or less makes none.
    // QButtonGroup is exclusive by default, so at most one mark is checked.
    for (int n = 1; n <= count; ++n) {
        auto* rb = new QRadioButton(window);
        rb->setObjectName(prefix + QString::number(n));
        rb->hide();
        group->addButton(rb, n);
    }
}

}  // namespace shell
