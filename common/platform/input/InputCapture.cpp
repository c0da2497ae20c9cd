#include "common/platform/input/InputCapture.h"

#include <utility>

namespace platform {

bool CapturedButtonOfNumber(int number, CapturedButton& button) {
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
    keys_ = {};
    return true;
}

void ScriptedInputCapture::send(const CapturedInput& input) {
    if (sink_) sink_(input);
}

void ScriptedInputCapture::keyDown(std::uint16_t virtualKey, std::uint32_t tickMs) {
    send({CapturedInput::Kind::Key, virtualKey, keys_.down(), {}, true, tickMs});
}

void ScriptedInputCapture::keyUp(std::uint16_t virtualKey, std::uint32_t tickMs) {
    send({CapturedInput::Kind::Key, virtualKey, keys_.up(), {}, false, tickMs});
}

void ScriptedInputCapture::buttonDown(CapturedButton button, std::uint32_t tickMs) {
    send({CapturedInput::Kind::Button, 0, 0, button, true, tickMs});
}

void ScriptedInputCapture::buttonUp(CapturedButton button, std::uint32_t tickMs) {
    send({CapturedInput::Kind::Button, 0, 0, button, false, tickMs});
}

}  // namespace platform
