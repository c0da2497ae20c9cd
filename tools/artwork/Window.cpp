// The window background, the update banner, the dialog background, the insert
// box backgrounds and the application icon.
#include <QtMath>

#include "tools/artwork/Art.h"

namespace artwork {
namespace {

// Holds the layout tables for this file. It is default-constructed until setLayout replaces it and
// is read only through layout().
Layout g_layout;

// Draws 45° lines (each rises the area's height over the same run), clipped to the shape. Starting
// one height left of the area covers its lower-left corner. For example, area width 170, height 50
// and step 7 give x from 810 to under 1030, about 32 lines. save and restore undo the clip and the
// pen.
void hatch(QPainter& p, const QPainterPath& clip, const QRectF& area, const QColor& c, qreal step) {
    p.save();
    p.setClipPath(clip);
    p.setPen(QPen(c, 1));
    for (qreal x = area.left() - area.height(); x < area.right(); x += step)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    p.restore();
}

// Shaped windows show their window colour through transparent pixels; a
// half-transparent edge pixel would mix with it and fringe the outline. So the
// outline pixels of shaped pictures are made either clear or solid.
void hardenOutline(QImage& img) {
    // Needs unpremultiplied ARGB32, so the stored RGB is the real colour when a pixel is made
    // solid.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0 || a == 255) continue;
            // Alpha is split at 128. Alpha 100 becomes fully clear, and alpha 200 becomes opaque
            // with its colour kept.
            line[x] =
                a < 128 ? qRgba(0, 0, 0, 0) : qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
        }
    }
}

QImage background() {
    QImage img = canvas(1030, 662);
    QPainter p;
    beginPainter(p, img);
    const QRectF outer(1.5, 1.5, 1027, 659);
    const QPainterPath shape = chamfered(outer, 28, 10, 28, 10);
    QLinearGradient g(0, 0, 0, 662);
    g.setColorAt(0, theme::kShellTop);
    g.setColorAt(0.14, theme::kShell);
    g.setColorAt(1, QColor(13, 14, 16));
    p.fillPath(shape, g);
    // Very faint hatching (alpha 10 and 6) in the bottom-right corner and behind the header,
    // clipped to the shell.
    hatch(p, shape, QRectF(860, 612, 170, 50), QColor(255, 255, 255, 10), 7);
    hatch(p, shape, QRectF(300, 2, 360, 76), QColor(255, 255, 255, 6), 9);

    // Header: word mark, hairline under it, web link.
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kAccent);
    // A six-point accent chevron pointing right, with its inner notch at (30, 44).
    p.drawPolygon(QPolygonF({QPointF(22, 26), QPointF(30, 26), QPointF(38, 44), QPointF(30, 62),
                             QPointF(22, 62), QPointF(30, 44)}));
    drawText(p, QRectF(44, 18, 220, 34), QStringLiteral("ORVAN"), uiFont(28, true, 4),
             theme::kText);
    drawText(p, QRectF(46, 50, 220, 14), QStringLiteral("GAMING MOUSE"), uiFont(9, true, 3.2),
             theme::kTextDim);
    // The separator spans x 24..1006. The accent gives way to the line colour by 18% of its
    // length, then fades.
    QLinearGradient sep(24, 0, 1006, 0);
    sep.setColorAt(0, theme::kAccent);
    sep.setColorAt(0.18, theme::kLine);
    sep.setColorAt(1, QColor(58, 59, 63, 40));
    p.setPen(QPen(QBrush(sep), 1));
    p.drawLine(QPointF(24, 78.5), QPointF(1006, 78.5));

    const QRectF link = webLinkArea();
    p.setPen(QPen(theme::kTextDim, 1.3));
    p.setBrush(Qt::NoBrush);
    const QPointF c(link.left() + 12, link.center().y());
    p.drawEllipse(c, 10, 10);
    p.drawEllipse(c, 4.5, 10);
    p.drawLine(QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()));
    // Two parallels at ±5 px. A half-length of 8.6 ≈ √(10² − 5²) makes them end on the 10-pixel
    // circle.
    p.drawLine(QPointF(c.x() - 8.6, c.y() - 5), QPointF(c.x() + 8.6, c.y() - 5));
    p.drawLine(QPointF(c.x() - 8.6, c.y() + 5), QPointF(c.x() + 8.6, c.y() + 5));
    drawText(p, link.adjusted(30, 0, 0, 0), webLinkText(), uiFont(13, true, 1.0), theme::kTextDim);

    // Content well shared by all pages. No accent on its edge: every page
    // shows this picture, and the selected page button already says which
    // page is up.
    const QPainterPath well = chamfered(QRectF(84.5, 125.5, 926, 481), 14, 0, 14, 0);
    // The well is filled and then stroked with the soft line colour only.
    p.fillPath(well, QColor(21, 22, 24));
    p.strokePath(well, QPen(theme::kLineSoft, 1));

    // Side rail.
    p.setPen(QPen(theme::kLineSoft, 1));
    p.drawLine(QPointF(48.5, 140), QPointF(48.5, 592));
    p.setPen(Qt::NoPen);
    // Three 7-pixel squares, 14 px apart, centred on the rail (45 + 3.5 = 48.5). Only the first
    // takes the accent.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? theme::kAccent : theme::kLine);
        p.drawRect(QRectF(45, 140 + i * 14, 7, 7));
    }
    drawText(p, QRectF(900, 622, 100, 26), QStringLiteral("v1.0"), uiFont(10, false, 1),
             theme::kTextFaint, Qt::AlignRight | Qt::AlignVCenter);

    // Rim: hairline all round, accent on the two long chamfers.
    p.strokePath(shape, QPen(theme::kLine, 1));
    p.setPen(QPen(theme::kAccent, 2, Qt::SolidLine, Qt::FlatCap));
    // Traces the 28-pixel top-left chamfer and then the top edge to x 120. The next pair mirrors
    // this at the bottom-right, back to x 910.
    p.drawLine(QPointF(1.5, 1.5 + 28), QPointF(1.5 + 28, 1.5));
    p.drawLine(QPointF(1.5 + 28, 1.5), QPointF(120, 1.5));
    p.drawLine(QPointF(1028.5, 660.5 - 28), QPointF(1028.5 - 28, 660.5));
    p.drawLine(QPointF(1028.5 - 28, 660.5), QPointF(910, 660.5));
    p.end();
    // Runs after p.end(), so the finished image's outline pixels are made clear or solid.
    hardenOutline(img);
    return img;
}

void chip(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(theme::kAccentLo, 2));
    // Five pins on each side, each 6 px long. The offsets run from 8 to size-8, so a 48-pixel chip
    // has pins at +8, +16, +24, +32 and +40. The body is drawn after the pins and covers their
    // inner ends.
    for (int i = 0; i < 5; ++i) {
        const qreal t = r.top() + 8 + i * (r.height() - 16) / 4;
        const qreal l = r.left() + 8 + i * (r.width() - 16) / 4;
        p.drawLine(QPointF(r.left() - 6, t), QPointF(r.left(), t));
        p.drawLine(QPointF(r.right(), t), QPointF(r.right() + 6, t));
        p.drawLine(QPointF(l, r.top() - 6), QPointF(l, r.top()));
        p.drawLine(QPointF(l, r.bottom()), QPointF(l, r.bottom() + 6));
    }
    p.setPen(QPen(theme::kAccent, 1.5));
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(r, 4, 4);
    // An upward arrow in the chip centre: a 20-pixel shaft with an 8-pixel head.
    p.setPen(QPen(theme::kAccentHi, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = r.center();
    p.drawLine(QPointF(c.x(), c.y() + 10), QPointF(c.x(), c.y() - 10));
    p.drawPolyline(QPolygonF({QPointF(c.x() - 8, c.y() - 2), QPointF(c.x(), c.y() - 10),
                              QPointF(c.x() + 8, c.y() - 2)}));
    p.restore();
}

QImage updateBanner() {
    QImage img = canvas(540, 102);
    QPainter p;
    beginPainter(p, img);
    const QPainterPath shape = chamfered(QRectF(0.5, 0.5, 539, 101), 12, 0, 12, 0);
    p.fillPath(shape, theme::kPanel);
    p.strokePath(shape, QPen(theme::kLineSoft, 1));
    chip(p, QRectF(30, 27, 48, 48));
    // The path label sits in this field (lbl_LoadBin of the layout table).
    const Layout& l = layout();
    // Positions are taken relative to P5's origin, so the field follows lbl_LoadBin when the
    // layout changes. Its right edge stays at 528. For example, path.x = 110 gives left 100 and
    // width 428.
    const QPointF origin(l.page.x("P5"), l.page.y("P5"));
    const QPointF path = QPointF(l.page.x("lbl_LoadBin"), l.page.y("lbl_LoadBin")) - origin;
    const QRectF field(path.x() - 10, path.y() - 8, 540 - 12 - (path.x() - 10), 34);
    p.setPen(QPen(theme::kLine, 1));
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(field, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::kAccent);
    // An accent bar, 60 px long and 2 px high, on the field's bottom edge.
    p.drawRect(QRectF(field.left(), field.bottom() - 1, 60, 2));
    p.end();
    return img;
}

QImage dialogBackground() {
    QImage img = canvas(1000, 660);
    QPainter p;
    beginPainter(p, img);
    // The panel is centred on the canvas: 310.5 + 379/2 = 500 and 228.5 + 203/2 = 330.
    const QRectF panel(310.5, 228.5, 379, 203);
    const QPainterPath shape = chamfered(panel, 16, 0, 16, 0);
    QLinearGradient g(0, panel.top(), 0, panel.bottom());
    g.setColorAt(0, QColor(34, 35, 38));
    g.setColorAt(1, QColor(24, 25, 27));
    p.fillPath(shape, g);
    p.setPen(QPen(theme::kLineSoft, 1));
    // A divider 44 px below the top, inset 12 px at each end.
    p.drawLine(QPointF(panel.left() + 12, panel.top() + 44),
               QPointF(panel.right() - 12, panel.top() + 44));
    p.strokePath(shape, QPen(theme::kLine, 1));
    p.setPen(QPen(theme::kAccent, 2, Qt::SolidLine, Qt::FlatCap));
    // The accent follows the 16-pixel top-left chamfer, then the top edge to 90 px from the left.
    p.drawLine(QPointF(panel.left(), panel.top() + 16), QPointF(panel.left() + 16, panel.top()));
    p.drawLine(QPointF(panel.left() + 16, panel.top()), QPointF(panel.left() + 90, panel.top()));
    p.end();
    hardenOutline(img);
    return img;
}

void watermark(QPainter& p, int kind) {
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 18), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Bottom right, clear of the options and the start button.
    const QPointF c(183, 104);
    // translate, scale, translate back scales about c by 0.55, so the shapes are written in
    // full-size units around c.
    p.translate(c);
    p.scale(0.55, 0.55);
    p.translate(-c);
    // Kind 0 draws the key and 1 the move cross. Every other value draws the clock.
    if (kind == 0) {  // key
        p.drawRoundedRect(QRectF(c.x() - 22, c.y() - 20, 44, 40), 6, 6);
        p.drawRoundedRect(QRectF(c.x() - 14, c.y() - 13, 28, 22), 3, 3);
    } else if (kind == 1) {  // move
        p.drawLine(QPointF(c.x() - 22, c.y()), QPointF(c.x() + 22, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 22), QPointF(c.x(), c.y() + 22));
        // s = -1 and s = 1 put arrowheads on both ends of both axes.
        for (int s : {-1, 1}) {
            p.drawPolyline(
                QPolygonF({QPointF(c.x() + s * 16, c.y() - 6), QPointF(c.x() + s * 22, c.y()),
                           QPointF(c.x() + s * 16, c.y() + 6)}));
            p.drawPolyline(
                QPolygonF({QPointF(c.x() - 6, c.y() + s * 16), QPointF(c.x(), c.y() + s * 22),
                           QPointF(c.x() + 6, c.y() + s * 16)}));
        }
    } else {  // clock
        p.drawEllipse(c, 22, 22);
        p.drawLine(c, QPointF(c.x(), c.y() - 14));
        p.drawLine(c, QPointF(c.x() + 10, c.y() + 4));
    }
    p.restore();
}

QImage insertBase(int kind) {
    QImage img = canvas(207, 162);
    QPainter p;
    beginPainter(p, img);
    const QRectF r(0.5, 0.5, 206, 161);
    const QPainterPath shape = chamfered(r, 8, 0, 8, 0);
    p.fillPath(shape, theme::kPanel);
    p.strokePath(shape, QPen(theme::kLine, 1));
    watermark(p, kind);
    p.setPen(QPen(theme::kLineSoft, 1));
    // A soft divider at y 121.5, inset 10 px on each side.
    p.drawLine(QPointF(10, 121.5), QPointF(197, 121.5));
    p.setPen(QPen(theme::kAccent, 2, Qt::SolidLine, Qt::FlatCap));
    // The accent tick runs along the top edge from x 8 to x 46.
    p.drawLine(QPointF(8, 1), QPointF(46, 1));
    p.end();
    return img;
}

}  // namespace

QImage appIcon(int size, const QColor& accent) {
    QImage img = canvas(size, size);
    QPainter p;
    beginPainter(p, img);
    // Drawn on a 256-pixel grid; smaller sizes are the same shapes scaled,
    // not a shrunken bitmap.
    p.scale(size / 256.0, size / 256.0);
    const QPainterPath tile = chamfered(QRectF(8, 8, 240, 240), 48, 16, 48, 16);
    QLinearGradient g(0, 8, 0, 248);
    g.setColorAt(0, QColor(40, 41, 45));
    g.setColorAt(1, QColor(16, 17, 19));
    p.fillPath(tile, g);
    p.strokePath(tile, QPen(accent, 6));
    // The mouse outline is symmetric about x 128: rounded ends joined by straight sides from y 118
    // to y 150.
    QPainterPath mouse;
    mouse.moveTo(128, 44);
    mouse.cubicTo(92, 44, 74, 76, 74, 118);
    mouse.lineTo(74, 150);
    mouse.cubicTo(74, 192, 98, 214, 128, 214);
    mouse.cubicTo(158, 214, 182, 192, 182, 150);
    mouse.lineTo(182, 118);
    mouse.cubicTo(182, 76, 164, 44, 128, 44);
    p.fillPath(mouse, QColor(232, 232, 232));
    // Dark strokes split the two buttons, with the crosswise line at y 116.
    p.setPen(QPen(QColor(16, 17, 19), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(128, 48), QPointF(128, 112));
    p.drawLine(QPointF(78, 116), QPointF(178, 116));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The wheel and the chevron below it take the accent, so each caller's colour shows on the
    // body as well as the rim.
    p.drawRoundedRect(QRectF(120, 64, 16, 32), 8, 8);
    p.drawPolygon(QPolygonF({QPointF(108, 150), QPointF(128, 140), QPointF(148, 150),
                             QPointF(148, 162), QPointF(128, 152), QPointF(108, 162)}));
    p.end();
    return img;
}

const Layout& layout() {
    // Returns the table set by setLayout. Before that it is the default-constructed Layout.
    return g_layout;
}
void setLayout(Layout l) {
    g_layout = std::move(l);
}

QPointF webStripOrigin() {
    // The web strip's position comes from the org table's "Web" entry, not the page table.
    return QPointF(layout().org.x("Web"), layout().org.y("Web"));
}
QRectF webLinkArea() {
    // The clickable area is 100 x 22, offset (58, 22) from the strip origin. Both window
    // backgrounds draw their link here.
    return QRectF(webStripOrigin() + QPointF(58, 22), QSizeF(100, 22));
}
QString webLinkText() {
    return QStringLiteral("www");
}

void addWindowPictures(Pictures& out) {
    out.push_back({"Update", updateBanner()});
    out.push_back({"Msg", dialogBackground()});
    // The argument is the watermark kind: 0 key, 1 move, 2 clock.
    out.push_back({"InsertKeyBase", insertBase(0)});
    out.push_back({"InsertXYBase", insertBase(1)});
    out.push_back({"InsertDelayBase", insertBase(2)});
    out.push_back({"AppIcon", appIcon(256, theme::kAccent)});
}

QImage windowBackground() {
    // Gives other files access to this file's background().
    return background();
}

}  // namespace artwork

namespace artwork {

QImage dialogPicture() {
    // Pellis.cpp recolours this picture and the delay panel below through these wrappers.
    return dialogBackground();
}

QImage insertDelayPicture() {
    return insertBase(2);
}

void hardenShapeOutline(QImage& img) {
    // Applies the same clear-or-solid rule used for this file's shaped pictures.
    hardenOutline(img);
}

}  // namespace artwork
