#pragma once

#include "platform/RunningCopy.h"

#include <QByteArray>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace augurix {

class LockFileInstanceGuard;

// The running copy's door: a local socket, <app>.socket, in the folder that holds the
// single-copy lock, a folder no other user may enter. Only the lock holder listens, so a
// socket file found there at start is a dead copy's and is replaced. A later start sends
// one small request, "show" and its activation token, length-prefixed, and waits a moment
// for the answer "ok". Both ends check that the other is this user's process; anything
// else that knocks is dropped without an answer.
class LocalSocketRunningCopy final : public RunningCopy {
    Q_OBJECT
public:
    // The longest request taken, and how long a later start waits for the answer.
    static constexpr int kMaxRequest = 512;
    static constexpr int kMaxToken = 256;
    static constexpr int kAnswerWaitMs = 3000;

    // activationToken: what the desktop gave this start (ActivationTokenFromEnvironment(),
    // read before Qt consumes it).
    LocalSocketRunningCopy(const LockFileInstanceGuard &guard, const QString &appName,
                           const QString &activationToken, QObject *parent = nullptr);
    ~LocalSocketRunningCopy() override;

    bool listen() override;
    bool askToShow() override;

    // The socket beside the lock; empty while no folder holds the lock.
    QString socketPath() const;

    // $XDG_ACTIVATION_TOKEN (Wayland), else $DESKTOP_STARTUP_ID (X11), else empty.
    static QString ActivationTokenFromEnvironment();

    // The request a later start sends.
    static QByteArray Request(const QString &activationToken);
    enum class Reading { Incomplete, Invalid, Show };
    // What `received` holds so far; for Show, the token goes to *activationToken.
    static Reading ReadRequest(const QByteArray &received, QString *activationToken);
    static QByteArray Answer() { return QByteArrayLiteral("ok"); }

private:
    void onNewConnection();
    void serve(QLocalSocket *socket, QByteArray &received);

    const LockFileInstanceGuard &m_guard;
    QString m_appName;
    QString m_activationToken;
    QLocalServer *m_server = nullptr;
};

} // namespace augurix
