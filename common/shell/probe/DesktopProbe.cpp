#include "common/shell/probe/DesktopProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace shell {

namespace {

int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long without a repaint ends a click's measurement.
constexpr int kQuietMs = 150;

class Probe : public QObject {
public:
    Probe(QWidget& window, QStringList steps) : window_(&window), steps_(std::move(steps)) {
        setParent(&window);
        qApp->installEventFilter(this);
        next();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (window_ == nullptr) return false;
        if (event->type() == QEvent::Paint) {
            if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && w->window() == window_)
                painted_ = true;
            return false;
        }
        // Both end in a synchronous repaint and flush of the window: deliver
        // them here to see when that is done.
        const bool repaint =
            (event->type() == QEvent::UpdateRequest && watched == window_) ||
            (event->type() == QEvent::Expose && watched == window_->windowHandle());
        if (!repaint || delivering_) return false;
        painted_ = false;
        delivering_ = true;
        watched->event(event);
        delivering_ = false;
        if (painted_) repainted(MonotonicNs());
        return true;
    }

private:
    void repainted(int64_t ns) {
        if (waitingFirstPaint_) {
            waitingFirstPaint_ = false;
            std::fprintf(stderr, "probe paint %lld\n", static_cast<long long>(ns));
            std::fflush(stderr);
            QTimer::singleShot(0, this, [this] { next(); });
        }
        if (clickStart_ != 0) {
            lastRepaint_ = ns;
            quiet_.start(kQuietMs);
        }
    }

    void next() {
        if (steps_.isEmpty()) return;
        const QString step = steps_.takeFirst().trimmed();
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (step == QLatin1String("paint")) {
            waitingFirstPaint_ = true;  // next() again once it is seen
        } else if (step.startsWith(QLatin1String("wait:"))) {
            QTimer::singleShot(arg.toInt(), this, [this] { next(); });
        } else if (step.startsWith(QLatin1String("click:"))) {
            click(arg);
        } else if (step == QLatin1String("quit")) {
            QCoreApplication::quit();
        } else {
            next();
        }
    }

    void click(const QString& name) {
        auto* target = window_->findChild<QWidget*>(name);
        if (target == nullptr) {
            std::fprintf(stderr, "probe missing %s\n", qPrintable(name));
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        }
        clickName_ = name;
        lastRepaint_ = 0;
        quiet_.setSingleShot(true);
        quiet_.disconnect();
        connect(&quiet_, &QTimer::timeout, this, [this] { clickDone(); });
        const QPointF local(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(local);
        QPointer<QWidget> guard(target);
        clickStart_ = MonotonicNs();
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (guard) {
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(guard, &release);
        }
        handlerDone_ = MonotonicNs();
        quiet_.start(kQuietMs);
    }

    void clickDone() {
        const auto us = [this](int64_t ns) { return (ns - clickStart_) / 1000; };
        std::fprintf(stderr, "probe click %s %lld %lld\n", qPrintable(clickName_),
                     static_cast<long long>(us(handlerDone_)),
                     static_cast<long long>(lastRepaint_ != 0 ? us(lastRepaint_) : -1));
        std::fflush(stderr);
        clickStart_ = 0;
        next();
    }

    QPointer<QWidget> window_;
    QStringList steps_;
    bool painted_ = false;
    bool delivering_ = false;
    bool waitingFirstPaint_ = false;
    QString clickName_;
    int64_t clickStart_ = 0;
    int64_t handlerDone_ = 0;
    int64_t lastRepaint_ = 0;
    QTimer quiet_;
};

}  // namespace

void AttachDesktopProbe(QWidget& window) {
    const QString script = qEnvironmentVariable("GM_DESKTOP_PROBE");
    if (script.isEmpty()) return;
    new Probe(window, script.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

}  // namespace shell
