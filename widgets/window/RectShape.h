#pragma once

#include <QWidget>

namespace augurix {

// An outlined rectangle drawn behind the controls it frames; clicks go through it.
// Only an ornament: screen readers find a nameless filler, never the caption of its frame.
class RectShape : public QWidget {
    Q_OBJECT
public:
    explicit RectShape(const QColor &outline, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_outline;
};

} // namespace augurix
