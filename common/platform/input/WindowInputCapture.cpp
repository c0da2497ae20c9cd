#include "common/platform/input/WindowInputCapture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <cstdlib>

namespace platform {
namespace {

bool ButtonOfQt(Qt::MouseButton qt, CapturedButton& button) {
    switch (qt) {
        case Qt::LeftButton:
            button = CapturedButton::Left;
            return true;
        case Qt::RightButton:
            button = CapturedButton::Right;
            return true;
        case Qt::MiddleButton:
            button = CapturedButton::Middle;
            return true;
        case Qt::BackButton:
            button = CapturedButton::Backward;
            return true;
        case Qt::ForwardButton:
            button = CapturedButton::Forward;
            return true;
        default:
            return false;
    }
}

}  // namespace

bool WindowInputCapture::start(InputSink sink) {
    sink_ = std::move(sink);
    keys_ = {};
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void WindowInputCapture::stop() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    sink_ = nullptr;
}

bool WindowInputCapture::eventFilter(QObject* watched, QEvent* event) {
    // Each input event passes the filter once per receiver on its way up;
    // only the window's copy is taken.
    if (!sink_ || !watched->isWindowType()) return false;
    CapturedInput input;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            input.kind = CapturedInput::Kind::Key;
            // X11 and Wayland name the physical key by its keycode (evdev + 8),
            // Windows by its virtual key.
            static const QString platform = QGuiApplication::platformName();
            if (platform == QLatin1String("windows")) {
                input.virtualKey = static_cast<std::uint16_t>(key->nativeVirtualKey() & 0xFF);
            } else if (platform != QLatin1String("cocoa") && key->nativeScanCode() > 8) {
                input.evdevCode = static_cast<int>(key->nativeScanCode()) - 8;
            }
            input.qtKey = key->key();
            input.qtModifiers = static_cast<int>(key->modifiers().toInt());
            input.down = down;
            // Auto-repeat sends key-up and key-down pairs; only the downs count.
            if (key->isAutoRepeat() && !down) return false;
            input.keyState = down ? keys_.down() : keys_.up();
            input.tickMs = static_cast<std::uint32_t>(key->timestamp());
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (!ButtonOfQt(mouse->button(), input.button)) return false;
            input.kind = CapturedInput::Kind::Button;
            input.down = event->type() != QEvent::MouseButtonRelease;
            input.tickMs = static_cast<std::uint32_t>(mouse->timestamp());
            break;
        }
        default:
            return false;
    }
    sink_(input);
    return false;
}

std::unique_ptr<InputCapture> MakeInputCapture() {
    // In a Wayland session the X server (Xwayland) sees only the input of X
    // clients, so its raw events would miss the other programs and, with a
    // native Wayland window, this program too.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0') return std::make_unique<WindowInputCapture>();
    if (std::unique_ptr<InputCapture> x11 = MakeX11RawInputCapture()) return x11;
    return std::make_unique<WindowInputCapture>();
}

}  // namespace platform
