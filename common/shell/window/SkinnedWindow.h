#pragma once
// The frame both programs' main windows share: borderless and shaped by the
// outline of the background picture, blocking overlays over the pages, moved
// by dragging its background (double-clicks on it still arrive), a
// notification-area icon, the busy window, the message dialog and the hint
// label. The program's window derives from it and adds its pages.

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "common/shell/ResourceStore.h"
#include "common/shell/window/BusyWindow.h"

class QSystemTrayIcon;

namespace shell {

// The part of a background picture the window keeps: neither fully
// transparent nor of the see-through colour RGB(128, 0, 0).
QRegion VisibleRegion(const QImage& picture);

// A transparent label over a whole page that takes every click, so nothing
// below it can start a second sequence. It draws nothing, so showing and
// hiding it (around every settings click) repaints nothing either.
class BlockingOverlay : public QLabel {
public:
    explicit BlockingOverlay(QWidget* parent) : QLabel(parent) { setUpdatesEnabled(false); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class SkinnedWindow : public QWidget {
    Q_OBJECT
public:
    // `background`: the resource whose outline the window takes.
    explicit SkinnedWindow(QString background, QWidget* parent = nullptr);
    ~SkinnedWindow() override;

    ResourceStore& store() { return store_; }
    const ResourceStore& store() const { return store_; }

    // --- Shape
    void makeShaped();
    // Takes the window's outline from the background picture again.
    void reshape();
    // The outline. It shapes the native window only: as a widget mask it
    // would cut every repaint of the window into one rectangle per scan line.
    const QRegion& mask() const { return shape_; }

    // --- Overlays: registered once, shown and hidden together.
    BlockingOverlay* addOverlay(QWidget* page, const QString& name);
    void setOverlaysVisible(bool visible);

    // --- Dragging by the background: armed on a press, started once the
    // mouse really moves.
    void armDrag();
    // The control whose hint is shown when the mouse rests on another (ShowHint).
    void setHintLabel(QLabel* label) { hintLabel_ = label; }

    // --- Notification-area icon with the application title as its tip ("AppIcon").
    void createTrayIcon();
    void setApplicationTitle(const QString& title, const QString& fallback);
    const QString& applicationTitle() const { return applicationTitle_; }

    // --- Busy window and pumping events during long transfers
    void createBusyWindow();
    TFormLoadingUI* busyWindow() const { return busy_; }
    void showBusyWindow();
    void hideBusyWindow();
    void pumpEvents();

    // The modal message dialog; carriage returns mark line breaks.
    void showMessage(const QString& text, const QString& fontName);
    // Brings the window back from a second start of the program.
    void activateFromSecondStart();

signals:
    // The window was closed: the program ends with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyShape();

    ResourceStore store_;
    QString background_;
    QRegion shape_;
    std::vector<QWidget*> overlays_;
    bool dragArmed_ = false;
    QPoint dragOrigin_;
    QLabel* hintLabel_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QString applicationTitle_;
    QPointer<TFormLoadingUI> busy_;
};

}  // namespace shell
