/*
 * Shows a borderless, always-on-top tool window that paints a ring of twelve orange dots, with a
 * bright dot walking round it, and a grey arc that turns and pulses. A 50 ms timer advances
 * `frame_` through 24 values and asks for a repaint, and `paintEvent` derives every position, size
 * and alpha from that one counter. The timer runs only between `showEvent` and `hideEvent`. The
 * constructor and `showCentred` both place the window over `main_` through `CentreOver`.
 */
#include "common/shell/window/BusyWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace shell {

namespace {
// One full cycle: the bright dot steps once every two frames round the twelve dots, and the arc
// turns 15 degrees a frame, so both close their circle after 24 frames, 1.2 s at 50 ms.
constexpr int kFrames = 24;
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 192;
}  // namespace

TFormLoadingUI::TFormLoadingUI(QWidget* main)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      main_(main) {
    setObjectName(QStringLiteral("TFormLoadingUI"));
    // Black is the see-through colour of this window: the ring floats alone.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    // The constructor puts the window 40 pixels below the main window's centre, while
    // `showCentred` later recentres it with no offset.
    if (main_ != nullptr) move(CentreOver(main_->frameGeometry(), size(), 40));
    animation_.setInterval(50);
    connect(&animation_, &QTimer::timeout, this, [this] {
        // Wraps at kFrames, so `frame_` stays in 0..23 and the sine in `paintEvent` repeats
        // without a jump.
        frame_ = (frame_ + 1) % kFrames;
        update();
    });
}

void TFormLoadingUI::showEvent(QShowEvent* event) {
    animation_.start();
    QWidget::showEvent(event);
}

void TFormLoadingUI::hideEvent(QHideEvent* event) {
    animation_.stop();
    QWidget::hideEvent(event);
}

// Example: outer (100,100, 800x600) and inner 206x196 give x = 100 + 594/2 = 397 and y = 100 +
// 404/2 + 40 = 342 with extraTop 40. An inner size larger than outer gives a negative half,
// truncated toward zero.
QPoint TFormLoadingUI::CentreOver(const QRect& outer, QSize inner, int extraTop) {
    return {outer.left() + (outer.width() - inner.width()) / 2,
            outer.top() + (outer.height() - inner.height()) / 2 + extraTop};
}

void TFormLoadingUI::showCentred() {
    if (main_ != nullptr) move(CentreOver(main_->frameGeometry(), size()));
    show();
    raise();
}

void TFormLoadingUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF picture((width() - kPictureWidth) / 2.0, (height() - kPictureHeight) / 2.0,
                         kPictureWidth, kPictureHeight);
    const QPointF centre = picture.center();
    // A ring of twelve dots, the brightest one walking round.
    const int dots = 12;
    const double radius = 58;
    for (int i = 0; i < dots; ++i) {
        // Offset by -90 degrees so dot 0 sits straight above the centre (screen y grows downward),
        // and rising i goes clockwise.
        const double angle = 2 * M_PI * i / dots - M_PI / 2;
        // Frames since the bright dot passed dot i. At frame_ 6 the head is dot 3: dot 3 has age
        // 0, dot 2 age 1, and dot 4 age (3 - 4 + 12) % 12 = 11.
        const int age = ((frame_ / 2) - i + dots) % dots;
        // Alpha falls by 20 per step: 255, 235, ... 55 at age 10. Only age 11 (255 - 220 = 35) is
        // lifted to the floor of 40.
        const int alpha = std::max(40, 255 - age * 20);
        QColor colour(249, 100, 1, alpha);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const double r = age == 0 ? 11 : 8;
        p.drawEllipse(
            QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle)),
            r, r);
    }
    QPen pen(QColor(225, 225, 225, 160), 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Sweep runs 90 ± 60 degrees: 150 at frame 6 and 30 at frame 18. QPainter arcs take 1/16
    // degree, and the negative start turns the arc clockwise 15 degrees per frame.
    const double sweep = 90 + 60 * std::sin(frame_ * 2 * M_PI / kFrames);
    p.drawArc(QRectF(centre.x() - 30, centre.y() - 30, 60, 60), -frame_ * 16 * 15,
              static_cast<int>(sweep * 16));
}

}  // namespace shell
