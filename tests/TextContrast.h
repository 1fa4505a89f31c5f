#pragma once

#include "widgets/controls/Colours.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <functional>

namespace augurix {

// Desktop palettes the program must read under, as the platform theme would hand them over.
struct DesktopPalette {
    const char *name;
    std::function<QPalette()> make;
};

// qt6ct's "darker" colour scheme (/usr/share/qt6ct/colors/darker.conf), role by role in
// QPalette::ColorRole order, as qt6ct loads it; disabled text is grey there.
inline QPalette QtCtDarkerPalette()
{
    static const char *const active[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e",
                                         "#4a4947", "#ffffff", "#ffffff", "#ffffff", "#3d3d3d",
                                         "#222020", "#e7e4e0", "#12608a", "#f9f9f9", "#0986d3",
                                         "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
    QPalette palette;
    for (int role = 0; role < 20; ++role) {
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(QLatin1String(active[role])));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return palette;
}

// A high-contrast desktop: white text on black everywhere, yellow selection.
inline QPalette HighContrastPalette()
{
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::black,
                     Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
    return palette;
}

inline const QList<DesktopPalette> &DesktopPalettes()
{
    static const QList<DesktopPalette> palettes = {
        {"default", [] { return QApplication::style()->standardPalette(); }},
        {"dark", QtCtDarkerPalette},
        {"high contrast", HighContrastPalette},
    };
    return palettes;
}

// What a control's text reads like as it shows on screen.
struct TextReading {
    QColor ink;   // the text's colour, from its most fully covered pixels
    QColor paper; // the commonest colour of the pixels that touch the glyphs
    double ratio = 0;
};

inline QString ShownText(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    return {};
}

// Every control of `window` that shows text inside the window.
inline QList<QWidget *> TextBearingControls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
        if (control->isVisible() && onScreen.intersects(window->rect()) && !ShownText(control).isEmpty())
            found << control;
    }
    return found;
}

// Reads `control`'s text as `window` shows it. Where the glyphs are, and how much of each
// pixel they cover, comes from drawing the control alone with every text colour black and
// then white; the colours are those of the window as really drawn. A pixel a glyph covers
// by a share c shows c * ink + (1 - c) * what lies beneath, and the black drawing shows
// (1 - c) * what lies beneath, so ink = (shown - black) / c.
// `area` narrows the reading to part of the control (one row of a list), in its coordinates.
inline TextReading ReadText(QWidget *window, QWidget *control, QRect area = QRect())
{
    if (area.isNull())
        area = control->rect();
    const auto drawn = [control, area](const QColor &ink) {
        const QPalette original = control->palette();
        QPalette painted = original;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::BrightText, QPalette::HighlightedText})
            painted.setColor(role, ink);
        control->setPalette(painted);
        QImage image(control->size(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        // A list's rows are drawn by its viewport, a child of its own.
        const bool rowsInViewport = qobject_cast<QAbstractScrollArea *>(control) != nullptr;
        control->render(&image, QPoint(), QRegion(),
                        rowsInViewport ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                                       : QWidget::RenderFlags(QWidget::DrawWindowBackground));
        control->setPalette(original);
        return image.copy(area);
    };
    const QImage black = drawn(Qt::black);
    const QImage white = drawn(Qt::white);
    const QImage shown = window->grab(QRect(control->mapTo(window, area.topLeft()), area.size()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != black.size())
        return {};

    const auto cover = [&](int x, int y) {
        return (qGreen(white.pixel(x, y)) - qGreen(black.pixel(x, y))) / 255.0;
    };
    double fullest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            fullest = std::max(fullest, cover(x, y));
    if (fullest < 0.3)
        return {};

    QHash<QRgb, int> inks, papers;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const double c = cover(x, y);
            if (c >= fullest - 0.05) {
                const QRgb s = shown.pixel(x, y), b = black.pixel(x, y);
                const auto channel = [c](int shownValue, int blackValue) {
                    return qBound(0, qRound((shownValue - blackValue) / c), 255);
                };
                ++inks[qRgb(channel(qRed(s), qRed(b)), channel(qGreen(s), qGreen(b)),
                            channel(qBlue(s), qBlue(b)))];
            }
            if (c > 0)
                continue;
            bool touches = false;
            for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                touches |=
                    nx >= 0 && ny >= 0 && nx < shown.width() && ny < shown.height() && cover(nx, ny) > 0;
            }
            if (touches)
                ++papers[shown.pixel(x, y)];
        }
    }
    const auto commonest = [](const QHash<QRgb, int> &counts) {
        QRgb best = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                best = it.key();
                most = it.value();
            }
        }
        return QColor(best);
    };
    TextReading reading;
    if (inks.isEmpty() || papers.isEmpty())
        return reading;
    reading.ink = commonest(inks);
    reading.paper = commonest(papers);
    reading.ratio = ContrastRatio(reading.ink, reading.paper);
    return reading;
}

} // namespace augurix
