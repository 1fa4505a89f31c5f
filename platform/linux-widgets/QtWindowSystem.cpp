#include "platform/linux-widgets/QtWindowSystem.h"

#include <QGuiApplication>
#include <QTimer>

namespace augurix {

bool QtWindowSystem::restoresMinimised() const
{
    return RestoresMinimised(QGuiApplication::platformName());
}

bool QtWindowSystem::RestoresMinimised(const QString &platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

} // namespace augurix

namespace augurix {

void QtWindowSystem::handOnActivationToken(const QString &token)
{
    if (token.isEmpty() || restoresMinimised())
        return;
    // Qt's Wayland backend takes the token from the environment when a window asks to be
    // activated, which the caller does next. Taken back once this turn of the event loop
    // is over, so it never reaches a program started later (the browser).
    qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    QTimer::singleShot(0, [] { qunsetenv("XDG_ACTIVATION_TOKEN"); });
}

} // namespace augurix
