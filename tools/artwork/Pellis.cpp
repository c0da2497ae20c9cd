// pellisdesk's skin: its own window, pages and mouse drawing in the look of
// the family (dark shell, one accent), and the shared control pictures
// turned to its teal accent.
#include <QtMath>

#include "tools/artwork/Art.h"

namespace artwork {
namespace {

// kTeal is the accent for strokes, ticks and leader dots. kTealHi is the lighter tone used for
// marks drawn over filled shapes, such as the logo's bars, the hourglass sand and the chevrons.
const QColor kTeal(24, 200, 220);
const QColor kTealHi(110, 232, 244);

// The whole window picture is 900 x 600. The rim insets and the two corner accents in background()
// are worked out from these two sizes.
constexpr int kWidth = 900;
constexpr int kHeight = 600;
// The content area of the four pages (Img_P) in window coordinates.
QPointF PageOrigin() {
    // Reads the layout table on every call, so setLayout must have run first. Every page picture
    // is drawn relative to this point, and inPage subtracts it.
    return QPointF(layout().page.x("Img_P"), layout().page.y("Img_P"));
}
// Each page canvas has this size. The well in background() is half a pixel larger on every side,
// so its 1-pixel stroke falls just outside the page area.
constexpr QSizeF kPageSize(852, 424);

// The family's accent (orange hues) becomes teal; greys and whites stay.
QImage toTeal(QImage img) {
    // Converts to unpremultiplied ARGB32 so that each scan line can be read and written as plain
    // QRgb values, whatever format the source picture had.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            int h = 0, s = 0, v = 0, a = 0;
            c.getHsv(&h, &s, &v, &a);
            // Skips fully clear pixels, low-saturation pixels (greys and whites) and hues outside
            // 5..45. For example, HSV (30, 200, 180, 255) is recoloured, while (30, 50, 180, 255)
            // stays because its saturation is under 70. Achromatic pixels report hue -1 and
            // saturation 0, so they are skipped as well.
            if (a == 0 || s < 70 || h < 5 || h > 45) continue;
            // Only the hue changes. Saturation, value and alpha are kept, so shading and
            // antialiased edges survive the recolouring.
            c.setHsv(187, s, v, a);
            line[x] = c.rgba();
        }
    }
    return img;
}

// Builds a rounded-rectangle path with equal x and y radii. Callers fill and then stroke the same
// path, so the fill and the outline match exactly.
QPainterPath roundedShape(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Builds a hexagon with one vertex straight up (-90°), stepping 60° for each of the six points.
// Inside it go two vertical bars at ±0.35r, each 0.9r tall, joined by a crossbar.
void logo(QPainter& p, const QPointF& c, qreal r) {
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i - 90);
        hex << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    p.setPen(QPen(kTeal, 2));
    // The hexagon's fill is the teal accent at alpha 40, so the shell shows through it.
    p.setBrush(QColor(24, 200, 220, 40));
    p.drawPolygon(hex);
    p.setPen(QPen(kTealHi, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r * 0.35, c.y() - r * 0.45),
               QPointF(c.x() - r * 0.35, c.y() + r * 0.45));
    p.drawLine(QPointF(c.x() + r * 0.35, c.y() - r * 0.45),
               QPointF(c.x() + r * 0.35, c.y() + r * 0.45));
    p.drawLine(QPointF(c.x() - r * 0.35, c.y()), QPointF(c.x() + r * 0.35, c.y()));
}

QImage background() {
    QImage img = canvas(kWidth, kHeight);
    QPainter p;
    beginPainter(p, img);
    // Insets the outline by 1.5 so that the 2-pixel accent pens stay inside the 900 x 600 image.
    const QRectF outer(1.5, 1.5, kWidth - 3, kHeight - 3);
    const QPainterPath shape = roundedShape(outer, 18);
    // The lighter top colour fades into the shell colour over the first 12% of the height, which
    // is 72 of the 600 pixels.
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, theme::kShellTop);
    g.setColorAt(0.12, theme::kShell);
    g.setColorAt(1, QColor(12, 14, 16));
    p.fillPath(shape, g);

    // Header: mark, word mark, a hairline that fades out to the right.
    logo(p, QPointF(42, 33), 17);
    drawText(p, QRectF(70, 12, 240, 30), QStringLiteral("HARLOW"), uiFont(24, true, 5),
             theme::kText);
    drawText(p, QRectF(72, 40, 240, 14), QStringLiteral("GAMING MOUSE"), uiFont(9, true, 3.2),
             theme::kTextDim);
    // The separator runs from x 24 to x 876. It goes from teal to the line colour by a quarter of
    // the way, then fades almost to clear.
    QLinearGradient sep(24, 0, kWidth - 24, 0);
    sep.setColorAt(0, kTeal);
    sep.setColorAt(0.25, theme::kLine);
    sep.setColorAt(1, QColor(58, 59, 63, 40));
    p.setPen(QPen(QBrush(sep), 1));
    // The half-pixel y puts the 1-pixel line on a single row of pixels.
    p.drawLine(QPointF(24, 66.5), QPointF(kWidth - 24, 66.5));

    // The web link the web strip lights up.
    const QRectF link = webLinkArea();
    p.setPen(QPen(theme::kTextDim, 1.3));
    p.setBrush(Qt::NoBrush);
    const QPointF gc(link.left() + 12, link.center().y());
    p.drawEllipse(gc, 10, 10);
    p.drawEllipse(gc, 4.5, 10);
    p.drawLine(QPointF(gc.x() - 10, gc.y()), QPointF(gc.x() + 10, gc.y()));
    drawText(p, link.adjusted(30, 0, 0, 0), webLinkText(), uiFont(13, true, 1.0), theme::kTextDim);

    // The content well all four pages share.
    const QRectF well(PageOrigin() - QPointF(0.5, 0.5), kPageSize + QSizeF(1, 1));
    const QPainterPath wellPath = roundedShape(well, 10);
    p.fillPath(wellPath, QColor(20, 22, 24));
    p.strokePath(wellPath, QPen(theme::kLineSoft, 1));

    // Bottom bar hairline and version.
    p.setPen(QPen(theme::kLineSoft, 1));
    // A hairline at y 548.5 marks off the bottom bar.
    p.drawLine(QPointF(24, 548.5), QPointF(kWidth - 24, 548.5));

    // Rim with the accent on two opposite corners.
    p.strokePath(shape, QPen(theme::kLine, 1));
    p.setPen(QPen(kTeal, 2, Qt::SolidLine, Qt::FlatCap));
    // Arcs take angles in sixteenths of a degree. Start 90° with span 90° draws the top-left
    // quarter of a 36-pixel circle, which matches the radius-18 corner. The line that follows
    // starts at 1.5 + 18 = 19.5 and continues along the top edge. The second arc starts at 270°
    // and draws the bottom-right quarter.
    p.drawArc(QRectF(1.5, 1.5, 36, 36), 90 * 16, 90 * 16);
    p.drawLine(QPointF(19.5, 1.5), QPointF(110, 1.5));
    p.drawArc(QRectF(kWidth - 37.5, kHeight - 37.5, 36, 36), 270 * 16, 90 * 16);
    p.drawLine(QPointF(kWidth - 19.5, kHeight - 1.5), QPointF(kWidth - 110, kHeight - 1.5));
    // The painter is ended before hardenShapeOutline touches the pixels, so no drawing is still
    // pending on the image.
    p.end();
    // Outline pixels become either clear or solid, as Window.cpp's hardenOutline does for shaped
    // windows.
    hardenShapeOutline(img);
    return img;
}

// A framed box inside a page, with an accent tick in its top-left corner.
void box(QPainter& p, const QRectF& r) {
    // The fill and the soft stroke share one rounded path. The 2-pixel tick from left+8 to left+30
    // sits on the top edge at +0.5.
    const QPainterPath path = roundedShape(r, 6);
    p.fillPath(path, QColor(26, 28, 31));
    p.strokePath(path, QPen(theme::kLineSoft, 1));
    p.setPen(QPen(kTeal, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(r.left() + 8, r.top() + 0.5), QPointF(r.left() + 30, r.top() + 0.5));
}

QPointF inPage(const QString& key) {
    // Turns a window-coordinate position from the page table into page-canvas coordinates. For
    // example, with Img_P at (24, 100), a key at (60, 130) becomes (36, 30).
    return QPointF(layout().page.x(key), layout().page.y(key)) - PageOrigin();
}

void track(QPainter& p, const QString& first) {
    const QPointF at = inPage(first);
    // The track starts 3 px left of the strip's first-step position. The step distance comes from
    // the page table's Bar_Step value. The other numbers are passed to sliderTrack as they stand.
    sliderTrack(p, at.x() - 3, at.y(), 10, layout().page.value("Bar_Step"), 22);
}

QImage pageCanvas(QPainter& p, QImage& img) {
    // Replaces img with a page-sized canvas and starts p on it. The callers keep using img through
    // the reference and must call p.end() before returning it.
    img = canvas(int(kPageSize.width()), int(kPageSize.height()));
    beginPainter(p, img);
    return img;
}

QImage mousePage() {
    QImage img;
    QPainter p;
    pageCanvas(p, img);
    // The mouse from above, in the middle of the page.
    const QRectF body(351, 16, 150, 282);
    QPainterPath shell;
    // Three cubic curves run from the top centre down the right side, across the bottom and back
    // up the left. Their control points reach 4–8 px past the body, so the sides bulge outward.
    shell.moveTo(body.center().x(), body.top());
    shell.cubicTo(body.right() + 4, body.top(), body.right() + 8, body.top() + 150,
                  body.right() - 6, body.bottom() - 40);
    shell.cubicTo(body.right() - 16, body.bottom(), body.left() + 16, body.bottom(),
                  body.left() + 6, body.bottom() - 40);
    shell.cubicTo(body.left() - 8, body.top() + 150, body.left() - 4, body.top(), body.center().x(),
                  body.top());
    // A horizontal gradient that is lighter in the middle than at the sides shades the shell.
    QLinearGradient g(body.left(), 0, body.right(), 0);
    g.setColorAt(0, QColor(30, 32, 36));
    g.setColorAt(0.5, QColor(46, 49, 54));
    g.setColorAt(1, QColor(28, 30, 33));
    p.fillPath(shell, g);
    p.strokePath(shell, QPen(theme::kLine, 1.4));
    // Main buttons split, wheel, side buttons, a teal light strip.
    p.setPen(QPen(theme::kLine, 1.2));
    // The button split runs from top+4 to top+112, where a crosswise line closes off the buttons.
    p.drawLine(QPointF(body.center().x(), body.top() + 4),
               QPointF(body.center().x(), body.top() + 112));
    p.drawLine(QPointF(body.left() + 4, body.top() + 112),
               QPointF(body.right() - 4, body.top() + 112));
    p.setPen(QPen(kTeal, 1.6));
    p.setBrush(QColor(12, 14, 16));
    // The wheel is 14 x 40 and centred on the split at top+34, with a teal rim over a near-black
    // fill.
    p.drawRoundedRect(QRectF(body.center().x() - 7, body.top() + 34, 14, 40), 7, 7);
    p.setPen(QPen(theme::kTextDim, 1.2));
    p.setBrush(QColor(36, 38, 42));
    // The two side buttons stick out 3 px past the left edge of the body.
    p.drawRoundedRect(QRectF(body.left() - 3, body.top() + 128, 8, 34), 3, 3);
    p.drawRoundedRect(QRectF(body.left() - 3, body.top() + 168, 8, 34), 3, 3);
    // The light strip is 60 px wide, centred, 24 px above the bottom. Leader point 12 ends on its
    // middle.
    p.setPen(QPen(kTeal, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.center().x() - 30, body.bottom() - 24),
               QPointF(body.center().x() + 30, body.bottom() - 24));
    logo(p, QPointF(body.center().x(), body.top() + 190), 13);

    // Leader lines from the key labels to the mouse.
    const QPointF points[12] = {
        {body.center().x() - 40, body.top() + 60}, {body.center().x() + 40, body.top() + 60},
        {body.center().x(), body.top() + 80},      {body.left(), body.top() + 145},
        {body.left(), body.top() + 185},           {body.left() + 20, body.bottom() - 50},
        {body.right() - 20, body.top() + 20},      {body.right(), body.top() + 130},
        {body.right(), body.top() + 170},          {body.right() - 6, body.top() + 210},
        {body.right() - 20, body.bottom() - 50},   {body.center().x(), body.bottom() - 24}};
    // Key k uses points[k-1]. Labels 1–6 are on the left, so their line starts 170 px right of the
    // label position. Labels 7–12 start at the label itself. Each line runs 30 px level toward the
    // mouse, then slants to its point.
    for (int k = 1; k <= 12; ++k) {
        const QPointF label = inPage(QStringLiteral("Key%1").arg(k));
        const bool left = k <= 6;
        const QPointF from(left ? label.x() + 170 : label.x(), label.y() + 13.5);
        const QPointF to = points[k - 1];
        const QPointF bend(left ? from.x() + 30 : from.x() - 30, from.y());
        // The leader lines are half-transparent teal (alpha 110), so they read as lighter than the
        // solid dots at their ends.
        p.setPen(QPen(QColor(24, 200, 220, 110), 1));
        p.drawPolyline(QPolygonF({from, bend, to}));
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawEllipse(to, 2.5, 2.5);
    }
    // The fire mode panel under the keys.
    const QPointF fire = inPage(QStringLiteral("lbl_FireModes"));
    // The box is inset by the same amount on both sides. For example, fire.x = 40 gives a left
    // edge of 28 and a width of 852 - 56 = 796.
    box(p, QRectF(fire.x() - 12, fire.y() - 10, kPageSize.width() - 2 * (fire.x() - 12), 96));
    p.end();
    return img;
}

QImage performancePage() {
    QImage img;
    QPainter p;
    pageCanvas(p, img);
    const QPointF cpi = inPage(QStringLiteral("lbl_CpiTitle"));
    // The three boxes on this page share a width of 828 and start 12 px left of their title label.
    // Only the heights differ.
    box(p, QRectF(cpi.x() - 12, cpi.y() - 8, 828, 106));
    const QPointF m1 = inPage(QStringLiteral("Img_DPI1"));
    p.setPen(QPen(theme::kLineSoft, 2));
    // A 720-pixel groove, 9 px below the first DPI marker.
    p.drawLine(QPointF(m1.x(), m1.y() + 9), QPointF(m1.x() + 720, m1.y() + 9));
    const QPointF rate = inPage(QStringLiteral("lbl_RateTitle"));
    box(p, QRectF(rate.x() - 12, rate.y() - 8, 828, 64));
    const QPointF pointer = inPage(QStringLiteral("lbl_SpdTitle"));
    box(p, QRectF(pointer.x() - 12, pointer.y() - 12, 828, 150));
    // Each speed strip gets a track that starts at its first-step picture's layout key.
    for (const char* strip : {"Img_Spd1", "Img_DbSpd1", "Img_ScrSpd1"})
        track(p, QString::fromLatin1(strip));
    p.end();
    return img;
}

QImage lightingPage() {
    QImage img;
    QPainter p;
    pageCanvas(p, img);
    const QPointF modes = inPage(QStringLiteral("lbl_LightTitle"));
    box(p, QRectF(modes.x() - 12, modes.y() - 8, 828, 66));
    const QPointF colours = inPage(QStringLiteral("rb_LEDColMode1"));
    // This box starts 32 px left of the first colour-mode radio, not 12, which gives room for the
    // radio button itself.
    box(p, QRectF(colours.x() - 32, colours.y() - 14, 828, 84));
    const QPointF times = inPage(QStringLiteral("lbl_OffTitle"));
    box(p, QRectF(times.x() - 12, times.y() - 12, 828, 186));
    // Tracks are drawn for the off, rise, on and fall time strips.
    for (const char* strip : {"Img_Off1", "Img_Raise1", "Img_On1", "Img_Fall1"})
        track(p, QString::fromLatin1(strip));
    p.end();
    return img;
}

QImage macroPage() {
    QImage img;
    QPainter p;
    pageCanvas(p, img);
    for (const char* list : {"LB_MacroName", "LB_macro", "mmo_wrscript"}) {
        const QPointF at = inPage(QString::fromLatin1(list));
        const QString n = QString::fromLatin1(list);
        // Each box takes its size from the table's "<name>_W" and "<name>_H" entries, plus a
        // 6-pixel margin on every side.
        box(p, QRectF(at.x() - 6, at.y() - 6, layout().page.value(n + "_W") + 12,
                      layout().page.value(n + "_H") + 12));
    }
    const QPointF group = inPage(QStringLiteral("Gb_Delay"));
    // The delay group's box has a fixed size of 352 x 122.
    box(p, QRectF(group.x() - 6, group.y() - 6, 352, 122));
    p.end();
    return img;
}

QImage colourFrame() {
    QImage img = canvas(44, 24);
    QPainter p;
    beginPainter(p, img);
    p.setPen(QPen(theme::kLine, 1));
    p.setBrush(Qt::NoBrush);
    // Draws only the outline, inset by half a pixel. Inside the outline the canvas is left as it
    // is.
    p.drawRoundedRect(QRectF(0.5, 0.5, 43, 23), 3, 3);
    p.end();
    return img;
}

// The macro event list's icons, 20 x 20: 0 a pause (an hourglass), 1 a key
// pressed (a cap sunk onto its base), 2 a key released (the cap lifted off).
QImage macroEvent(int kind) {
    // Kind 0 draws the hourglass. Any other kind draws the key cap, and only kind 1 counts as
    // pressed, so 2 and every other value draw the released cap.
    QImage img = canvas(20, 20);
    QPainter p;
    beginPainter(p, img);
    const QPen line(kTeal, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (kind == 0) {
        p.setPen(line);
        // Teal bars close the top and bottom of the hourglass.
        p.drawLine(QPointF(5, 3.5), QPointF(15, 3.5));
        p.drawLine(QPointF(5, 16.5), QPointF(15, 16.5));
        p.setPen(QPen(theme::kTextDim, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The glass outline's two halves meet at its waist, (10, 10).
        p.drawPolygon(QPolygonF({QPointF(6.5, 4), QPointF(13.5, 4), QPointF(10, 10),
                                 QPointF(13.5, 16), QPointF(6.5, 16), QPointF(10, 10)}));
        p.setPen(Qt::NoPen);
        p.setBrush(kTealHi);
        // A small triangle in the lower bulb stands for the sand.
        p.drawPolygon(QPolygonF({QPointF(8, 15.5), QPointF(12, 15.5), QPointF(10, 12.5)}));
    } else {
        const bool down = kind == 1;
        // The base the cap rests on.
        p.setPen(QPen(theme::kTextDim, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 16.5), QPointF(16.5, 16.5));
        // Pressed, the cap spans y 8.5..15.5, just above the base at 16.5. Released, it spans
        // 3.5..10.5 and leaves a gap above the base.
        const qreal top = down ? 8.5 : 3.5;
        p.setPen(line);
        p.setBrush(down ? QColor(24, 200, 220, 90) : QColor(Qt::transparent));
        p.drawRoundedRect(QRectF(5.5, top, 9, down ? 7 : 7), 2, 2);
        // A chevron beside the cap: down for a press, up for a release.
        p.setPen(QPen(kTealHi, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Pressed, the chevron sits above the cap and points down (4.5 to 6.5). Released, it sits
        // in the gap and points up (13.5 to 11.5).
        const qreal y = down ? 4.5 : 13.5;
        const qreal tip = down ? 2 : -2;
        p.drawPolyline(QPolygonF({QPointF(7.5, y), QPointF(10, y + tip), QPointF(12.5, y)}));
    }
    p.end();
    return img;
}

// The insert panel's picture for a key event, 207 x 162: the pause panel's
// frame, so the panel keeps its outline when the choice changes, with a key
// cap in place of the clock.
QImage insertKeyBase() {
    // Starts from the teal delay panel so that the frame is exactly the same one.
    QImage img = toTeal(insertDelayPicture());
    QPainter p;
    beginPainter(p, img);
    // This is the watermark centre used by insertBase. The 32 x 32 panel-coloured square covers
    // the clock watermark, whose radius is 22 × 0.55 ≈ 12.
    const QPointF c(183, 104);
    p.fillRect(QRectF(c.x() - 16, c.y() - 16, 32, 32), theme::kPanel);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The sizes match the key watermark after its 0.55 scale: 44 × 40 becomes about 24 × 22, 28 ×
    // 22 becomes about 15 × 12, and the 2-pixel pen becomes about 1.2.
    p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 11, 24, 22), 4, 4);
    p.drawRoundedRect(QRectF(c.x() - 7.5, c.y() - 7, 15, 12), 2, 2);
    // A faint teal line under the cap, at alpha 60.
    p.setPen(QPen(QColor(24, 200, 220, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 4, c.y() + 8), QPointF(c.x() + 4, c.y() + 8));
    p.end();
    return img;
}

// Every shared control picture pellisdesk's window uses.
const char* const kControlPictures[] = {
    "SetS_01",      "SetS_02",      "SetS_03",   "SetS_04",   "SetS_05",   "BtnS_01",
    "BtnS_02",      "BtnS_03",      "KeyS_01",   "KeyS_02",   "KeyS_03",   "ExitS_01",
    "ExitS_02",     "ExitS_03",     "MiniS_01",  "MiniS_02",  "MiniS_03",  "WebS_01",
    "WebS_02",      "WebS_03",      "MacroS_01", "MacroS_02", "MacroS_03", "MacroBtnS_01",
    "MacroBtnS_02", "MacroBtnS_03", "CbS_D",     "CbS_E",     "RdS_D",     "RdS_E",
    "Bar1_D",       "Bar1_E",       "Bar2_D",    "Bar2_E"};

}  // namespace

void addPellisPictures(Pictures& out) {
    Pictures shared;
    // Draws the whole shared control set, then keeps only the names listed in kControlPictures,
    // each recoloured to teal. The output follows the order of the shared set, not the order of
    // the list.
    addControlPictures(shared);
    for (const Picture& pic : shared) {
        for (const char* name : kControlPictures) {
            if (pic.name == QLatin1String(name)) out.push_back({pic.name, toTeal(pic.image)});
        }
    }
    out.push_back({"Col_F", colourFrame()});
    out.push_back({"Msg", toTeal(dialogPicture())});
    // The delay panel is recoloured here. InsertKeyBase is pushed as it is, because insertKeyBase
    // already works on a teal copy.
    out.push_back({"InsertDelayBase", toTeal(insertDelayPicture())});
    out.push_back({"InsertKeyBase", insertKeyBase()});
    // Adds MacroEvent0..MacroEvent2, one for each macroEvent kind.
    for (int kind = 0; kind < 3; ++kind)
        out.push_back({QStringLiteral("MacroEvent%1").arg(kind), macroEvent(kind)});
    out.push_back({"AppIcon", appIcon(256, kTeal)});
    // The background and the four pages are drawn once. The loop then pushes them under the L1_,
    // L2_ and L3_ prefixes, giving 15 entries.
    const QImage back = background();
    const QImage pages[4] = {mousePage(), performancePage(), lightingPage(), macroPage()};
    // The pages carry no words, so the three skin sets share the pictures.
    for (int set = 1; set <= 3; ++set) {
        const QString prefix = QStringLiteral("L%1_").arg(set);
        out.push_back({prefix + "BackGround", back});
        for (int n = 1; n <= 4; ++n)
            out.push_back({prefix + "Back" + QString::number(n), pages[n - 1]});
    }
}

}  // namespace artwork
