/*
 * Implements the frameless window base: the background picture is scanned into a region of visible
 * runs, cached in shape_ and set as the native window's mask when shaping and on every show.
 * armDrag arms a move that eventFilter starts once the mouse travels far enough, and eventFilter
 * also copies hovered tooltips into the hint label.
 */
#include "common/shell/window/SkinnedWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QWindow>

#include "common/shell/window/MessageDialog.h"

namespace shell {

QRegion VisibleRegion(const QImage& picture) {
    // Decoded pictures are already 32-bit: read them as they are rather than
    // through a copy the size of the window. Maroon is opaque, so it reads the
    // same premultiplied.
    const bool direct = picture.format() == QImage::Format_ARGB32 ||
                        picture.format() == QImage::Format_ARGB32_Premultiplied ||
                        picture.format() == QImage::Format_RGB32;
    const QImage image = direct ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb maroon = qRgb(128, 0, 0);
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        // Each pass skips see-through pixels, then collects one visible run. A row of width 6
        // reading transparent, A, A, maroon, A, transparent gives the runs (1, y, 2×1) and (4, y,
        // 1×1); the last pass finds no run because first equals the width.
        while (x < image.width()) {
            while (x < image.width() && (qAlpha(line[x]) == 0 || line[x] == maroon)) ++x;
            const int first = x;
            while (x < image.width() && qAlpha(line[x]) != 0 && line[x] != maroon) ++x;
            if (x > first) runs.append(QRect(first, y, x - first, 1));
        }
    }
    // Rows top to bottom, runs left to right: the banded order setRects wants.
    QRegion region;
    region.setRects(runs.constData(), static_cast<int>(runs.size()));
    return region;
}

void BlockingOverlay::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void BlockingOverlay::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}
void BlockingOverlay::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
}

SkinnedWindow::SkinnedWindow(QString background, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), background_(std::move(background)) {}

SkinnedWindow::~SkinnedWindow() {
    delete busy_;
}

void SkinnedWindow::makeShaped() {
    setAttribute(Qt::WA_TranslucentBackground);
    // Maroon is the see-through colour, as are the transparent parts of the
    // background picture: the window takes the picture's outline, and clicks
    // there go to whatever lies below.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 0, 0));
    setPalette(palette);
    // A missing or unloadable background leaves the maroon palette set but the window unshaped.
    const QPixmap background = store_.contains(background_) ? store_.image(background_) : QPixmap();
    if (background.isNull()) return;
    // The region is scanned only once; reshape() clears it to force a new scan.
    if (shape_.isEmpty()) shape_ = VisibleRegion(background.toImage());
    applyShape();
}

void SkinnedWindow::applyShape() {
    // Before the first show there is no native window yet; showEvent comes back.
    if (QWindow* native = windowHandle()) native->setMask(shape_);
}

void SkinnedWindow::showEvent(QShowEvent* event) {
    applyShape();
    QWidget::showEvent(event);
}

void SkinnedWindow::reshape() {
    shape_ = QRegion();
    makeShaped();
}

BlockingOverlay* SkinnedWindow::addOverlay(QWidget* page, const QString& name) {
    auto* overlay = new BlockingOverlay(page);
    overlay->setObjectName(name);
    overlay->hide();
    overlays_.push_back(overlay);
    return overlay;
}

void SkinnedWindow::setOverlaysVisible(bool visible) {
    for (QWidget* o : overlays_) {
        o->setVisible(visible);
        // Raised on each show so the overlay lies above the page's other children, including ones
        // added after it.
        if (visible) o->raise();
    }
}

void SkinnedWindow::armDrag() {
    dragArmed_ = true;
    dragOrigin_ = QCursor::pos();
}

void SkinnedWindow::createTrayIcon() {
    tray_ = new QSystemTrayIcon(this);
    tray_->setObjectName(QStringLiteral("TrayIcon"));
    const QPixmap icon = store_.contains(QStringLiteral("AppIcon"))
                             ? store_.image(QStringLiteral("AppIcon"))
                             : QPixmap();
    if (!icon.isNull()) {
        tray_->setIcon(QIcon(icon));
        setWindowIcon(QIcon(icon));
    }
    tray_->setToolTip(applicationTitle_);
    if (QSystemTrayIcon::isSystemTrayAvailable()) tray_->show();
}

void SkinnedWindow::setApplicationTitle(const QString& title, const QString& fallback) {
    // Before createTrayIcon runs there is no tray, and it takes this title as its tip when
    // created.
    applicationTitle_ = title.isEmpty() ? fallback : title;
    if (tray_ != nullptr) tray_->setToolTip(applicationTitle_);
}

void SkinnedWindow::createBusyWindow() {
    if (!busy_) busy_ = new TFormLoadingUI(this);
}

void SkinnedWindow::showBusyWindow() {
    createBusyWindow();
    busy_->showCentred();
    // Events are processed at once so the busy window paints before the caller's long work blocks
    // the loop.
    pumpEvents();
}

void SkinnedWindow::hideBusyWindow() {
    if (busy_) busy_->hide();
    pumpEvents();
}

void SkinnedWindow::pumpEvents() {
    QCoreApplication::processEvents();
}

void SkinnedWindow::showMessage(const QString& text, const QString& fontName) {
    QString shown = text;
    // Pairs are replaced before lone carriage returns: "a\r\nb" becomes "a\nb", whereas the other
    // order would give "a\n\nb", an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    RefreshFormMessagDialog(this, applicationTitle_, shown, DialogLook{&store_, fontName});
}

void SkinnedWindow::activateFromSecondStart() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void SkinnedWindow::closeEvent(QCloseEvent* event) {
    // The tray icon is hidden so it does not outlive the window; closed() then lets the program
    // end.
    if (tray_ != nullptr) tray_->hide();
    if (busy_) busy_->hide();
    event->accept();
    emit closed();
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any release disarms, so a press that never moved does not start a move later.
    if (event->type() == QEvent::MouseButtonRelease) dragArmed_ = false;
    if (dragArmed_ && event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        // Armed at (100, 100) and moved to (104, 107), the travel is 4 + 7 = 11, which starts a
        // move when the drag distance is 10 or less.
        if ((move->buttons() & Qt::LeftButton) &&
            (move->globalPosition().toPoint() - dragOrigin_).manhattanLength() >=
                QApplication::startDragDistance()) {
            dragArmed_ = false;
            if (QWindow* w = windowHandle()) w->startSystemMove();
        }
    }
    // The hint of the control under the mouse goes to the hint label.
    if (event->type() == QEvent::ToolTip && hintLabel_ != nullptr) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only widgets of this window feed the label; the event still goes on to the base filter.
        if (w != nullptr && w->window() == this) hintLabel_->setText(w->toolTip());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace shell
