#pragma once
// An Xvfb of the test's own on a display number it picks, and input typed
// into it through XTEST as another X client would: what the system-wide
// capture must see. Stopped when it goes.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

namespace rig {

class PrivateXServer {
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    // ":N", empty when Xvfb could not start.
    const std::string& display() const { return display_; }

    // Each step presses (positive) or releases (negative) an X keycode, or a
    // button with `buttons`; a connection of its own, synced before return.
    void keys(std::initializer_list<int> steps) const;
    void buttons(std::initializer_list<int> steps) const;

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace rig
