#include "platform/linux/LockFileInstanceGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace augurix;

namespace {

const QString kApp = QStringLiteral("GuardTestApp");

// Where the lock lives when the runtime folder serves, as it does in every case but the
// fallback ones.
QString lockPath()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/GuardTestApp.lock");
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets an environment variable for one scope (unset when `value` is null).
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

// Child mode: take the guard, say whether this copy runs, then hold the lock until
// told to go (a line on stdin) or killed.
int childMain(const QString &appName)
{
    LockFileInstanceGuard guard(appName);
    std::printf("%s\n", guard.anotherIsRunning() ? "gives-way" : "runs");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

class Child {
public:
    explicit Child(const QString &appName)
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({QStringLiteral("--hold-guard"), appName});
    }
    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    void start() { m_process.start(); }
    // "runs" or "gives-way".
    QString answer()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void killHard()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }
    bool signal(int number) { return ::kill(static_cast<pid_t>(m_process.processId()), number) == 0; }
    void release()
    {
        m_process.write("\n");
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT

private slots:
    // The session's runtime folder is private, as the XDG rules want it.
    void initTestCase()
    {
        QVERIFY(::chmod(QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")), 0700) == 0);
    }
    void init() { QFile::remove(lockPath()); }

    void lockLivesInRuntimeFolder()
    {
        LockFileInstanceGuard guard(kApp);
        QVERIFY(!guard.anotherIsRunning());
        QCOMPARE(guard.folder(), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QVERIFY(QFileInfo::exists(lockPath()));
        QVERIFY(guard.passedOver().isEmpty());
    }

    // A runtime folder that is unset or cannot hold the lock: the next place holds it, one
    // sentence says why, the runtime folder is left exactly as it was, and a second copy
    // still gives way.
    void fallsBackPastAnUnusableRuntimeFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR names, in a scratch folder
        QTest::addColumn<QString>("fault");   // what the sentence says of it; empty: nothing said
        QTest::addColumn<bool>("fallsBack");
        QTest::newRow("unset") << QString() << QString() << true;
        QTest::newRow("private: used") << "private" << QString() << false;
        QTest::newRow("missing: never made") << "missing"
                                             << "does not exist" << true;
        QTest::newRow("/proc/nonexistent") << "/proc/nonexistent"
                                           << "does not exist" << true;
        QTest::newRow("a file") << "file"
                                << "is not a folder" << true;
        QTest::newRow("open to others") << "open"
                                        << "is open to other users (mode 0755)" << true;
        QTest::newRow("another user's") << "stranger"
                                        << "belongs to another user" << true;
    }
    void fallsBackPastAnUnusableRuntimeFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, fault);
        QFETCH(bool, fallsBack);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QString folder =
            runtime.startsWith(QLatin1Char('/')) || runtime.isEmpty() ? runtime : scratch.filePath(runtime);
        if (runtime == QLatin1String("private") || runtime == QLatin1String("open") ||
            runtime == QLatin1String("stranger")) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder), runtime == QLatin1String("open") ? 0755 : 0700) == 0);
        }
        if (runtime == QLatin1String("stranger") && ::lchown(QFile::encodeName(folder), 65534, 65534) != 0)
            QSKIP("only root can give a folder to another user");
        if (runtime == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const mode_t runtimeModeBefore = modeOf(folder);
        ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.isEmpty() ? QByteArray() : QFile::encodeName(folder));
        ScopedEnv configDir("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
        const QString settingsFolder = scratch.filePath(QStringLiteral("config/GuardTestApp"));

        LockFileInstanceGuard first(kApp);
        QVERIFY(!first.anotherIsRunning());
        QCOMPARE(first.folder(), fallsBack ? settingsFolder : folder);
        QVERIFY(QFileInfo::exists(first.folder() + QStringLiteral("/GuardTestApp.lock")));
        if (fallsBack)
            QCOMPARE(modeOf(settingsFolder), mode_t(0700));
        QCOMPARE(modeOf(folder), runtimeModeBefore); // the session's folder is never made or changed
        if (fault.isEmpty()) {
            QVERIFY(first.passedOver().isEmpty());
        } else {
            QVERIFY2(first.passedOver().contains(folder + QStringLiteral(" (XDG_RUNTIME_DIR) ") + fault),
                     qPrintable(first.passedOver()));
            QVERIFY2(first.passedOver().endsWith(QStringLiteral("kept in %1.").arg(settingsFolder)),
                     qPrintable(first.passedOver()));
        }
        LockFileInstanceGuard second(kApp);
        QVERIFY(second.anotherIsRunning());
        QCOMPARE(second.folder(), first.folder());
    }

    // Our own fallback folders: never someone else's, never through a link, closed when open.
    void ownFolderFaults_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("missing: made private") << "missing" << QString() << 0700;
        QTest::newRow("missing with the folder above it: both private") << "above" << QString() << 0700;
        QTest::newRow("ours, open: closed") << "open" << QString() << 0700;
        QTest::newRow("a link to a private folder") << "link"
                                                    << "is a symbolic link" << 0777;
        QTest::newRow("another user's") << "stranger"
                                        << "belongs to another user" << 0700;
    }
    void ownFolderFaults()
    {
        QFETCH(QString, setup);
        QFETCH(QString, fault);
        QFETCH(int, modeAfter);
        QTemporaryDir scratch;
        const QString above = scratch.filePath(QStringLiteral("above"));
        const QString folder = setup == QLatin1String("above") ? above + QStringLiteral("/own")
                                                               : scratch.filePath(QStringLiteral("own"));
        if (setup == QLatin1String("open") || setup == QLatin1String("stranger")) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder), setup == QLatin1String("open") ? 0755 : 0700) == 0);
        }
        if (setup == QLatin1String("stranger") && ::lchown(QFile::encodeName(folder), 65534, 65534) != 0)
            QSKIP("only root can give a folder to another user");
        if (setup == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(scratch.filePath(QStringLiteral("target"))));
            QVERIFY(QFile::link(scratch.filePath(QStringLiteral("target")), folder));
        }
        QCOMPARE(LockFolderFault(folder, ::getuid(), true), fault);
        QCOMPARE(int(modeOf(folder)), modeAfter);
        if (setup == QLatin1String("above"))
            QCOMPARE(int(modeOf(above)), 0700);
    }

    void secondGuardGivesWayUntilFirstEnds()
    {
        auto first = std::make_unique<LockFileInstanceGuard>(kApp);
        QVERIFY(!first->anotherIsRunning());
        {
            LockFileInstanceGuard second(kApp);
            QVERIFY(second.anotherIsRunning());
        }
        // The loser must not have disturbed the winner's lock.
        LockFileInstanceGuard third(kApp);
        QVERIFY(third.anotherIsRunning());
        first.reset();
        LockFileInstanceGuard fourth(kApp);
        QVERIFY(!fourth.anotherIsRunning());
    }

    void otherProcessHoldsTheLock()
    {
        Child child(kApp);
        child.start();
        QCOMPARE(child.answer(), QStringLiteral("runs"));
        LockFileInstanceGuard here(kApp);
        QVERIFY(here.anotherIsRunning());
        // A copy that has run for weeks has an old lock file; age alone must not free it.
        QFile lockFile(lockPath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-20),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        LockFileInstanceGuard later(kApp);
        QVERIFY(later.anotherIsRunning());
        child.release();
        LockFileInstanceGuard after(kApp);
        QVERIFY(!after.anotherIsRunning());
    }

    // A copy killed outright leaves its lock file behind; the next start takes it over.
    void lockOfKilledCopyIsTakenOver()
    {
        Child child(kApp);
        child.start();
        QCOMPARE(child.answer(), QStringLiteral("runs"));
        child.killHard();
        QVERIFY(QFileInfo::exists(lockPath()));
        LockFileInstanceGuard next(kApp);
        QVERIFY(!next.anotherIsRunning());
    }

    // A lock file written as QLockFile writes it, by a process that no longer exists.
    void staleLockFileIsTakenOver()
    {
        QProcess gone;
        gone.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
        QVERIFY(gone.waitForFinished());
        const QByteArray deadPid = gone.readAllStandardOutput().trimmed();
        QVERIFY(!deadPid.isEmpty());
        QFile file(lockPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(deadPid + "\nKVFreeAugurix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        file.close();
        LockFileInstanceGuard next(kApp);
        QVERIFY(!next.anotherIsRunning());
    }

    // A copy killed between making its lock file and writing its process id into it
    // leaves the file empty; ageing is off, so nothing else would ever free it.
    void emptyLockOfCopyKilledWhileMakingItIsTakenOver()
    {
        QFile file(lockPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LockFileInstanceGuard next(kApp);
        QVERIFY(!next.anotherIsRunning());
        LockFileInstanceGuard another(kApp);
        QVERIFY(another.anotherIsRunning());
    }

    // A holder that stalls (here stopped outright) right after taking the lock, before it
    // wrote its id, is alive: however long it stalls, it keeps the lock.
    void aStalledCopyKeepsItsLock()
    {
        Child child(kApp);
        child.start();
        QCOMPARE(child.answer(), QStringLiteral("runs"));
        QVERIFY(child.signal(SIGSTOP));
        const QString path = lockPath();
        QFile lockFile(path);
        QVERIFY(lockFile.resize(0));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        QTest::qWait(300);
        {
            LockFileInstanceGuard next(kApp);
            QVERIFY(next.anotherIsRunning());
        }
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(child.signal(SIGCONT));
        child.release();
        LockFileInstanceGuard after(kApp);
        QVERIFY(!after.anotherIsRunning());
    }

    void twoCopiesAtTheSameMoment()
    {
        for (int round = 0; round < 5; ++round) {
            QFile::remove(lockPath());
            Child a(kApp);
            Child b(kApp);
            a.start();
            b.start();
            const QStringList answers{a.answer(), b.answer()};
            QCOMPARE(answers.count(QStringLiteral("runs")), 1);
            QCOMPARE(answers.count(QStringLiteral("gives-way")), 1);
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--hold-guard") {
        QCoreApplication app(argc, argv);
        return childMain(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    InstanceGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InstanceGuardTest.moc"
