/*
 * Starts Xvfb as a child process whose -displayfd points at a pipe, reads the display number it
 * writes back, and kills and reaps it on destruction. keys and buttons open a fresh Xlib
 * connection per call, fake each step through XTEST and sync before closing.
 */
#include "tests/support/x11/PrivateXServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace rig {

PrivateXServer::PrivateXServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                 "64x64x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes its display number once it takes clients.
    std::string number;
    // Reading blocks until Xvfb writes a newline or the write end closes; if exec fails, the child
    // exits without writing, so number and display_ stay empty.
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

namespace {

template <class Fake>
void Send(const std::string& name, std::initializer_list<int> steps, Fake fake) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) return;
    for (int step : steps) {
        // A step of 38 presses code 38 and -38 releases it; 0 counts as a release of code 0.
        fake(display, static_cast<unsigned>(step > 0 ? step : -step), step > 0 ? True : False);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace

void PrivateXServer::keys(std::initializer_list<int> steps) const {
    Send(display_, steps,
         [](Display* d, unsigned code, Bool down) { XTestFakeKeyEvent(d, code, down, 0); });
}

void PrivateXServer::buttons(std::initializer_list<int> steps) const {
    Send(display_, steps,
         [](Display* d, unsigned button, Bool down) { XTestFakeButtonEvent(d, button, down, 0); });
}

}  // namespace rig
