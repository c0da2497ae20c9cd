#pragma once
// Where the key menu opens for a key button of the engineering page.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace orvandesk {

// The engineering page's key buttons carry their number in the last three
// characters of their name ("TLKey105" -> 105); -1 when they do not parse.
int EngineeringKeyNumberOf(const QString& buttonName);

// Placement on the engineering page. `group` is the button's group box,
// `groupLeft` counts only for the combination-key group; `tabs` is the tab
// control. `top` keeps its value for the numbers 200 and 300.
struct EngineeringMenuInput {
    int number = 0;
    QRect button;
    QRect group;
    QRect tabs;
    QSize menu;
    int currentTop = 0;
};
QPoint EngineeringMenuPosition(const EngineeringMenuInput& in);

}  // namespace orvandesk
