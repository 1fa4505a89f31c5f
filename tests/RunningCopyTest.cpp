// The local socket between this user's copies: the real backend, in one process, with the
// lock in a private scratch folder.
#include "platform/linux-widgets/LocalSocketRunningCopy.h"
#include "platform/linux/LockFileInstanceGuard.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace augurix;

namespace {

// One application name for both guards and both copies; the socket file is this name plus
// ".socket", in the lock folder.
const QString kApp = QStringLiteral("CopyTestApp");

// Prefixes the payload with its length as 4 big-endian bytes; the length is taken as given, so a
// test can announce more than it sends, as frame("show", 1u << 30) does with 4 bytes after a
// length of 1073741824.
QByteArray frame(const QByteArray &payload, quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes + payload;
}
QByteArray frame(const QByteArray &payload)
{
    return frame(payload, quint32(payload.size()));
}

// Two copies over one lock folder: `running` holds the lock and listens, `later` gave way.
struct Copies {
    QTemporaryDir scratch;
    QList<LockFolder> folders{{scratch.path(), false, QStringLiteral("the test folder %1")}};
    LockFileInstanceGuard runningGuard{kApp, folders};
    LockFileInstanceGuard laterGuard{kApp, folders};
    std::unique_ptr<LocalSocketRunningCopy> running;
    std::unique_ptr<LocalSocketRunningCopy> later;

    // The folder is first made owner-only (0700). Only the later copy carries a token; the running
    // copy's is empty, and showRequested must deliver laterToken unchanged.
    explicit Copies(const QString &laterToken = {})
    {
        ::chmod(QFile::encodeName(scratch.path()).constData(), 0700);
        // The order of these calls matters: runningGuard, asked first, must find no other copy,
        // and laterGuard, asked next, must find one; anything else stops the whole run, since
        // every test depends on the lock.
        if (runningGuard.anotherIsRunning() || !laterGuard.anotherIsRunning())
            qFatal("the lock does not work in %s", qPrintable(scratch.path()));
        running = std::make_unique<LocalSocketRunningCopy>(runningGuard, kApp, QString());
        later = std::make_unique<LocalSocketRunningCopy>(laterGuard, kApp, laterToken);
    }
    // The later copy asks from a thread of its own, as from its own process: it blocks
    // while the running copy's event loop answers.
    bool ask()
    {
        // std::launch::async forces a real thread: askToShow blocks until answered, and the answer
        // comes from the running copy served by this thread's event loop, so calling it here
        // directly would block the loop that must answer it.
        auto answer = std::async(std::launch::async, [this] { return later->askToShow(); });
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return answer.get();
    }
};

} // namespace

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    // Tokens of the shapes used by Wayland activation and X11 startup ids, and none at all, must
    // all reach showRequested unchanged.
    void laterStartReachesTheRunningCopy_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("no token") << QString();
        QTest::newRow("Wayland token") << QStringLiteral("kwin-4f7a0c1e-93b2");
        QTest::newRow("X11 startup id") << QStringLiteral("openbox-1234-host-KVFreeAugurix-0_TIME5678");
    }
    void laterStartReachesTheRunningCopy()
    {
        QFETCH(QString, token);
        Copies copies(token);
        QVERIFY(copies.running->listen());
        QSignalSpy shown(copies.running.get(), &RunningCopy::showRequested);
        QVERIFY(copies.ask());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), token);
        // The socket is beside the lock, and only its owner may use it.
        QCOMPARE(copies.running->socketPath(), copies.scratch.filePath(kApp + QStringLiteral(".socket")));
        // 0x0077 covers the group and other bits of QFileDevice::Permissions; none may be set, so
        // only the owner can connect.
        QCOMPARE(QFileInfo(copies.running->socketPath()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // Only the lock holder listens; a socket file left by a dead copy is replaced.
    void onlyTheLockHolderListens()
    {
        Copies copies;
        QVERIFY(!copies.later->listen());
        // A leftover plain file at the socket path, as a copy that died would leave, must not stop
        // the lock holder from listening there.
        QFile stale(copies.running->socketPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QVERIFY(copies.running->listen());
        QVERIFY(copies.ask());
    }

    // Without a listener (a copy that is still starting, or one that could not listen),
    // the later start gives up at once and reports it.
    void nobodyListening()
    {
        Copies copies;
        QVERIFY(!copies.ask());
    }

    // Whatever else knocks is dropped unanswered, and the door stays open for the next start.
    void strangeKnocksAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("knock");
        QTest::addColumn<bool>("hangUp"); // the knocker leaves before it is dropped
        QTest::newRow("another word") << frame("open") << false;
        QTest::newRow("show in capitals") << frame("SHOW") << false;
        QTest::newRow("a length far too long") << frame("show", 1u << 30) << false;
        // 600 payload bytes, above the cap that requestReading shows a length of 509 already
        // exceeds.
        QTest::newRow("a length over the cap") << frame(QByteArray(600, 's')) << false;
        QTest::newRow("more than the length says") << frame("show") + "x" << false;
        QTest::newRow("a token with a space") << frame("show a b") << false;
        QTest::newRow("a token with a control byte") << frame("show a\x01") << false;
        QTest::newRow("an empty token") << frame("show ") << false;
        // The 4 length bytes and "sh": a request left incomplete, so the knocker hangs up itself.
        QTest::newRow("cut short") << frame("show").left(6) << true;
        QTest::newRow("no length at all") << QByteArray("sh") << true;
    }
    void strangeKnocksAreIgnored()
    {
        QFETCH(QByteArray, knock);
        QFETCH(bool, hangUp);
        Copies copies(QStringLiteral("good-token"));
        QVERIFY(copies.running->listen());
        QSignalSpy shown(copies.running.get(), &RunningCopy::showRequested);
        QLocalSocket stranger;
        stranger.connectToServer(copies.running->socketPath());
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write(knock);
        stranger.flush();
        if (hangUp)
            stranger.disconnectFromServer();
        // Waits until the connection is closed, by the running copy dropping it or by the
        // knocker's own hang-up.
        QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, 10000);
        QCOMPARE(stranger.readAll(), QByteArray());
        QVERIFY(shown.isEmpty());
        QVERIFY(copies.ask());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), QStringLiteral("good-token"));
    }

    // A later start talks only to this user's socket where the lock says it is.
    void aDoorThatIsNotOurs_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("a plain file") << "file";
        QTest::newRow("a link to the socket") << "link";
        QTest::newRow("another user's socket") << "stranger";
    }
    // Puts something other than the listening socket at its path; the later copy must refuse to
    // talk through it and no show request may arrive.
    void aDoorThatIsNotOurs()
    {
        QFETCH(QString, setup);
        Copies copies;
        QVERIFY(copies.running->listen());
        QSignalSpy shown(copies.running.get(), &RunningCopy::showRequested);
        const QString path = copies.running->socketPath();
        const QString moved = path + QStringLiteral(".real");
        if (setup == QLatin1String("stranger")) {
            // Changing a socket's owner needs privilege; without it the row is skipped.
            if (::lchown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
                QSKIP("only root can give a socket to another user");
        } else {
            // The real socket is moved aside, not removed, so the link row points at a socket that
            // still listens and the refusal concerns the link itself.
            QVERIFY(QFile::rename(path, moved));
            if (setup == QLatin1String("file")) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else {
                QVERIFY(QFile::link(moved, path));
            }
        }
        QVERIFY(!copies.ask());
        QCoreApplication::processEvents();
        QVERIFY(shown.isEmpty());
    }

    // ReadRequest is tested directly on raw bytes: Incomplete means wait for more, Show carries
    // the token, Invalid means drop.
    void requestReading_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("reading");
        QTest::addColumn<QString>("token");
        using R = LocalSocketRunningCopy::Reading;
        // With nothing or only part of the 4 length bytes, or a length whose payload has not all
        // arrived, the reading is Incomplete.
        QTest::newRow("nothing yet") << QByteArray() << int(R::Incomplete) << QString();
        QTest::newRow("half a length") << QByteArray(2, '\0') << int(R::Incomplete) << QString();
        QTest::newRow("length, part of the word") << frame("show").left(6) << int(R::Incomplete) << QString();
        QTest::newRow("show") << LocalSocketRunningCopy::Request({}) << int(R::Show) << QString();
        QTest::newRow("show token") << LocalSocketRunningCopy::Request(QStringLiteral("t-1")) << int(R::Show)
                                    << QStringLiteral("t-1");
        // A zero length and a length of 509 are Invalid as soon as the length is read, even though
        // the 509 frame carries only 4 bytes.
        QTest::newRow("zero length") << frame({}, 0) << int(R::Invalid) << QString();
        QTest::newRow("too long") << frame("show", 509) << int(R::Invalid) << QString();
        // A token of exactly kMaxToken characters is accepted and one more is Invalid.
        QTest::newRow("longest token")
            << LocalSocketRunningCopy::Request(QString(LocalSocketRunningCopy::kMaxToken, QLatin1Char('t')))
            << int(R::Show) << QString(LocalSocketRunningCopy::kMaxToken, QLatin1Char('t'));
        QTest::newRow("token one too long")
            << frame("show " + QByteArray(LocalSocketRunningCopy::kMaxToken + 1, 't')) << int(R::Invalid)
            << QString();
    }
    void requestReading()
    {
        QFETCH(QByteArray, received);
        QFETCH(int, reading);
        QFETCH(QString, token);
        // A marker that only Show rows check; the value written for other readings is not tested.
        QString read = QStringLiteral("unchanged");
        QCOMPARE(int(LocalSocketRunningCopy::ReadRequest(received, &read)), reading);
        if (reading == int(LocalSocketRunningCopy::Reading::Show))
            QCOMPARE(read, token);
    }
};

QTEST_GUILESS_MAIN(RunningCopyTest)
#include "RunningCopyTest.moc"
