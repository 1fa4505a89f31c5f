// The notifier against a notification service of the test's own on a private session bus
// (ctest runs this under dbus-run-session): which clicks bring the window up, and where
// the click's activation token goes.
#include "platform/linux-widgets/DbusDesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace augurix;

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// A service that numbers its notifications from 1, as a freshly started one does.
class StubNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    uint lastId = 0;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &, const QStringList &,
                const QVariantMap &, int)
    {
        return ++lastId;
    }
};

// One run of the service on a connection of its own; a new run is a new owner of the name.
struct StubRun {
    explicit StubRun(int run) : name(QStringLiteral("stub-%1").arg(run))
    {
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, name));
        bus->registerObject(kPath, &service, QDBusConnection::ExportAllSlots);
        registered = bus->registerService(kService);
    }
    ~StubRun()
    {
        bus->unregisterService(kService);
        bus.reset();
        QDBusConnection::disconnectFromBus(name);
    }
    void signal(const QString &member, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(kPath, kService, member);
        message.setArguments(arguments);
        bus->send(message);
    }

    QString name;
    StubNotifications service;
    std::unique_ptr<QDBusConnection> bus;
    bool registered = false;
};

} // namespace

class DesktopNotifierTest : public QObject {
    Q_OBJECT
private:
    int m_seen = 0; // the service's signals this test has itself received

    // Sends a signal from the service and waits until this process has received it, so the
    // notifier, on the same connection, has had it too.
    void sendAndWait(StubRun &stub, const QString &member, const QVariantList &arguments)
    {
        const int before = m_seen;
        stub.signal(member, arguments);
        QTRY_VERIFY(m_seen > before);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (dbus-run-session)");
        for (const char *member : {"ActionInvoked", "ActivationToken", "NotificationClosed"})
            QDBusConnection::sessionBus().connect(kService, kPath, kService, QLatin1String(member), this,
                                                  SLOT(onServiceSignal()));
    }

    void clicks_data()
    {
        // Steps: "notify" (and wait for the service's id), "restart" (a new owner of the
        // service's name, numbering from 1), "close N", "token N T" (the click's activation
        // token), "click N" (the default action of notification N).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("raised");
        QTest::addColumn<QString>("tokenWhileRaised");

        QTest::newRow("a click on ours") << QStringList{"notify", "click 1"} << 1 << QString();
        QTest::newRow("a click on another program's") << QStringList{"notify", "click 2"} << 0 << QString();
        QTest::newRow("a closed one") << QStringList{"notify", "close 1", "click 1"} << 0 << QString();
        QTest::newRow("the restarted service's id 1 is not ours")
            << QStringList{"notify", "restart", "click 1"} << 0 << QString();
        QTest::newRow("ours again after the restart")
            << QStringList{"notify", "restart", "notify", "click 1"} << 1 << QString();
        QTest::newRow("the token, for the click only")
            << QStringList{"notify", "token 1 t-42", "click 1"} << 1 << QStringLiteral("t-42");
        QTest::newRow("another program's token is not taken")
            << QStringList{"notify", "token 2 t-7", "click 2"} << 0 << QString();
    }

    void clicks()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, raised);
        QFETCH(QString, tokenWhileRaised);
        qunsetenv("XDG_ACTIVATION_TOKEN");

        int run = 0;
        auto stub = std::make_unique<StubRun>(++run);
        QVERIFY(stub->registered);
        DbusDesktopNotifier notifier;
        QStringList tokensSeen;
        connect(&notifier, &DesktopNotifier::defaultActionInvoked, this,
                [&] { tokensSeen << qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); });

        for (const QString &step : std::as_const(steps)) {
            const QStringList word = step.split(QLatin1Char(' '));
            if (word[0] == QLatin1String("notify")) {
                const uint before = stub->service.lastId;
                notifier.notify({QStringLiteral("The Star"), QStringLiteral("A reading."), QString()});
                QTRY_COMPARE(stub->service.lastId, before + 1);
                // The answer is on its way back: let it arrive.
                QTest::qWait(0);
                QCoreApplication::processEvents();
            } else if (word[0] == QLatin1String("restart")) {
                QDBusServiceWatcher watcher(kService, QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForOwnerChange);
                QSignalSpy changed(&watcher, &QDBusServiceWatcher::serviceOwnerChanged);
                stub.reset();
                stub = std::make_unique<StubRun>(++run);
                QVERIFY(stub->registered);
                QTRY_VERIFY(changed.count() >= 2);
            } else if (word[0] == QLatin1String("close")) {
                sendAndWait(*stub, QStringLiteral("NotificationClosed"), {word[1].toUInt(), 2u});
            } else if (word[0] == QLatin1String("token")) {
                sendAndWait(*stub, QStringLiteral("ActivationToken"), {word[1].toUInt(), word[2]});
            } else if (word[0] == QLatin1String("click")) {
                sendAndWait(*stub, QStringLiteral("ActionInvoked"),
                            {word[1].toUInt(), QStringLiteral("default")});
            }
        }
        // Anything the notifier would do with the last signal it has done by now.
        QCoreApplication::processEvents();

        QCOMPARE(tokensSeen.size(), raised);
        if (raised > 0)
            QCOMPARE(tokensSeen.last(), tokenWhileRaised);
        // Nothing the program starts afterwards (the browser) inherits a token.
        QVERIFY2(qgetenv("XDG_ACTIVATION_TOKEN").isEmpty(), qgetenv("XDG_ACTIVATION_TOKEN").constData());
    }

public slots:
    void onServiceSignal() { ++m_seen; }
};

QTEST_GUILESS_MAIN(DesktopNotifierTest)
#include "DesktopNotifierTest.moc"
