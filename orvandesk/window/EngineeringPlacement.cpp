/*
 * Geometry helpers for the key menu on the engineering page. The key number parsed from a button
 * name chooses which placement rules EngineeringMenuPosition applies.
 */
#include "orvandesk/window/EngineeringPlacement.h"

namespace orvandesk {

int EngineeringKeyNumberOf(const QString& buttonName) {
    bool ok = false;
    const int n = buttonName.right(3).toInt(&ok);
    return ok ? n : -1;
}

QPoint EngineeringMenuPosition(const EngineeringMenuInput& in) {
    const bool combo = in.number < 100;
    const int groupLeft = combo ? in.group.left() : 0;
    int left = in.button.left() + groupLeft + 10;
    // With button left 300 and width 40, a menu 200 wide and tabs 450 wide: 300+200 > 450, so left
    // = 300+40-200+10 = 150.
    if (in.tabs.width() < in.button.left() + groupLeft + in.menu.width()) {
        left = in.button.left() + groupLeft + in.button.width() - in.menu.width() + 10;
    }
    int top = in.currentTop;
    // For every number except 200 and 300, the menu's bottom sits 38 px below the sum of the tab,
    // group and button tops.
    if (in.number != 200 && in.number != 300) {
        top = in.tabs.top() + in.group.top() + in.button.top() + 38 - in.menu.height();
    }
    return {left, top};
}

}  // namespace orvandesk
