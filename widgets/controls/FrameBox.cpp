#include "widgets/controls/FrameBox.h"

#include "widgets/controls/Twips.h"

#include <QPainter>
#include <QStyle>

namespace augurix {

namespace {

// The caption starts where the frame's controls do; the line stops short of it on both sides.
constexpr int kCaptionIndent = Twips(120);
constexpr int kCaptionGap = 2;

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
}

QRect FrameBox::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return QRect(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());
}

QRect FrameBox::lineRect() const
{
    const int top = captionRect().center().y();
    return QRect(0, top, width(), height() - top);
}

QColor FrameBox::lineColour() const
{
    return palette().color(QPalette::Window).darker(160);
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect line = lineRect();
    const QRect caption = captionRect();
    const QColor colour = lineColour();
    // Filled rather than stroked, so each edge keeps at least one device pixel inside the
    // frame at fractional scales.
    const auto edge = [&](int x, int y, int w, int h) { painter.fillRect(QRect(x, y, w, h), colour); };
    edge(line.left(), line.top(), caption.left() - kCaptionGap - line.left(), 1);
    edge(caption.right() + 1 + kCaptionGap, line.top(), line.right() - caption.right() - kCaptionGap, 1);
    edge(line.left(), line.top(), 1, line.height());
    edge(line.right(), line.top(), 1, line.height());
    edge(line.left(), line.bottom(), line.width(), 1);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace augurix
