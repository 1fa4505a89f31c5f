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
        QPainter painter(this);
        painter.setPen(QPen(m_outline, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_outline;
};

} // namespace augurix
