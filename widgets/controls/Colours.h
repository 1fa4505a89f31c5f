#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace augurix {

// How well text of one colour reads on another: the ratio of their relative luminances
// as the web's accessibility guidelines define it, from 1 (none) to 21 (black on white).
// 4.5 is the least they ask of ordinary text.
inline double ContrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadableContrast = 4.5;

// Disabled text on the program's own white surfaces: plainly not live, still readable (5:1).
inline QColor DisabledTextOnWhite()
{
    return QColor(110, 110, 110);
}

// Fixes `widget`'s surface and the text on it, in every state, for it and its children.
// Wherever the program chooses a surface colour it chooses the text's too: a dark or
// high-contrast desktop palette must never leave text the colour of what it lies on.
// A list's selected row is drawn in `selection` with `selectedText` where they are given;
// without them it keeps the desktop's pair, which reads on its own.
inline void SetFixedColours(QWidget *widget, const QColor &surface, const QColor &text,
                            const QColor &disabledText, const QColor &selection = QColor(),
                            const QColor &selectedText = QColor())
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        palette.setColor(role, surface);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    if (selection.isValid() && selectedText.isValid()) {
        palette.setColor(QPalette::Highlight, selection);
        palette.setColor(QPalette::HighlightedText, selectedText);
    }
    widget->setPalette(palette);
}

} // namespace augurix
