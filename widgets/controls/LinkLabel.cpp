#include "widgets/controls/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace augurix {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

namespace {

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

// As a button: the press arms the link and its release opens the page, once. A held key
// repeats its press (and, on X11, its release too); those repeats open nothing.
void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (!isActivationKey(event->key())) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        m_armedKey = event->key();
    event->accept();
}

void LinkLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (!isActivationKey(event->key())) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_armedKey)
        return;
    m_armedKey = 0;
    emit activated();
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    // A key pressed here and released elsewhere opens nothing.
    m_armedKey = 0;
    QLabel::focusOutEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace augurix
