/*
 * Tests the single-instance guard in two ways: in-process, and by launching the built program with
 * QProcess. ProgramRun gives each launch its own environment: a private owner-only runtime folder,
 * a data folder inside it and the offscreen platform. It also works out the socket name the child
 * will use by briefly putting that environment's XDG_RUNTIME_DIR into this process before calling
 * SocketName. Tests wait for a listener by probing the name with QLocalSocket. Whenever a server
 * in this process must answer, they keep this thread's event loop turning with QTest::qWait.
 */
#include "common/shell/window/SingleInstance.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

#include <thread>

#include "orvandesk/window/MainWindow.h"

namespace {

// The program with its own private runtime and data folders.
class ProgramRun {
public:
    ProgramRun() {
        // The temporary folder is made owner-only (0700) before it is handed to the child as
        // XDG_RUNTIME_DIR, the mode a runtime folder is expected to have.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Data goes under the temporary folder too, so each run starts without saved state and
        // leaves nothing behind when the folder is removed.
        env.insert(QStringLiteral("XDG_DATA_HOME"), runtime.filePath(QStringLiteral("data")));
        // The offscreen platform lets the program build and screenshot its window with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // The socket the program listens on with this environment.
    QString socketName() const {
        // qgetenv returns an empty array both for an unset and an empty variable, so `had` is kept
        // separately to restore exactly the prior state.
        const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
        const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        // The name is computed as the child will compute it: with env's runtime folder, or with
        // none at all when a test removed it from env.
        if (env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
            qputenv("XDG_RUNTIME_DIR", env.value(QStringLiteral("XDG_RUNTIME_DIR")).toLocal8Bit());
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        const QString name =
            shell::SingleInstance::SocketName(QString::fromLatin1(orvandesk::kMainWindowCaption));
        // Restores this process's environment so later name computations and tests see it
        // unchanged.
        if (had) {
            qputenv("XDG_RUNTIME_DIR", old);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        return name;
    }
    void start(QProcess& p, const QStringList& args) const {
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVANDESK_EXE), args);
    }
    bool waitUntilListening() const {
        // Up to 300 tries of a 50 ms connect plus a 50 ms event wait, about 30 s at most; a
        // successful connect proves the program is listening.
        for (int i = 0; i < 300; ++i) {
            QLocalSocket probe;
            probe.connectToServer(socketName());
            if (probe.waitForConnected(50)) return true;
            QTest::qWait(50);
        }
        return false;
    }

    QTemporaryDir runtime;
    QProcessEnvironment env;
};

TEST(SingleInstanceTest, ASecondStartAsksTheFirstToShowItsWindow) {
    // The process id in the caption keeps the name apart from any other test run on the same
    // machine.
    const QString caption =
        QStringLiteral("window-test-%1").arg(QCoreApplication::applicationPid());
    shell::SingleInstance first(caption);
    // Before listen() nobody serves the name, so the attempt to activate fails after its 200 ms
    // wait.
    ASSERT_FALSE(first.activateRunning(200)) << "nobody listens yet";
    ASSERT_TRUE(first.listen());
    // The spy counts emissions, which happen when the listening side receives an activation
    // request.
    QSignalSpy asked(&first, &shell::SingleInstance::activationRequested);

    // The second start on another thread, as it would be in its own process,
    // while this thread serves the first's event loop.
    bool secondFoundFirst = false;
    // activateRunning blocks its thread for up to 3000 ms, so it runs off the main thread, leaving
    // the main thread free to run the event loop the server needs.
    std::thread second(
        [&] { secondFoundFirst = shell::SingleInstance(caption).activateRunning(3000); });
    QElapsedTimer waited;
    waited.start();
    while (asked.isEmpty() && waited.elapsed() < 5000) QTest::qWait(10);
    second.join();
    EXPECT_TRUE(secondFoundFirst);
    // Exactly one request: the second start asks once.
    EXPECT_EQ(asked.size(), 1);
}

TEST(SingleInstanceTest, TheSecondProgramEndsWithoutAWindow) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Same environment as ProgramRun builds: private 0700 runtime folder, data under it, offscreen
    // platform.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), runtime.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess first;
    first.setProcessEnvironment(env);
    // The first program simulates its mouse and stays up long enough for the second one to find
    // it.
    first.start(
        QStringLiteral(ORVANDESK_EXE),
        {QStringLiteral("--simulate"), QStringLiteral("--quit-after"), QStringLiteral("30000")});
    ASSERT_TRUE(first.waitForStarted());

    // Wait until the first one listens on its name.
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // The name is computed here with the child's runtime folder, then the old value is written
    // back.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString name =
        shell::SingleInstance::SocketName(QString::fromLatin1(orvandesk::kMainWindowCaption));
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    bool listening = false;
    // Probes every 100 ms or so for up to 300 tries until the first program accepts a connection.
    for (int i = 0; i < 300 && !listening; ++i) {
        QLocalSocket probe;
        probe.connectToServer(name);
        listening = probe.waitForConnected(50);
        if (!listening) QTest::qWait(50);
    }
    ASSERT_TRUE(listening);

    const QString picture = runtime.filePath(QStringLiteral("second.png"));
    QProcess second;
    second.setProcessEnvironment(env);
    // The second program is asked for a screenshot; if it built a window the file would exist.
    second.start(QStringLiteral(ORVANDESK_EXE),
                 {QStringLiteral("--screenshot"), picture, QStringLiteral("--quit-after"),
                  QStringLiteral("100")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    // A missing screenshot is the evidence that the second start handed over and ended before
    // making a window.
    EXPECT_FALSE(QFile::exists(picture)) << "the second start made a window";
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    // The first program must survive the second one's start.
    EXPECT_EQ(first.state(), QProcess::Running);

    // terminate() asks politely; kill() follows only if the program is still up after 5 s.
    first.terminate();
    if (!first.waitForFinished(5000)) first.kill();
    first.waitForFinished(5000);
}

TEST(SingleInstanceTest, TheSocketIsPrivateAndGoneAfterSigtermOrSigint) {
    // The same check is run once for each signal, each with a fresh ProgramRun and program.
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ProgramRun run;
        const QString name = run.socketName();
        // The socket sits directly in the private runtime folder, not in a shared place.
        EXPECT_TRUE(name.startsWith(run.runtime.path() + '/')) << name.toStdString();
        QProcess program;
        run.start(program, {QStringLiteral("--simulate"), QStringLiteral("--quit-after"),
                            QStringLiteral("30000")});
        ASSERT_TRUE(run.waitUntilListening());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        // No group or other permission bits: mode & 077 is zero.
        EXPECT_EQ(info.st_mode & 077, 0u) << "only its user may connect";

        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(20000));
        // QProcess reports CrashExit for a process ended by an unhandled signal, so NormalExit
        // with code 0 means the program caught the signal and exited by itself.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // The socket file must be removed on that exit so the next start does not find a dead
        // name.
        EXPECT_FALSE(QFile::exists(name)) << "no stale socket left";
    }
}

TEST(SingleInstanceTest, AListenerThatIsNotOursDoesNotStopTheStart) {
    ProgramRun run;
    // Someone else's server on the name: it accepts and answers nonsense.
    QLocalServer foreign;
    // The foreign server takes the name first, so the program finds a listener that does not speak
    // its protocol.
    ASSERT_TRUE(foreign.listen(run.socketName()));
    QObject::connect(&foreign, &QLocalServer::newConnection, &foreign, [&foreign] {
        while (QLocalSocket* s = foreign.nextPendingConnection()) s->write("hello\n");
    });
    const QString picture = run.runtime.filePath(QStringLiteral("started.png"));
    QProcess program;
    run.start(program, {QStringLiteral("--screenshot"), picture, QStringLiteral("--quit-after"),
                        QStringLiteral("100")});
    // This thread serves the foreign listener while the program starts.
    QElapsedTimer waited;
    waited.start();
    while (program.state() != QProcess::NotRunning && waited.elapsed() < 30000) QTest::qWait(20);
    ASSERT_EQ(program.state(), QProcess::NotRunning);
    EXPECT_EQ(program.exitCode(), 0);
    // The screenshot proves the program started normally despite the foreign listener.
    EXPECT_TRUE(QFile::exists(picture)) << "the program made its window";
}

TEST(SingleInstanceTest, WithoutARuntimeFolderAPrivateOneIsUsed) {
    ProgramRun run;
    // With no runtime folder in the child's environment, the name must fall back to a folder under
    // TMPDIR.
    run.env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString temp = run.runtime.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    run.env.insert(QStringLiteral("TMPDIR"), temp);
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // TMPDIR is set in this process too, so socketName() computes the same fallback as the child;
    // the old value is put back right after.
    qputenv("TMPDIR", temp.toLocal8Bit());
    const QString name = run.socketName();
    qputenv("TMPDIR", oldTemp);
    QProcess program;
    run.start(program, {QStringLiteral("--quit-after"), QStringLiteral("100")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_TRUE(name.startsWith(temp + '/')) << name.toStdString();
    struct stat info {};
    // The socket's parent folder is checked, the private folder made under TMPDIR.
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(name).path()).constData(), &info), 0);
    // Exactly 0700: only the owner may list, create or enter it.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
