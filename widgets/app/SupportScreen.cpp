/*
 * Builds the support window shown once the main window is gone, along with the free functions that
 * choose its message and colours. The constructor places the icon, title, message, a checkable
 * link button and Exit at twip positions. It then reseeds the random source from the clock and
 * makes two draws: the first picks one of four messages and the second picks the background. The
 * text colour is derived from that background. Exit, plain Esc and closing the window all end in
 * UnloadAllForms, and each press of the link button opens the home page.
 */
#include "widgets/app/SupportScreen.h"

#include "core/app/AppInfo.h"
#include "core/cards/ClockSeed.h"
#include "core/links/Links.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "widgets/app/UnloadAllForms.h"
#include "widgets/controls/CentreOnScreen.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/controls/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace augurix {

namespace {

// Sixteen colours indexed 0..15; entry 7 is light grey and entry 8 is the mid grey that
// SupportColourIndex steers away from.
constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

// Sets both WindowText and ButtonText, so the same call colours a label or a button.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

QColor SupportPaletteColour(int index)
{
    // Out-of-range indexes are clamped rather than rejected: -3 gives black and 20 gives white, so
    // at() never throws.
    return QColor(kPalette.at(static_cast<std::size_t>(qBound(0, index, 15))));
}

int SupportColourIndex(double r)
{
    // r is scaled by 16 and truncated: r = 0.55 gives 8.8, then 8, which becomes 0. The result is
    // that black takes two sixteenths of the draws. The clamp covers r equal to 1 or below 0.
    const int index = qBound(0, static_cast<int>(r * 16), 15);
    // The mid grey would leave its complement, another mid grey, unreadable on it.
    return index == 8 ? 0 : index;
}

QColor ComplementColour(const QColor &colour)
{
    // Alpha is not carried over, so the result is opaque; navy (0, 0, 128) becomes (255, 255,
    // 127).
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

QColor SupportTextColour(const QColor &background)
{
    const QColor complement = ComplementColour(background);
    if (ContrastRatio(complement, background) >= kReadableContrast)
        return complement;
    const QColor black(0, 0, 0), white(255, 255, 255);
    // On a tie black wins, since the comparison is >=.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QString SupportText(int n, const QString &site)
{
    // Any n other than 0, 1 or 2 falls to the fourth message, so every n yields text.
    switch (n) {
    case 0:
        return QStringLiteral(
                   "Programs like this one can only be made and kept up with your support. The best "
                   "support is to visit %1 often and join its forum discussions.")
            .arg(site);
    case 1:
        return QStringLiteral("Please visit %1 regularly and take part in its discussions and activities. "
                              "Without your visits these programs cannot be kept up.")
            .arg(site);
    case 2:
        return QStringLiteral("%1 is a free online forum on every esoteric subject. To help develop and "
                              "maintain this software, please visit it regularly.")
            .arg(site);
    default:
        return QStringLiteral("%1 needs your help: visit it regularly and join its discussions, and you help "
                              "us keep up and develop more programs like this one.")
            .arg(site);
    }
}

SupportScreen::SupportScreen(Links &links, RandomSource &random, Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_links(links)
{
    setObjectName(QStringLiteral("frmSupport"));
    setWindowTitle(QStringLiteral(AUGURIX_WINDOW_TITLE));
    setWindowIcon(ProgramIcon());
    // Fixed size, so the twip layout below can never be squeezed by a resize.
    setFixedSize(Twips(7245), Twips(3945));

    // Only the host part of the home address is named, in the message and on the button alike.
    const QString site = Links::HomeAddress().host();

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipsRect(120, 120, 480, 480));
    picture->setPixmap(ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    m_title = new QLabel(QStringLiteral(AUGURIX_WINDOW_TITLE), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setGeometry(TwipsRect(840, 210, 3975, 345));
    m_title->setFont(VerdanaFont(14.25, true));

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label2"));
    m_text->setGeometry(TwipsRect(165, 960, 6915, 1815));
    m_text->setFont(VerdanaFont(14.25));
    m_text->setWordWrap(true);
    // Plain text, so the site name and message are never read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_check = new QPushButton(QStringLiteral("Click here to visit %1 now").arg(site), this);
    m_check->setObjectName(QStringLiteral("Check1"));
    // Checkable so that a press arrives through toggled; onCheckToggled undoes the check at once.
    m_check->setCheckable(true);
    m_check->setGeometry(TwipsRect(30, 2910, 7185, 555));
    m_check->setFont(VerdanaFont(14.25));
    m_check->setIcon(ProgramIcon());
    m_check->setIconSize(QSize(32, 32));
    // Its dark blue asks for a light face, whatever face the desktop gives buttons.
    SetFixedColours(m_check, QColor(240, 240, 240), QColor(0, 0, 192), DisabledTextOnWhite());
    connect(m_check, &QPushButton::toggled, this, &SupportScreen::onCheckToggled);

    m_close = new QPushButton(QStringLiteral("E&xit"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setGeometry(TwipsRect(5940, 3510, 1245, 375));
    // UnloadAllForms closes this window too, and its closeEvent calls UnloadAllForms again. That
    // nested call skips this window because it is already marked as closing.
    connect(m_close, &QPushButton::clicked, this, [] { UnloadAllForms(); });

    setTabOrder(m_check, m_close);
    m_check->setFocus();

    // A new text and colour at each showing.
    random.seed(ClockSeed(clock.now()));
    // The first draw after seeding picks the message: r = 0.6 gives 2.4, then 2. Swapping the two
    // draws would change which value picks what.
    const int textNumber = qBound(0, static_cast<int>(random.next() * 4), 3);
    m_text->setText(SupportText(textNumber, site));

    // The second draw picks the background through SupportColourIndex, so mid grey never appears.
    const QColor background = SupportPaletteColour(SupportColourIndex(random.next()));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, background);
    setPalette(windowPalette);
    setAutoFillBackground(true);
    setTextColour(m_text, SupportTextColour(background));
    // The title copies the colour just chosen for the message, so both read the same on the
    // background.
    setTextColour(m_title, m_text->palette().color(QPalette::WindowText));
}

void SupportScreen::onCheckToggled(bool checked)
{
    // The setChecked(false) below emits toggled(false), which returns here without opening the
    // page again.
    if (!checked)
        return;
    // Unticked first, so the button never stays down and every click opens the page.
    m_check->setChecked(false);
    m_links.OpenHomePage();
}

void SupportScreen::showEvent(QShowEvent *event)
{
    // Centring runs on every showing, not only the first.
    CentreOnScreen(*this);
    QWidget::showEvent(event);
    // The user has just ended the program from one of its windows, which is gone now: the
    // keyboard comes here, so Esc and Alt+X work at once.
    raise();
    activateWindow();
    m_check->setFocus();
}

void SupportScreen::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Esc closes; Esc with any modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_close->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SupportScreen::closeEvent(QCloseEvent *event)
{
    // Accepted unconditionally, so this window never vetoes its own close.
    event->accept();
    // However the screen goes, the program goes with it.
    UnloadAllForms();
}

} // namespace augurix
