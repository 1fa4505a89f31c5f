#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace augurix {

// Moves a window, frame included, to the middle of its screen's free area (the part
// that panels and docks leave).
inline void CentreOnScreen(QWidget &window)
{
    const QScreen *where = window.screen();
    if (!where)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace augurix
