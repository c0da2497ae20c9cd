// Buttons, boxes, knobs and frames: the small pictures that carry the state of
// a control. Captions are never drawn here; the labels over them carry them.
#include "tools/artwork/Art.h"

namespace artwork {
namespace {

// The three states of most control pictures; addControlPictures pairs them with the suffixes _01,
// _02 and _03 in this order.
enum class Look { Normal, Hover, Active };

// Filled, cut-corner button used for navigation, restore and dialog buttons.
QImage solidButton(int w, int h, Look look, qreal cut) {
    QImage img = canvas(w, h);
    QPainter p;
    beginPainter(p, img);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn sharp and
    // stays inside the w by h canvas.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const QPainterPath shape = chamfered(r, cut, 0, cut, 0);
    QLinearGradient g(0, 0, 0, h);
    switch (look) {
        case Look::Normal:
            g.setColorAt(0, QColor(44, 45, 49));
            g.setColorAt(1, QColor(32, 33, 36));
            p.fillPath(shape, g);
            p.strokePath(shape, QPen(theme::kLine, 1));
            break;
        case Look::Hover:
            g.setColorAt(0, QColor(60, 58, 56));
            g.setColorAt(1, QColor(42, 40, 39));
            p.fillPath(shape, g);
            p.strokePath(shape, QPen(theme::kAccent, 1));
            break;
        case Look::Active:
            g.setColorAt(0, theme::kAccentHi);
            // QColor::darker(118) divides the brightness by 1.18, so the gradient runs from the
            // light accent to a slightly dimmed one.
            g.setColorAt(1, theme::kAccent.darker(118));
            p.fillPath(shape, g);
            p.strokePath(shape, QPen(theme::kAccentLo, 1));
            break;
    }
    // Top sheen line gives the flat shape a little depth.
    p.setPen(QPen(QColor(255, 255, 255, look == Look::Active ? 70 : 22), 1));
    // For SetS (cut 8) the sheen runs from x 9 to 98 at y 1.5; Active draws it at alpha 70, the
    // others at 22.
    p.drawLine(QPointF(cut + 1, 1.5), QPointF(w - 2, 1.5));
    p.end();
    return img;
}

// A page button that leads nowhere yet: no fill, a dashed hairline, and
// on the current page's button a grey bar where the lit one would be.
QImage offButton(int w, int h, bool current, qreal cut) {
    QImage img = canvas(w, h);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    // Same shape call and cut as solidButton, so an off button has the outline of the lit button
    // it stands in for.
    const QPainterPath shape = chamfered(r, cut, 0, cut, 0);
    p.fillPath(shape, QColor(20, 21, 23, 235));
    QPen outline(QColor(74, 76, 81), 1, Qt::DashLine);
    // The pattern replaces DashLine's default: 3 pen widths drawn, 3 skipped, which at width 1 is
    // 3 pixels each.
    outline.setDashPattern({3, 3});
    p.strokePath(shape, outline);
    if (current) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(104, 106, 112));
        // For SetS_05 (100 by 30, cut 8) the bar is x 10, y 26, 80 wide and 2 tall, kept cut + 2
        // in from each side.
        p.drawRect(QRectF(cut + 2, h - 4, w - 2 * cut - 4, 2));
    }
    p.end();
    return img;
}

// Outlined button of the macro tools, so they read apart from page buttons.
QImage outlineButton(int w, int h, Look look) {
    QImage img = canvas(w, h);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const QPainterPath shape = chamfered(r, 0, 5, 0, 5);
    QColor fill = look == Look::Normal  ? QColor(30, 30, 32)
                  : look == Look::Hover ? QColor(46, 40, 36)
                                        : theme::kAccent.darker(135);
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(look == Look::Normal ? theme::kAccentLo : theme::kAccent, 1));
    // Only Normal and Hover get the 2-pixel bottom bar; for MacroS (110 by 27) it is x 1, y 24,
    // 108 wide.
    if (look != Look::Active) {
        p.setPen(Qt::NoPen);
        p.setBrush(look == Look::Hover ? theme::kAccent : theme::kAccentLo);
        p.drawRect(QRectF(1, h - 3, w - 2, 2));
    }
    p.end();
    return img;
}

// The button labels of the key page: a slot with a lit notch on the left.
QImage keySlot(int w, int h, Look look) {
    QImage img = canvas(w, h);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    const QPainterPath shape = chamfered(r, 0, 7, 0, 0);
    QLinearGradient g(0, 0, w, 0);
    if (look == Look::Normal) {
        g.setColorAt(0, QColor(40, 41, 45));
        g.setColorAt(1, QColor(29, 30, 33));
    } else {
        g.setColorAt(0, QColor(74, 46, 26));
        g.setColorAt(1, QColor(38, 34, 32));
    }
    p.fillPath(shape, g);
    p.strokePath(shape, QPen(look == Look::Normal ? theme::kLine : theme::kAccent, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(look == Look::Normal ? theme::kAccentLo : theme::kAccentHi);
    // The notch is 3 pixels wide from x 1, inset 4 pixels at top and bottom: 19 pixels tall for
    // the 27-pixel KeyS.
    p.drawRect(QRectF(1, 4, 3, h - 8));
    p.end();
    return img;
}

// A close cross or a minimise bar. Normal draws only the glyph in the dim text colour; Hover and
// Active add a rounded backing, accent-toned for close and grey for minimise, and draw the glyph
// white.
QImage windowIcon(int size, Look look, bool close) {
    QImage img = canvas(size, size);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(0.5, 0.5, size - 1, size - 1);
    if (look != Look::Normal) {
        p.setPen(Qt::NoPen);
        p.setBrush(look == Look::Hover ? (close ? theme::kAccent : QColor(70, 71, 76))
                                       : (close ? theme::kAccentLo : QColor(50, 51, 55)));
        p.drawRoundedRect(r, 3, 3);
    }
    const QColor ink = look == Look::Normal ? theme::kTextDim : QColor(255, 255, 255);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The glyph keeps a 30 percent margin: at size 18, m is 5.4, so the cross spans 5.4 to 12.6
    // and the minimise bar sits at y 11.16.
    const qreal m = size * 0.3;
    if (close) {
        p.drawLine(QPointF(m, m), QPointF(size - m, size - m));
        p.drawLine(QPointF(size - m, m), QPointF(m, size - m));
    } else {
        p.drawLine(QPointF(m, size * 0.62), QPointF(size - m, size * 0.62));
    }
    p.end();
    return img;
}

// Draws a wire globe: outline, a meridian ellipse 45 percent as wide, the equator and two
// parallels at half the radius. At that height the circle's half-width is about 0.866 r, so 0.86 r
// ends just inside it.
void globe(QPainter& p, QPointF c, qreal r, const QColor& ink) {
    p.save();
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x() - r * 0.86, c.y() - r * 0.5),
               QPointF(c.x() + r * 0.86, c.y() - r * 0.5));
    p.drawLine(QPointF(c.x() - r * 0.86, c.y() + r * 0.5),
               QPointF(c.x() + r * 0.86, c.y() + r * 0.5));
    p.restore();
}

// Web strip: blank when idle (the background shows the link), lit when hovered,
// filled when pressed.
QImage webStrip(int w, int h, int state) {
    QImage img = canvas(w, h);
    // State 1 returns the canvas with nothing painted, so the link printed on the background is
    // what shows.
    if (state == 1) return img;
    QPainter p;
    beginPainter(p, img);
    // The link area is given in background coordinates; shifting it by minus the strip's origin
    // puts it in this picture's coordinates.
    const QRectF pill(webLinkArea().translated(-webStripOrigin()));
    // Only state 2 gets the translucent accent pill, grown 6 pixels left and right and 4 above and
    // below; states 2 and 3 both draw the globe, text and underline.
    if (state == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(249, 100, 1, 60));
        p.drawRoundedRect(pill.adjusted(-6, -4, 6, 4), 4, 4);
    }
    globe(p, QPointF(pill.left() + 12, pill.center().y()), 10, theme::kAccentHi);
    // The text starts 30 pixels in: the globe, centred 12 in with radius 10, ends at 22, leaving
    // an 8-pixel gap.
    drawText(p, pill.adjusted(30, 0, 0, 0), webLinkText(), uiFont(13, true, 1.0), theme::kAccentHi);
    p.setPen(QPen(theme::kAccent, 2));
    // The underline is as long as the text measured in the same font and sits 1 pixel below the
    // link area.
    p.drawLine(QPointF(pill.left() + 30, pill.bottom() + 1),
               QPointF(pill.left() + 30 + textWidth(webLinkText(), uiFont(13, true, 1.0)),
                       pill.bottom() + 1));
    p.end();
    return img;
}

QImage checkBox(bool on) {
    QImage img = canvas(16, 16);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(1.5, 1.5, 13, 13);
    p.setPen(QPen(on ? theme::kAccent : QColor(110, 112, 118), 1));
    p.setBrush(on ? theme::kAccent : QColor(24, 24, 26));
    p.drawRoundedRect(r, 2.5, 2.5);
    if (on) {
        p.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.8), QPointF(11.6, 5.2)}));
    }
    p.end();
    return img;
}

QImage radio(bool on) {
    QImage img = canvas(15, 15);
    QPainter p;
    beginPainter(p, img);
    p.setPen(QPen(on ? theme::kAccent : QColor(110, 112, 118), 1.2));
    p.setBrush(QColor(24, 24, 26));
    p.drawEllipse(QRectF(1.5, 1.5, 12, 12));
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme::kAccent);
        // The 6-pixel dot from 4.5 is centred at 7.5, the same centre as the 12-pixel ring from
        // 1.5.
        p.drawEllipse(QRectF(4.5, 4.5, 6, 6));
    }
    p.end();
    return img;
}

// Knob of a value bar: a lit segment over the slot the page picture draws.
QImage knob(int w, int h) {
    QImage img = canvas(w, h);
    QPainter p;
    beginPainter(p, img);
    // The core is 2 pixels in from each side: for Bar1 (26 by 18) the glow is x 1, 24 wide, 12
    // tall, and the core x 2, 22 wide, 8 tall.
    const qreal sw = w - 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(249, 100, 1, 55));
    p.drawRoundedRect(QRectF((w - sw) / 2 - 1, 3, sw + 2, h - 6), 3, 3);
    QLinearGradient g(0, 5, 0, h - 5);
    g.setColorAt(0, theme::kAccentHi);
    g.setColorAt(1, theme::kAccent);
    p.setBrush(g);
    p.drawRoundedRect(QRectF((w - sw) / 2, 5, sw, h - 10), 2, 2);
    p.end();
    return img;
}

QImage colourFrame() {
    QImage img = canvas(32, 40);
    QPainter p;
    beginPainter(p, img);
    // Square outside so the colour shape under the frame never shows at the corners.
    QPainterPath outer;
    outer.addRect(QRectF(0, 0, 32, 40));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(4, 4, 24, 32), 3, 3);
    // Only the area between the 32 by 40 edge and the rounded 24 by 32 window is filled; the
    // window itself is left unpainted.
    p.fillPath(outer.subtracted(inner), QColor(22, 22, 24));
    p.setPen(QPen(theme::kLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 31, 39));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 25, 33), 3, 3);
    p.setPen(QPen(theme::kAccent, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 38.5), QPointF(21, 38.5));
    p.end();
    return img;
}

// Icon of a macro event row, by the kind digit of its line: 0 pause,
// 1 press, 2 release, 3 pointer move, 7 repeat start, 8 repeat end. The
// digits no event uses get a plain dot.
QImage macroEventIcon(int kind) {
    QImage img = canvas(20, 20);
    QPainter p;
    beginPainter(p, img);
    const QPen line(theme::kAccent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case 0:  // a clock
            p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
            p.drawLine(QPointF(10, 10), QPointF(10, 5.5));
            p.drawLine(QPointF(10, 10), QPointF(13, 11.5));
            break;
        case 1:
        case 2: {  // a key cap with an arrow down (press) or up (release)
            p.setPen(QPen(theme::kTextDim, 1.2));
            p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2.5, 2.5);
            p.setPen(line);
            // Press draws the shaft down from 6.5 to 13.5 with barbs 3 pixels back up, an arrow
            // pointing down; release swaps the ends and the barb sign.
            const qreal from = kind == 1 ? 6.5 : 13.5;
            const qreal to = kind == 1 ? 13.5 : 6.5;
            const qreal head = kind == 1 ? -3 : 3;
            p.drawLine(QPointF(10, from), QPointF(10, to));
            p.drawLine(QPointF(10, to), QPointF(7, to + head));
            p.drawLine(QPointF(10, to), QPointF(13, to + head));
            break;
        }
        case 3:  // four-way arrows
            p.drawLine(QPointF(10, 3), QPointF(10, 17));
            p.drawLine(QPointF(3, 10), QPointF(17, 10));
            for (const QPointF& tip : {QPointF(10, 3), QPointF(10, 17)}) {
                // The barb offset points back toward the centre: +2.5 for the top tip at y 3, -2.5
                // for the bottom tip at 17.
                const qreal d = tip.y() < 10 ? 2.5 : -2.5;
                p.drawLine(tip, tip + QPointF(-2.5, d));
                p.drawLine(tip, tip + QPointF(2.5, d));
            }
            for (const QPointF& tip : {QPointF(3, 10), QPointF(17, 10)}) {
                const qreal d = tip.x() < 10 ? 2.5 : -2.5;
                p.drawLine(tip, tip + QPointF(d, -2.5));
                p.drawLine(tip, tip + QPointF(d, 2.5));
            }
            break;
        case 7:  // a loop arrow
            // Qt arc angles are in sixteenths of a degree: the arc starts at 100 degrees and
            // sweeps 290, and the two strokes after it draw the head near that start.
            p.drawArc(QRectF(4, 4, 12, 12), 100 * 16, 290 * 16);
            p.drawLine(QPointF(8.5, 4.2), QPointF(11.5, 2.2));
            p.drawLine(QPointF(8.5, 4.2), QPointF(11.2, 6.6));
            break;
        case 8:  // a stop square
            p.setBrush(theme::kAccent);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(5, 5, 10, 10), 1.5, 1.5);
            break;
        // Kinds 4, 5 and 6, which the loop in addControlPictures also asks for, and any other
        // value land here.
        default:
            p.setBrush(theme::kTextFaint);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
            break;
    }
    p.end();
    return img;
}

}  // namespace

void addControlPictures(Pictures& out) {
    const Look looks[3] = {Look::Normal, Look::Hover, Look::Active};
    for (int i = 0; i < 3; ++i) {
        const QString n = QStringLiteral("_0%1").arg(i + 1);
        out.push_back({"SetS" + n, solidButton(100, 30, looks[i], 8)});
        out.push_back({"BtnS" + n, solidButton(110, 27, looks[i], 7)});
        // Key slots and the minimise icon use Normal, then Hover for both the second and third
        // picture.
        out.push_back({"KeyS" + n, keySlot(170, 27, i == 0 ? Look::Normal : Look::Hover)});
        out.push_back({"ExitS" + n, windowIcon(18, looks[i], true)});
        out.push_back({"MiniS" + n, windowIcon(18, i == 0 ? Look::Normal : Look::Hover, false)});
        out.push_back({"MacroS" + n, outlineButton(110, 27, looks[i])});
        out.push_back({"MacroBtnS" + n, outlineButton(44, 27, looks[i])});
        out.push_back({"WebS" + n, webStrip(200, 66, i + 1)});
    }
    // The page strip while no mouse is connected: hollow and unlit, with a
    // grey mark instead of the orange fill on the current page's button.
    out.push_back({"SetS_04", offButton(100, 30, false, 8)});
    out.push_back({"SetS_05", offButton(100, 30, true, 8)});
    out.push_back({"CbS_D", checkBox(false)});
    out.push_back({"CbS_E", checkBox(true)});
    out.push_back({"RdS_D", radio(false)});
    out.push_back({"RdS_E", radio(true)});
    // The idle bar knobs are blank canvases of the knob size; only the _E pictures draw the lit
    // knob.
    out.push_back({"Bar1_D", canvas(26, 18)});
    out.push_back({"Bar1_E", knob(26, 18)});
    out.push_back({"Bar2_D", canvas(20, 18)});
    out.push_back({"Bar2_E", knob(20, 18)});
    out.push_back({"Col_F", colourFrame()});
    // Kinds 0 to 8 give nine pictures, MacroEvent0 to MacroEvent8; 4, 5 and 6 are plain dots.
    for (int kind = 0; kind <= 8; ++kind)
        out.push_back({QStringLiteral("MacroEvent%1").arg(kind), macroEventIcon(kind)});
}

}  // namespace artwork
