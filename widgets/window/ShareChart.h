#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace augurix {

// A horizontal bar chart of shares, painted in the window's own look: red bars and red
// text on white, whatever the desktop's palette. Each bar is a label, a count out of a
// whole and the percentage; the accessible description reads every figure.
class ShareChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString label;
        int count = 0;
        int whole = 0;
    };

    explicit ShareChart(QWidget *parent = nullptr);

    void setBars(const QList<Bar> &bars);
    const QList<Bar> &bars() const { return m_bars; }
    // "Major arcana: 9 of 30, 30 %", in the user's locale.
    static QString describe(const Bar &bar);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Bar> m_bars;
};

} // namespace augurix
