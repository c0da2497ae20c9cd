#pragma once
// The hidden gestures: every fifth double-click on the fire-key page's
// background or the engineering page's logo asks for a password that turns
// on the factory mode (and, with the engineer's password, the factory
// controls of the engineering page).

#include <QObject>
#include <QString>

#include "orvandesk/window/PageContext.h"

namespace orvandesk {

class FactoryGestures : public QObject {
    Q_OBJECT
public:
    explicit FactoryGestures(PageContext context, QObject* parent = nullptr);

    void Img_Base_6DblClick();
    void Img_Base_1DblClick();
    bool factoryMode() const { return factoryMode_; }
    void reset() { factoryMode_ = false; }

private:
    bool askPassword(QString& entered);
    void showFireRecorderControls();
    void setFactoryControlsVisible(bool visible);

    PageContext c_;
    bool factoryMode_ = false;
    int doubleClicks_ = 0;
};

}  // namespace orvandesk
