#include "platform/linux/LockFileInstanceGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

#include <csignal>

using namespace augurix;

namespace {

const QString kApp = QStringLiteral("GuardTestApp");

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
    void init() { QFile::remove(LockFileInstanceGuard::lockPathFor(kApp)); }

    void lockLivesInRuntimeFolder()
    {
        QCOMPARE(LockFileInstanceGuard::lockPathFor(kApp),
                 qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/GuardTestApp.lock"));
    }

    void settingsFolderWithoutRuntimeFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString path = LockFileInstanceGuard::lockPathFor(kApp);
        {
            LockFileInstanceGuard guard(kApp);
            QVERIFY(!guard.anotherIsRunning());
            QVERIFY(QFileInfo::exists(path));
        }
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/GuardTestApp/GuardTestApp.lock"));
        QVERIFY(!QFileInfo::exists(path));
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
        QFile lockFile(LockFileInstanceGuard::lockPathFor(kApp));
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
        QVERIFY(QFileInfo::exists(LockFileInstanceGuard::lockPathFor(kApp)));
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
        QFile file(LockFileInstanceGuard::lockPathFor(kApp));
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
        QFile file(LockFileInstanceGuard::lockPathFor(kApp));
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
        const QString path = LockFileInstanceGuard::lockPathFor(kApp);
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
            QFile::remove(LockFileInstanceGuard::lockPathFor(kApp));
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
