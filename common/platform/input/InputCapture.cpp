/*
 * Maps button numbers to CapturedButton values and lets a script feed key and button events, each
 * with the caller's tick, into the sink that start() stored.
 */
#include "common/platform/input/InputCapture.h"

#include <utility>

namespace platform {

bool CapturedButtonOfNumber(int number, CapturedButton& button) {
    // Only 1, 2, 3, 8 and 9 map; for any other number button is left unchanged and false is
    // returned.
    switch (number) {
        case 1:
            button = CapturedButton::Left;
            return true;
        case 2:
            button = CapturedButton::Middle;
            return true;
        case 3:
            button = CapturedButton::Right;
            return true;
        case 8:
            button = CapturedButton::Backward;
            return true;
        case 9:
            button = CapturedButton::Forward;
            return true;
        default:
            return false;
    }
}

bool ScriptedInputCapture::start(InputSink sink) {
    sink_ = std::move(sink);
    // keys_ is reset to a default-constructed value on each start.
    keys_ = {};
    return true;
}

void ScriptedInputCapture::send(const CapturedInput& input) {
    // Events sent before start() or with an empty sink are dropped.
    if (sink_) sink_(input);
}

void ScriptedInputCapture::keyDown(std::uint16_t virtualKey, std::uint32_t tickMs) {
    CapturedInput input;
    input.virtualKey = virtualKey;
    input.keyState = keys_.down();
    input.down = true;
    input.tickMs = tickMs;
    send(input);
}

void ScriptedInputCapture::keyUp(std::uint16_t virtualKey, std::uint32_t tickMs) {
    CapturedInput input;
    input.virtualKey = virtualKey;
    // down is not set, so a key-up keeps CapturedInput's default for it; key events also keep the
    // default kind.
    input.keyState = keys_.up();
    input.tickMs = tickMs;
    send(input);
}

void ScriptedInputCapture::buttonDown(CapturedButton button, std::uint32_t tickMs) {
    CapturedInput input;
    input.kind = CapturedInput::Kind::Button;
    input.button = button;
    input.down = true;
    input.tickMs = tickMs;
    send(input);
}

void ScriptedInputCapture::buttonUp(CapturedButton button, std::uint32_t tickMs) {
    CapturedInput input;
    input.kind = CapturedInput::Kind::Button;
    input.button = button;
    input.tickMs = tickMs;
    send(input);
}

}  // namespace platform
