#include "platform/linux/XdgBrowser.h"

#include <QProcess>

namespace augurix {

void XdgBrowser::open(const QUrl &address)
{
    // The address goes as one argument, never through a shell. startDetached returns at
    // once; a missing xdg-open or a browser that fails to come up is not the user's
    // problem here, so the result is dropped.
    QProcess::startDetached(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

} // namespace augurix
