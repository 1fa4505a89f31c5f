#include "platform/linux-widgets/QtWindowSystem.h"

#include <QGuiApplication>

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
