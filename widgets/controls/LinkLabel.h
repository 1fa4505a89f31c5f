#pragma once

#include <QLabel>

namespace augurix {

// A label that opens a web page: bold underlined text, a pointing hand, and reachable
// with Tab, then Enter or Space, like any other control. Screen readers see a link
// with a press action.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The activation key pressed and not yet released, 0 when none.
    int m_armedKey = 0;
};

} // namespace augurix
