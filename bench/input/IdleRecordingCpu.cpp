// CPU time of an idle recording: the XInput2 raw capture runs for a while
// (10 s by default) with its events handed to a Qt event loop, as on the
// macro page, and nobody types. Prints the process's user and system time.
// Uses DISPLAY, or an Xvfb of its own when DISPLAY is not set.
//
//   bench_idle_recording [seconds]

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/platform/input/InputCapture.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts Xvfb on a free display; its pid, or -1.
pid_t StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
               "64x64x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return -1;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    pid_t xvfb = -1;
    if (std::getenv("DISPLAY") == nullptr) xvfb = StartXvfb();
    QCoreApplication app(argc, argv);
    std::unique_ptr<platform::InputCapture> capture = platform::MakeX11RawInputCapture();
    if (!capture) {
        std::fprintf(stderr, "no X display with XInput 2\n");
        return 1;
    }
    long events = 0;
    QObject receiver;
    capture->start([&](const platform::CapturedInput&) {
        QMetaObject::invokeMethod(
            &receiver, [&] { ++events; }, Qt::QueuedConnection);
    });
    const double before = CpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double used = CpuSeconds() - before;
    capture.reset();
    std::printf("idle recording of %d s: %.1f ms CPU (%.3f %% of one core), %ld events\n", seconds,
                used * 1000, used * 100 / seconds, events);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}
