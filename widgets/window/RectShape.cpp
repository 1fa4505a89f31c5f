#include "widgets/window/RectShape.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace augurix {

namespace {

class RectShapeAccessible : public QAccessibleWidget {
public:
    explicit RectShapeAccessible(RectShape *shape) : QAccessibleWidget(shape, QAccessible::Client) {}

    // A widget without a name of its own would take the caption of the frame it sits in.
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *rectShapeAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(RectShape::staticMetaObject.className()))
        return nullptr;
    auto *shape = qobject_cast<RectShape *>(object);
    return shape ? new RectShapeAccessible(shape) : nullptr;
}

} // namespace

RectShape::RectShape(const QColor &outline, QWidget *parent) : QWidget(parent), m_outline(outline)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&rectShapeAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::paintEvent(QPaintEvent *)
{
    // Four filled edges inside the rectangle rather than a stroked outline: a one-pixel pen
    // straddles the edge, and at fractional scales its outer half, or all of it on the left,
    // falls outside the widget and is clipped away.
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, m_outline);
    painter.fillRect(0, height() - 1, width(), 1, m_outline);
    painter.fillRect(0, 0, 1, height(), m_outline);
    painter.fillRect(width() - 1, 0, 1, height(), m_outline);
}

} // namespace augurix
