#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

namespace augurix {

class Clock;
class Links;
class RandomSource;

// The sixteen-colour palette the background is drawn from. Index 8, a mid grey, is
// never drawn: SupportColourIndex turns it into 0.
QColor SupportPaletteColour(int index);
// r in [0, 1) to a palette index 0..15 other than 8.
int SupportColourIndex(double r);
// Each of red, green and blue replaced by 255 minus its value.
QColor ComplementColour(const QColor &colour);
// The text colour on `background`: its complement where that reads (4.5:1 or better), else
// black or white, whichever reads better. The complements of the mid-bright entries (olive,
// teal, green, the pure primaries) are hardly readable on them.
QColor SupportTextColour(const QColor &background);
// One of the four requests for support, n in 0..3, naming the maker's site.
QString SupportText(int n, const QString &site);

// frmSupport: shown once the main window is gone; its Exit, or closing it, ends the program.
class SupportScreen : public QWidget {
    Q_OBJECT
public:
    SupportScreen(Links &links, RandomSource &random, Clock &clock, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Esc does what E&xit does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onCheckToggled(bool checked);

    Links &m_links;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace augurix
