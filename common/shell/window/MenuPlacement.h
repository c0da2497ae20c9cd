#pragma once
// Where a drop-down menu opens: beside the clicked label's centre, and a
// submenu beside its parent list, turning left or upward at the window's
// edges.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

QPoint KeyMenuPosition(const QRect& label, QSize window, QSize menu);

// A submenu beside its parent list, level with the row that opens it (2
// pixels gap); on the list's left when it would leave the window's right
// edge, upwards from the row's bottom when it would leave the bottom.
QPoint SubmenuPosition(const QRect& parentList, const QRect& row, QSize submenu, QSize window);

// "Key7" -> 7; anything that does not parse gives -1.
int KeyNumberOf(const QString& labelName);

}  // namespace shell
