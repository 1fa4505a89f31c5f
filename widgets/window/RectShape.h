#pragma once

#include <QPainter>
#include <QWidget>

namespace augurix {

// An outlined rectangle drawn behind the controls it frames; clicks go through it.
class RectShape : public QWidget {
public:
    explicit RectShape(const QColor &outline, QWidget *parent = nullptr) : QWidget(parent), m_outline(outline)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Four filled edges inside the rectangle rather than a stroked outline: a one-pixel
        // pen straddles the edge, and at fractional scales its outer half, or all of it on
        // the left, falls outside the widget and is clipped away.
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 1, m_outline);
        painter.fillRect(0, height() - 1, width(), 1, m_outline);
        painter.fillRect(0, 0, 1, height(), m_outline);
        painter.fillRect(width() - 1, 0, 1, height(), m_outline);
    }

private:
    QColor m_outline;
};

} // namespace augurix
