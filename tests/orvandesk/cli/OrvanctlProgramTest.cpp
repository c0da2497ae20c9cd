// The real orvanctl with --simulate: its memory shared with orvandesk
// --simulate's stored file, the HID trace, and the exit codes a script sees.

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "orvandesk/cli/Arguments.h"
#include "orvandesk/image/ImageLayout.h"

namespace {

// Each test gets its own temporary directory as home, and run() starts the real program with its
// stored memory and its HID trace redirected into that directory.
class OrvanctlProgramTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    // Returns the program's exit code, or -1 if it ran past the timeout or did not exit normally;
    // out and err are only replaced when the program finishes, so after a timeout they still hold
    // the previous run's text.
    int run(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The stored memory file lands under this directory, which is why stored() can find it at
        // data/orvandesk/… and why it persists from one run to the next within a test.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        // The restarts of load and reset take a fraction of a second.
        env.insert(QStringLiteral("ORVANDESK_TIME_SCALE"), QStringLiteral("200"));
        // Every run appends to the same trace file; HelpAndBadArguments relies on it not existing
        // at all.
        env.insert(QStringLiteral("ORVANDESK_HID_TRACE"), trace());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVANCTL_EXE), args);
        // Generous: a slow machine must not fail the test.
        if (!p.waitForFinished(120000)) {
            // Kill and reap the hung process so it does not outlive the test.
            p.kill();
            p.waitForFinished();
            return -1;
        }
        out = QString::fromUtf8(p.readAllStandardOutput());
        err = QString::fromUtf8(p.readAllStandardError());
        // A crashed process has no meaningful exit code, so it is reported as -1.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString trace() const { return home.filePath(QStringLiteral("trace.txt")); }
    QString stored() const {
        return home.filePath(QStringLiteral("data/orvandesk/simulated-orvan-mouse.bin"));
    }

    // Removed with its contents when the fixture is destroyed, so no stored memory leaks into the
    // next test.
    QTemporaryDir home;
    QString out;
    QString err;
};

// Sequence: dump the untouched memory, change one key, check both the stored file and --json get,
// then load the backup and prove a fresh dump matches it byte for byte.
TEST_F(OrvanctlProgramTest, SimulatedMouseKeepsTheChangeAndRoundTripsABackup) {
    const QString backup = home.filePath(QStringLiteral("backup.bin"));
    // Taken before any change, so the backup holds the starting memory that load must bring back.
    ASSERT_EQ(run({"--simulate", "dump", backup}), 0) << err.toStdString();
    ASSERT_EQ(run({"--simulate", "set", "button", "4", "--key-set", "2", "Ctrl+C"}), 0)
        << err.toStdString();

    // The stored memory is what orvandesk --simulate starts from.
    QFile file(stored());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray memory = file.readAll();
    ASSERT_EQ(memory.size(), 2048);
    // The command line's key set 2 is index 1 here; the entry for button 4 is four bytes.
    EXPECT_EQ(memory.mid(static_cast<qsizetype>(orvan::KeyEntryOffset(1, 4)), 4),
              QByteArray::fromHex("02010600"));
    file.close();

    ASSERT_EQ(run({"--simulate", "--json", "get", "button", "4", "--key-set", "2"}), 0);
    const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
    // Only one set and one button were asked for, so each array's first element is the requested
    // one.
    const QJsonObject button =
        json["keySets"].toArray()[0].toObject()["buttons"].toArray()[0].toObject();
    EXPECT_EQ(button["name"].toString(), "Ctrl+C");
    // The JSON code is the same four bytes as the stored entry, as hex text.
    EXPECT_EQ(button["code"].toString(), "02010600");

    ASSERT_EQ(run({"--simulate", "load", backup}), 0) << err.toStdString();
    const QString again = home.filePath(QStringLiteral("again.bin"));
    ASSERT_EQ(run({"--simulate", "dump", again}), 0);
    QFile a(backup);
    QFile b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // Every report of those runs is in the trace.
    QFile t(trace());
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // Only a lower bound: a whole-image read alone takes 294 reports (see
    // ReadsTheWholeImageIn293Chunks), and these runs include two dumps and a load.
    EXPECT_GT(t.readAll().count('\n'), 500);
}

TEST_F(OrvanctlProgramTest, HelpAndBadArguments) {
    ASSERT_EQ(run({"--help"}), 0);
    // Either wording of the usage line is accepted.
    EXPECT_TRUE(out.contains(QStringLiteral("set button 4")) || out.contains("button N FUNCTION"));
    // 123 is not one of the allowed DPI values, so the program must stop with the usage exit code.
    EXPECT_EQ(run({"--simulate", "set", "dpi", "1", "123"}), orvanctl::kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("DPI value must be one of"))) << err.toStdString();
    // Checked through the trace file: no report of any kind was written.
    EXPECT_FALSE(QFile::exists(trace())) << "bad arguments never reach the mouse";
}

}  // namespace
