#pragma once

#include <QObject>
#include <QString>

namespace augurix {

// The line between this user's copies of the program. The copy that runs listens; a later
// start, once it has said that a copy is already running, asks that copy to show its
// window. Only the same user's copies reach each other.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~RunningCopy() override = default;

    // The copy that holds the single-copy lock: from now on later starts can reach it.
    // False when they cannot (the reason goes to standard error).
    virtual bool listen() = 0;

    // A later start: asks the running copy to show its window, and hands on the activation
    // token the desktop gave this start, if any. True once the running copy has answered;
    // never waits long for one that does not.
    virtual bool askToShow() = 0;

signals:
    // A later start asked for the window. activationToken: what the window system wants
    // before it lets a window come to the front (Wayland), or empty.
    void showRequested(const QString &activationToken);
};

} // namespace augurix
