/*
 * Keeps a list of bars, each a label with a count out of a whole, and paints them as rows of
 * label, red bar and rounded percentage on white. setBars replaces the list, rebuilds the
 * accessible description from every bar's figures, tells an active screen reader and asks for a
 * new layout and a repaint. paintEvent measures the labels and figures first so all tracks start
 * and end in the same columns.
 */
#include "widgets/window/ShareChart.h"

#include "widgets/controls/Colours.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace augurix {

namespace {

// A whole of zero gives 0 rather than dividing by zero; 9 of 30 gives 30.0.
double Percent(const ShareChart::Bar &bar)
{
    return bar.whole > 0 ? 100.0 * bar.count / bar.whole : 0.0;
}

} // namespace

ShareChart::ShareChart(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle with white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // so a screen reader user can reach the figures
    setAccessibleName(tr("Shares of the cards"));
}

QString ShareChart::describe(const Bar &bar)
{
    const QLocale locale;
    // The percentage is rounded to a whole number: 1 of 3 reads 33 %.
    return tr("%1: %2 of %3, %4 %")
        .arg(bar.label, locale.toString(bar.count), locale.toString(bar.whole),
             locale.toString(Percent(bar), 'f', 0));
}

void ShareChart::setBars(const QList<Bar> &bars)
{
    m_bars = bars;
    QStringList figures;
    for (const Bar &bar : m_bars)
        figures << describe(bar);
    setAccessibleDescription(figures.isEmpty() ? tr("No cards in this span.")
                                               : figures.join(QStringLiteral("; ")));
    // The event is sent only when an assistive client is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The size hint depends on the number of bars, so the layout must ask again.
    updateGeometry();
    update();
}

QSize ShareChart::sizeHint() const
{
    const int row = fontMetrics().height() + 6;
    // At least one row so an empty chart keeps its height; with a 13-pixel font a row is 19, and
    // three bars need 61 pixels.
    return {300, static_cast<int>(std::max<qsizetype>(1, m_bars.size())) * row + 4};
}

void ShareChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), WindowWhite());
    const QFontMetrics metrics = fontMetrics();
    const int row = metrics.height() + 6;
    const QLocale locale;

    // The labels' column as wide as the widest label, the figures' as wide as the widest
    // figure, so the bars start and end in one line whatever the language.
    int labelWidth = 0;
    // Starts at the width of "100 %" so the figures' column does not shrink when every share is
    // small.
    int figureWidth = metrics.horizontalAdvance(QStringLiteral("100 %"));
    QStringList figures;
    for (const Bar &bar : m_bars) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
        figures << tr("%1 %").arg(locale.toString(Percent(bar), 'f', 0));
        figureWidth = std::max(figureWidth, metrics.horizontalAdvance(figures.last()));
    }
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    const int trackLeft = labelWidth + gap;
    // Never narrower than 10 pixels, however little room the label and figure columns leave.
    const int trackWidth = std::max(10, width() - trackLeft - gap - figureWidth - 2);

    painter.setPen(WindowRed());
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        const Bar &bar = m_bars.at(i);
        const int top = 2 + static_cast<int>(i) * row;
        const QRect text(0, top, labelWidth, row);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, bar.label);
        const QRect track(trackLeft, top + 3, trackWidth, row - 6);
        painter.fillRect(track, BarTrack());
        // Proportional and rounded: 9 of 30 on a 200-pixel track fills 60 pixels.
        const int filled =
            bar.whole > 0 ? static_cast<int>(std::lround(trackWidth * double(bar.count) / bar.whole)) : 0;
        painter.fillRect(QRect(track.left(), track.top(), filled, track.height()), WindowRed());
        painter.drawText(QRect(track.right() + gap, top, figureWidth, row), Qt::AlignRight | Qt::AlignVCenter,
                         figures.at(i));
    }
    // The chart takes focus by Tab, so a dotted frame shows when it has it; the -1 adjustment
    // keeps the right and bottom lines inside the widget.
    if (hasFocus()) {
        painter.setPen(QPen(WindowRed(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace augurix
