#pragma once
// System-wide capture of keyboard keys and mouse buttons for macro recording.
// Pointer movement and the wheel are not captured. Every backend hands each
// event to the sink in the order the events happened; the sink may be called
// on a thread of the backend's own, so it must only hand the event on (a
// queued call to the window thread) and never block.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class CapturedButton { Left, Right, Middle, Forward, Backward };

struct CapturedInput {
    enum class Kind { Key, Button } kind = Kind::Key;
    // Keys, by what the source knows of them; the key tables turn them into
    // a virtual key: the virtual key itself (Windows, scripted input), else
    // the physical key's evdev code (X keycode - 8), else the window
    // system's Qt key and modifiers (window-local input without a keycode).
    std::uint16_t virtualKey = 0;
    int evdevCode = 0;
    int qtKey = 0;
    int qtModifiers = 0;
    // Keys: 0 for the first key-down after a key-up, 2 for every further
    // key-down before the next key-up (auto-repeat or a second key), 1 for a
    // key-up.
    int keyState = 0;
    // Buttons.
    CapturedButton button = CapturedButton::Left;
    bool down = false;
    // Milliseconds of a monotonic 32-bit clock, taken when the event happened.
    std::uint32_t tickMs = 0;
};

using InputSink = std::function<void(const CapturedInput&)>;

class InputCapture {
public:
    virtual ~InputCapture() = default;
    // Starts delivering to `sink`; false when the capture cannot run.
    virtual bool start(InputSink sink) = 0;
    // No call of the sink begins after stop() returns.
    virtual void stop() = 0;
    // False when only input to the program's own windows is seen.
    virtual bool systemWide() const = 0;
};

// Turns key-down and key-up into the three key states: key-downs are counted
// since the last key-up.
class KeyStateCounter {
public:
    int down() { return downs_++ == 0 ? 0 : 2; }
    int up() {
        downs_ = 0;
        return 1;
    }

private:
    int downs_ = 0;
};

// The button of an X11 / evdev-style button number (1 left, 2 middle,
// 3 right, 8 backward, 9 forward); false for the wheel and other buttons.
bool CapturedButtonOfNumber(int number, CapturedButton& button);

// Test input: events go to the sink at once, on the calling thread, while
// the capture runs.
class ScriptedInputCapture final : public InputCapture {
public:
    bool start(InputSink sink) override;
    void stop() override { sink_ = nullptr; }
    bool systemWide() const override { return true; }
    bool running() const { return static_cast<bool>(sink_); }

    void keyDown(std::uint16_t virtualKey, std::uint32_t tickMs);
    void keyUp(std::uint16_t virtualKey, std::uint32_t tickMs);
    void buttonDown(CapturedButton button, std::uint32_t tickMs);
    void buttonUp(CapturedButton button, std::uint32_t tickMs);

private:
    void send(const CapturedInput& input);

    InputSink sink_;
    KeyStateCounter keys_;
};

// XInput2 raw events of the X display named by DISPLAY, on a connection and
// thread of its own; nullptr without a display or XInput 2.
std::unique_ptr<InputCapture> MakeX11RawInputCapture();

}  // namespace platform
