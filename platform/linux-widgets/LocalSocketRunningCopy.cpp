/*
 * Lets a later start of the program ask the copy that holds the single-copy lock to show its
 * window, over a local socket beside that lock. The lock holder calls listen(), which sets up a
 * QLocalServer. For each connection, onNewConnection() checks the peer's user id and arms an idle
 * timer, then feeds the bytes that arrive to serve(). serve() answers "ok" and emits
 * showRequested() once ReadRequest() finds a whole request. On the other side, askToShow() checks
 * the socket file, connects, sends Request() and waits for Answer() under a single deadline.
 */
#include "platform/linux-widgets/LocalSocketRunningCopy.h"

#include "core/app/AppInfo.h"
#include "platform/linux/LockFileInstanceGuard.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace augurix {

namespace {

// Every request starts with this many bytes: the payload's length as a big-endian unsigned count.
constexpr int kLengthBytes = 4;
// A knock that never finishes its request is dropped after this long.
constexpr int kIdleMs = 5000;
const QByteArray kShow = QByteArrayLiteral("show");

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> PeerUid(qintptr descriptor)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // A negative descriptor, a failing SO_PEERCRED query or a reply of the wrong size all give no
    // user id.
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool IsOurs(QLocalSocket &socket)
{
    // An unknown peer (nullopt) never equals getuid(), so a socket whose owner cannot be read
    // counts as someone else's.
    return PeerUid(socket.socketDescriptor()) == ::getuid();
}

// Tokens are short printable words; anything else is not one.
bool IsToken(const QByteArray &token)
{
    // Allows 1 to kMaxToken bytes; every byte must lie between '!' and '~', which rules out
    // spaces, control bytes, DEL and bytes above 127.
    if (token.isEmpty() || token.size() > LocalSocketRunningCopy::kMaxToken)
        return false;
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

void Say(const QString &what)
{
    std::fprintf(stderr, AUGURIX_TITLE ": %s\n", qPrintable(what));
}

} // namespace

// A token that fails IsToken is replaced by an empty one, so this start then sends a plain "show".
LocalSocketRunningCopy::LocalSocketRunningCopy(const LockFileInstanceGuard &guard, const QString &appName,
                                               const QString &activationToken, QObject *parent)
    : RunningCopy(parent), m_guard(guard), m_appName(appName),
      m_activationToken(IsToken(activationToken.toLatin1()) ? activationToken : QString())
{
}

LocalSocketRunningCopy::~LocalSocketRunningCopy()
{
    // Closed while this copy still holds the lock, so the socket file it removes is its own.
    if (m_server)
        m_server->close();
}

QString LocalSocketRunningCopy::socketPath() const
{
    const QString folder = m_guard.folder();
    // For folder F and app name A this gives "F/A.socket".
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + m_appName + QStringLiteral(".socket");
}

QString LocalSocketRunningCopy::ActivationTokenFromEnvironment()
{
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    // The Wayland token wins when both variables are set.
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

QByteArray LocalSocketRunningCopy::Request(const QString &activationToken)
{
    // Example: token "abc" gives payload "show abc" (8 bytes), so the request is 00 00 00 08
    // followed by those 8 bytes, 12 in all.
    QByteArray payload = kShow;
    if (!activationToken.isEmpty())
        payload += ' ' + activationToken.toLatin1();
    QByteArray request(kLengthBytes, '\0');
    qToBigEndian(quint32(payload.size()), request.data());
    return request + payload;
}

LocalSocketRunningCopy::Reading LocalSocketRunningCopy::ReadRequest(const QByteArray &received,
                                                                    QString *activationToken)
{
    if (received.size() < kLengthBytes)
        return Reading::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(received.constData());
    // The payload must be at least "show" (4 bytes) and at most 508 bytes, so that the whole
    // request fits in kMaxRequest.
    if (length < quint32(kShow.size()) || length > quint32(kMaxRequest - kLengthBytes))
        return Reading::Invalid;
    const qsizetype whole = kLengthBytes + qsizetype(length);
    if (received.size() < whole)
        return Reading::Incomplete;
    // Bytes after a complete request make it invalid: a connection carries exactly one request.
    if (received.size() > whole)
        return Reading::Invalid;
    const QByteArray payload = received.mid(kLengthBytes);
    if (payload == kShow) {
        activationToken->clear();
        return Reading::Show;
    }
    const QByteArray token = payload.mid(kShow.size() + 1);
    // The payload must be "show", a single space and a valid token; "show " with nothing after it,
    // or "showx", is rejected.
    if (!payload.startsWith(kShow + ' ') || !IsToken(token))
        return Reading::Invalid;
    *activationToken = QString::fromLatin1(token);
    return Reading::Show;
}

bool LocalSocketRunningCopy::listen()
{
    const QString path = socketPath();
    if (!m_guard.holdsLock() || path.isEmpty())
        return false;
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Only this user may open the socket file.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        m_server->setMaxPendingConnections(4);
        connect(m_server, &QLocalServer::newConnection, this, &LocalSocketRunningCopy::onNewConnection);
    }
    if (m_server->isListening())
        return true;
    // This copy holds the lock, so whoever made a socket file here has ended: it is stale.
    QLocalServer::removeServer(path);
    if (m_server->listen(path))
        return true;
    Say(QStringLiteral("a later start cannot bring this copy forward: %1 (%2).")
            .arg(m_server->errorString(), path));
    return false;
}

void LocalSocketRunningCopy::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // This deletes the socket after every kind of ending, including abort().
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!IsOurs(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(kMaxRequest);
        // The timer belongs to the socket, so it dies with the socket; a peer still connected
        // after kIdleMs is cut off.
        QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
        // The buffer is shared with the readyRead lambda, so it lives as long as that connection
        // does.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, received] { serve(socket, *received); });
        // Data may already be waiting before readyRead was connected, so it is read once right
        // away.
        serve(socket, *received);
    }
}

void LocalSocketRunningCopy::serve(QLocalSocket *socket, QByteArray &received)
{
    // Reads no more than enough to reach kMaxRequest + 1 bytes. Example: with 500 bytes held it
    // reads at most 13, so an overlong stream shows up as more than 512 bytes.
    received += socket->read(kMaxRequest + 1 - received.size());
    QString token;
    switch (ReadRequest(received, &token)) {
    case Reading::Incomplete:
        // A request still incomplete after more than kMaxRequest bytes can never become valid, so
        // it is aborted like an invalid one.
        if (received.size() <= kMaxRequest)
            return;
        [[fallthrough]];
    case Reading::Invalid:
        socket->abort();
        return;
    case Reading::Show:
        // The answer is flushed before the signal, so the asking start gets "ok" before any window
        // work runs here.
        socket->write(Answer());
        socket->flush();
        socket->disconnectFromServer();
        emit showRequested(token);
        return;
    }
}

bool LocalSocketRunningCopy::askToShow()
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    // The door must be this user's socket, not whatever else stands under its name.
    struct stat info {};
    // lstat does not follow links, so a symbolic link at the path fails the socket check below.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        Say(QStringLiteral("the running copy cannot be asked to show its window: nothing listens at %1.")
                .arg(path));
        return false;
    }
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) {
        Say(QStringLiteral("the running copy cannot be asked to show its window: %1 is not its socket.")
                .arg(path));
        return false;
    }
    // A single deadline of kAnswerWaitMs covers connecting, writing and waiting for the answer.
    QDeadlineTimer deadline(kAnswerWaitMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    // This checks the listener as well: it must be a process of this user.
    if (!socket.waitForConnected(int(deadline.remainingTime())) || !IsOurs(socket)) {
        Say(QStringLiteral("the running copy cannot be asked to show its window: %1.")
                .arg(socket.errorString()));
        return false;
    }
    socket.write(Request(m_activationToken));
    socket.flush();
    QByteArray answer;
    // Stops once two bytes have come, the peer has gone or the deadline has passed; only an exact
    // "ok" counts as success.
    while (answer.size() < Answer().size() && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired()) {
        socket.waitForReadyRead(int(deadline.remainingTime()));
        answer += socket.read(Answer().size() - answer.size());
    }
    socket.abort();
    return answer == Answer();
}

} // namespace augurix
