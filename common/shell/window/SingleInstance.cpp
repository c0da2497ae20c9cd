#include "common/shell/window/SingleInstance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>

namespace shell {

namespace {

const QByteArray kActivate = "activate\n";
// What only one of ours answers: a listener that says anything else (or
// nothing) is not an instance of this program.
const QByteArray kActivated = "gm-instance activated\n";

// A folder of this user's that no one else may enter or change.
bool Private(const QString& folder) {
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool PeerIsThisUser(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::geteuid();
}

int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    if (::write(gSignalPipe[1], &byte, 1) < 0) {
        // The pipe is full: a quit is already on its way.
    }
    errno = saved;
}

// quit() does nothing until exec() runs, and a signal during start-up is
// seen in the start-up's own event processing: asked again until it takes.
void QuitWhenRunning() {
    QCoreApplication::quit();
    QTimer::singleShot(50, QCoreApplication::instance(), &QuitWhenRunning);
}

}  // namespace

SingleInstance::SingleInstance(const QString& caption, QObject* parent)
    : QObject(parent), name_(SocketName(caption)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("activate")) {
                    socket->write(kActivated);
                    emit activationRequested();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

QString SingleInstance::RuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && Private(runtime)) return runtime;
    // Without a runtime folder of the session: one of our own, as the login
    // manager would have made it. Said nothing about: it is no fault.
    const QString own = QDir::tempPath() +
                        QStringLiteral("/gm-runtime-%1").arg(static_cast<qulonglong>(::geteuid()));
    const QByteArray path = QFile::encodeName(own);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return {};
    return Private(own) ? own : QString();
}

QString SingleInstance::SocketName(const QString& caption) {
    const QString folder = RuntimeFolder();
    if (folder.isEmpty()) return {};
    // Per user and caption; the folder is already the user's own.
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    const QByteArray hash =
        QCryptographicHash::hash((caption + '|' + user).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return folder + QStringLiteral("/gm-instance-") + QString::fromLatin1(hash);
}

bool SingleInstance::activateRunning(int timeoutMs) {
    if (name_.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (!PeerIsThisUser(socket)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(timeoutMs);
    QElapsedTimer waited;
    waited.start();
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < kActivated.size() &&
           waited.elapsed() < timeoutMs) {
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(static_cast<int>(timeoutMs - waited.elapsed())))
            break;
        answer += socket.read(kActivated.size() - answer.size());
    }
    socket.disconnectFromServer();
    return answer == kActivated;
}

bool SingleInstance::listen() {
    if (name_.isEmpty()) return false;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(name_)) return true;
    // A socket file left by a process that was killed, or a listener that is
    // not one of ours: nobody answers as we would, so the name is taken over.
    if (server_.serverError() == QAbstractSocket::AddressInUseError && !activateRunning(200)) {
        QLocalServer::removeServer(name_);
        return server_.listen(name_);
    }
    return false;
}

void QuitOnTerminationSignals() {
    if (gSignalPipe[0] >= 0) return;
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier =
        new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QuitWhenRunning();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace shell
