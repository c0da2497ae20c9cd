#pragma once
// What the key page says while no mouse is connected: a status line, so the
// no-device view never looks like a connected one, and, when a mouse is
// present that this user may not open, what is wrong with the one command
// that installs the device rule (selectable, so it can be copied).

#include <QObject>

#include "orvandesk/window/PageContext.h"

class QLabel;

namespace orvandesk {

class NoDeviceNotice : public QObject {
    Q_OBJECT
public:
    explicit NoDeviceNotice(PageContext context, QObject* parent = nullptr);

    // Places both texts for the window size the skin gave.
    void place(QSize skin);
    void showStatus(bool shown);
    void setAccessBlocked(bool blocked);
    // After a language switch.
    void refreshTexts();

private:
    PageContext c_;
    QLabel* status_;
    QLabel* accessHint_;
};

}  // namespace orvandesk
