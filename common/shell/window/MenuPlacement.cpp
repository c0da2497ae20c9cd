/*
 * Holds pure geometry helpers for placing menus; none of them touch a widget. `KeyMenuPosition`
 * puts the menu's corner at the label's centre and flips it left or up when it would reach the
 * window's edge.
 */
#include "common/shell/window/MenuPlacement.h"

#include <algorithm>

namespace shell {

QPoint KeyMenuPosition(const QRect& label, QSize window, QSize menu) {
    const int x = label.x();
    const int y = label.y();
    const int w = label.width();
    const int h = label.height();
    // Example: label (300,100, 40x20), window 400x300 and menu 160x120. Because 300 + 40 + 160 =
    // 500 is not below 400, left = 320 - 160 = 160. Because 240 < 300, top = 110. A menu exactly
    // touching the edge also flips.
    const int left = x + w + menu.width() < window.width() ? x + w / 2 : x + w / 2 - menu.width();
    const int top = y + h + menu.height() < window.height() ? y + h / 2 : y + h / 2 - menu.height();
    return {left, top};
}

QPoint SubmenuPosition(const QRect& parentList, const QRect& row, QSize submenu, QSize window) {
    constexpr int kGap = 2;
    int x = parentList.x() + parentList.width() + kGap;
    if (x + submenu.width() > window.width()) x = parentList.x() - kGap - submenu.width();
    int y = row.y();
    if (y + submenu.height() > window.height()) y = row.y() + row.height() - submenu.height();
    // Clamped at 0, so a submenu larger than the space on either side still starts inside the
    // window.
    return {std::max(0, x), std::max(0, y)};
}

int KeyNumberOf(const QString& labelName) {
    if (!labelName.startsWith(QLatin1String("Key"))) return -1;
    bool ok = false;
    // Bare "Key" leaves an empty string that does not parse, so it also gives -1.
    const int n = labelName.mid(3).toInt(&ok);
    return ok ? n : -1;
}

}  // namespace shell
