#pragma once
// Only one instance of a program runs per user. The first start listens on a
// local socket named after the main window's caption, in the user's private
// runtime folder; a later start connects, asks the first to restore and raise
// its window, and ends once the first has answered as one of ours. A socket
// nobody answers on, or someone else's listener, does not stop a start: it is
// replaced.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace shell {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& caption, QObject* parent = nullptr);

    // The per-user socket for a window caption: a path in RuntimeFolder(),
    // empty when there is no private folder to put it in.
    static QString SocketName(const QString& caption);
    // $XDG_RUNTIME_DIR when it is a folder of this user that nobody else may
    // enter; otherwise a 0700 folder of our own in the temporary folder.
    // Empty when neither is safe (someone else owns ours).
    static QString RuntimeFolder();

    // True when another instance answered and was asked to show its window:
    // this process should end without a window.
    bool activateRunning(int timeoutMs = 1000);
    // Starts listening; false when the name could not be taken.
    bool listen();

signals:
    // Another start asked for the window.
    void activationRequested();

private:
    QString name_;
    QLocalServer server_;
};

// SIGTERM and SIGINT quit the event loop instead of ending the process where
// it stands, so everything is closed as on a normal exit (the single-instance
// socket is removed). Call once, after the application object exists.
void QuitOnTerminationSignals();

}  // namespace shell
