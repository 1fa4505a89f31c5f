#pragma once

#include <QGroupBox>

namespace augurix {

// A frame drawn as the window's layout means it: the caption sits on the top line,
// indented, and the line runs round the whole rectangle, so the controls placed below the
// caption stay clear of it at any scale. Most styles put the caption above the line and
// flush with the left edge instead, which cuts a frame that starts left of the window and
// runs the top line through the first row of controls.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    // Where the caption is drawn, in the frame's coordinates.
    QRect captionRect() const;
    // The rectangle whose one-pixel edges are the frame's line.
    QRect lineRect() const;
    // A shade of the surface beneath, so the line reads on whatever the frame lies on.
    QColor lineColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace augurix
