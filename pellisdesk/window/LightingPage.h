#pragma once
// The lighting page of pellisdesk: three lighting modes, two colour modes
// with one colour each (typed or picked) and four ten-position time
// sliders. The choices stay on the page until the parameters are written;
// while the mouse marks its lighting as fixed they are neither shown nor
// taken.

#include <QColor>
#include <QObject>
#include <array>

#include "pellisdesk/window/PageContext.h"

namespace shell {
class SkinSlider;
}

namespace pellisdesk {

class LightingPage : public QObject {
    Q_OBJECT
public:
    explicit LightingPage(const PageContext& context, QObject* parent = nullptr);

    void RefreshLighting();
    void LightingToDataBuf();

    // Colour n (1, 2) from its three fields, each corrected to 0..255.
    QColor colour(int n) const;
    void setColour(int n, const QColor& colour);
    // A click on a colour shape: the colour dialog.
    void cs_ModeClick(int n);
    int timePosition(int strip) const;  // 0 off, 1 rise, 2 on, 3 fall
    void setTimePosition(int strip, int position);

private:
    void showColour(int n);

    PageContext c_;
    std::array<shell::SkinSlider*, 4> sliders_{};
};

}  // namespace pellisdesk
