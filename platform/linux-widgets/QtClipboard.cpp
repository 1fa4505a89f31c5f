#include "platform/linux-widgets/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace augurix {

void QtClipboard::put(std::unique_ptr<QMimeData> data)
{
    // The clipboard owns what it is given.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

} // namespace augurix
