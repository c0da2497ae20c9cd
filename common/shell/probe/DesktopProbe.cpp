/*
 * Runs a comma-separated script of steps against the main window and prints timings to standard
 * error. Probe filters every application event. It notes paints that reach the watched window, and
 * it delivers the window's UpdateRequest and Expose events itself so that it can time the
 * synchronous repaint. next() runs one step at a time, and each finished step calls it again.
 * WatchedHid and WatchedHandle wrap the HID system so that the first feature report sent after a
 * click is stamped into a shared atomic, which the click's output line reports.
 */
#include "common/shell/probe/DesktopProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <atomic>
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

// The first feature report sent since the last click started (0: none yet).
std::atomic<int64_t> firstReportNs{0};

// Forwards every call to the wrapped handle; only setFeature adds the time mark.
class WatchedHandle final : public platform::HidHandle {
public:
    explicit WatchedHandle(platform::HidHandlePtr inner) : inner_(std::move(inner)) {}
    bool attributes(platform::HidAttributes& out) override { return inner_->attributes(out); }
    bool capabilities(platform::HidCaps& out) override { return inner_->capabilities(out); }
    bool setFeature(std::span<const uint8_t> report) override {
        int64_t none = 0;
        // The exchange succeeds only while the mark is 0, so later reports in the same click keep
        // the first time.
        firstReportNs.compare_exchange_strong(none, MonotonicNs());
        return inner_->setFeature(report);
    }
    bool getFeature(std::span<uint8_t> report) override { return inner_->getFeature(report); }
    bool readInput(std::span<uint8_t> buffer) override { return inner_->readInput(buffer); }
    void cancelRead() override { inner_->cancelRead(); }

private:
    platform::HidHandlePtr inner_;
};

class WatchedHid final : public platform::HidSystem {
public:
    explicit WatchedHid(std::shared_ptr<platform::HidSystem> inner) : inner_(std::move(inner)) {}
    std::vector<std::string> enumerate() override { return inner_->enumerate(); }
    platform::HidHandlePtr open(const std::string& path, platform::HidAccess access) override {
        platform::HidHandlePtr handle = inner_->open(path, access);
        // A failed open stays null; only handles that opened are wrapped.
        return handle ? std::make_shared<WatchedHandle>(std::move(handle)) : nullptr;
    }
    std::vector<std::string> inaccessible(uint16_t vendorId, uint16_t productId) override {
        return inner_->inaccessible(vendorId, productId);
    }

private:
    std::shared_ptr<platform::HidSystem> inner_;
};

class Probe : public QObject {
public:
    // Parented to the window so that it goes with it, and it starts the first step from the
    // constructor.
    Probe(QWidget& window, QStringList steps) : window_(&window), steps_(std::move(steps)) {
        setParent(&window);
        qApp->installEventFilter(this);
        next();
    }

protected:
    // Delivering the event itself with delivering_ set lets the nested call pass the filter, so
    // painted_ shows whether that delivery painted any widget of the window. Returning true stops
    // Qt from delivering the event a second time.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once the window is destroyed the QPointer is null and every event passes untouched.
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
    // The first repaint after a paint step prints its time and moves on through a zero timer, so
    // the next step runs outside this filter. During a click every repaint moves lastRepaint_, and
    // after the handler returns each repaint restarts the quiet timer, so the click ends 150 ms
    // after its last repaint.
    void repainted(int64_t ns) {
        if (waitingFirstPaint_) {
            waitingFirstPaint_ = false;
            std::fprintf(stderr, "probe paint %lld\n", static_cast<long long>(ns));
            std::fflush(stderr);
            QTimer::singleShot(0, this, [this] { next(); });
        }
        if (clickStart_ != 0) {
            lastRepaint_ = ns;
            // Repaints inside the handler (it may pump events) count, but the
            // measurement ends only after it has returned.
            if (handlerDone_ != 0) quiet_.start(kQuietMs);
        }
    }

    // arg is the text after the first colon, so wait:8000 gives 8000 and a non-number waits 0 ms.
    // Unknown steps are skipped, and when the steps run out the program keeps running.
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

    // A missing child prints a line and the script continues. The timer's connections are cleared
    // on each click so that only one clickDone is connected. The guard skips the release if the
    // press handler deleted the target.
    void click(const QString& name) {
        auto* target = window_->findChild<QWidget*>(name);
        if (target == nullptr) {
            std::fprintf(stderr, "probe missing %s\n", qPrintable(name));
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        }
        clickName_ = name;
        lastRepaint_ = 0;
        handlerDone_ = 0;
        quiet_.setSingleShot(true);
        quiet_.disconnect();
        connect(&quiet_, &QTimer::timeout, this, [this] { clickDone(); });
        const QPointF local(target->width() / 2.0, target->height() / 2.0);
        const QPointF global = target->mapToGlobal(local);
        QPointer<QWidget> guard(target);
        // Nothing else runs between these two: the report's mark is ours.
        firstReportNs = 0;
        clickStart_ = MonotonicNs();
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (guard) {
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(guard, &release);
        }
        // The quiet timer starts here in any case, so a click that causes no repaint still ends
        // after 150 ms.
        handlerDone_ = MonotonicNs();
        quiet_.start(kQuietMs);
    }

    // Times are microseconds from the click's start, or -1 for an unset mark: a report 2,500,000
    // ns after the start prints 2500. clickStart_ goes back to 0 so that later repaints no longer
    // count.
    void clickDone() {
        const auto us = [this](int64_t ns) {
            return static_cast<long long>(ns != 0 ? (ns - clickStart_) / 1000 : -1);
        };
        std::fprintf(stderr, "probe click %s %lld %lld %lld\n", qPrintable(clickName_),
                     us(handlerDone_), us(lastRepaint_), us(firstReportNs.load()));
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

std::shared_ptr<platform::HidSystem> WatchHidForDesktopProbe(
    std::shared_ptr<platform::HidSystem> hid) {
    // Without the variable, or without a system, the argument is returned unchanged.
    if (qEnvironmentVariableIsEmpty("GM_DESKTOP_PROBE") || !hid) return hid;
    return std::make_shared<WatchedHid>(std::move(hid));
}

void AttachDesktopProbe(QWidget& window) {
    const QString script = qEnvironmentVariable("GM_DESKTOP_PROBE");
    if (script.isEmpty()) return;
    // Owned by the window, which it takes as parent; empty parts are skipped, so "paint,,quit"
    // runs paint and then quit.
    new Probe(window, script.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

}  // namespace shell
