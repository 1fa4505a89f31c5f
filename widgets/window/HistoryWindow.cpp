#include "widgets/window/HistoryWindow.h"

#include "core/app/AppInfo.h"

#include "platform/widgets/TurnedCard.h"
#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/FrameBox.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/controls/SelectableText.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/CardImageList.h"
#include "widgets/window/RectShape.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace augurix {

namespace {

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kDarkRed(128, 0, 0); // the list's selected row, under white text (10:1)
// A border that stands out from white (3.9:1), as the lists of the main window do.
const QColor kListBorder(128, 128, 128);

// Red text on white, as on the main window. Every surface and every text colour is the
// program's own, in every state: a dark or high-contrast desktop palette must never leave
// text the colour of what it lies on.
void redText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, kRed);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, kRed);
    palette.setColor(QPalette::Active, QPalette::Text, kRed);
    palette.setColor(QPalette::Inactive, QPalette::Text, kRed);
    widget->setPalette(palette);
}

template <typename W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

QLabel *text(QWidget *parent, const char *name, const QFont &font, int l, int t, int w, int h)
{
    auto *label = place(new QLabel(parent), name, l, t, w, h);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

HistoryWindow::HistoryWindow(const PastCards &past, const QString &failure, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_cards(past.cards)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral(AUGURIX_TITLE " - History"));
    setWindowIcon(ProgramIcon());
    setFont(VerdanaFont(8.25));
    setAutoFillBackground(true);
    // White, black text and the grey of a disabled control, as the main window's client
    // area; then red where the main window has red.
    SetFixedColours(this, kWhite, Qt::black, DisabledTextOnWhite(), kDarkRed, kWhite);
    redText(this);
    setFixedSize(Twips(9555), Twips(5535));

    QLabel *caption = text(this, "lblHistory", VerdanaFont(9, true), 180, 120, 2700, 240);
    caption->setTextFormat(Qt::AutoText);
    caption->setText(QStringLiteral("&Past cards"));
    m_list = place(new QListWidget(this), "lstHistory", 180, 420, 2700, 4425);
    // The list's border is an outline laid over it, as around the card's picture. The
    // style strokes a one-pixel line along the list's own edge, and at fractional scales
    // (1.5) the list's contents, which end on a half pixel, cover its right half.
    auto *outline = new RectShape(kListBorder, this);
    outline->setObjectName(QStringLiteral("ShapeHistoryList"));
    outline->setGeometry(m_list->geometry());
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setGeometry(m_list->geometry().adjusted(1, 1, -1, -1));
    m_list->setFont(VerdanaFont(8.25));
    m_list->setUniformItemSizes(true);
    caption->setBuddy(m_list);
    // An item view takes no name from its label's buddy: a screen reader would announce a
    // nameless list as the window opens with it in focus.
    SetAccessibleName(m_list, tr("Past cards"));
    outline->raise();
    for (const PastCard &card : m_cards) {
        const QString row =
            card.day.toString(Qt::ISODate) + QStringLiteral("  ") + CardTitle(card.index, card.reversed);
        m_list->addItem(row);
        // A long name with ", reversed" is cut short by the list's width: the whole row on hover.
        m_list->item(m_list->count() - 1)->setToolTip(row);
    }

    // Drawn as the card panel's frame is: the style's own group box would put its caption
    // on the style's colours, not the window's.
    const QString frameCaption = QStringLiteral("Augurix of the Day");
    auto *frame = place(new FrameBox(frameCaption, this), "fraHistoryCard", 2970, 90, 6400, 4250);
    frame->setAccessibleName(frameCaption);
    frame->setFont(VerdanaFont(9, true));
    place(new RectShape(kRed, frame), "ShapeHistory", 435, 315, 2205, 3855);
    m_picture = place(new QLabel(frame), "picHistoryCard", 480, 365, 2130, 3750);
    m_picture->setAlignment(Qt::AlignCenter);
    m_name = text(frame, "lblHistoryName", VerdanaFont(9, true), 2895, 285, 3285, 330);
    m_desc = text(frame, "lblHistoryDesc", VerdanaFont(8.25), 2895, 630, 3285, 3405);
    MakeTextSelectable(m_name);
    MakeTextSelectable(m_desc);

    auto *close = place(new QPushButton(QStringLiteral("&Close"), this), "cmdClose", 6375, 4515, 2995, 495);
    close->setFont(VerdanaFont(9, true));
    SetFixedColours(close, kWhite, Qt::black, DisabledTextOnWhite());
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    connect(m_list, &QListWidget::currentRowChanged, this, &HistoryWindow::showPastCard);
    if (!failure.isEmpty()) {
        m_name->setText(tr("The journal of past cards could not be read."));
        // The reason as the journal gives it: "it is a named pipe, not a regular file".
        m_desc->setText(failure.left(1).toUpper() + failure.mid(1) + QLatin1Char('.'));
    } else if (m_cards.isEmpty() && past.skippedLines > 0) {
        m_name->setText(tr("The journal of past cards could not be read."));
        m_desc->setText(tr("None of its lines reads as a day and a card."));
    } else if (m_cards.isEmpty()) {
        m_name->setText(tr("No card has been recorded yet."));
    } else {
        m_list->setCurrentRow(0);
    }
    m_list->setFocus();
}

void HistoryWindow::showPastCard(int row)
{
    if (row < 0 || row >= m_cards.size())
        return;
    m_shown = m_cards.at(row);
    const QString name = CardTitle(m_shown->index, m_shown->reversed);
    // Screen readers name the picture after the card it shows, as on the card panel.
    SetAccessibleName(m_picture, name);
    m_name->setText(name);
    m_desc->setText(CardReading(m_shown->index, m_shown->reversed));
    showPicture();
}

void HistoryWindow::showPicture()
{
    if (!m_shown)
        return;
    const QPixmap picture = CardImageList::Picture(m_shown->index + 1, devicePixelRatioF());
    m_picture->setPixmap(m_shown->reversed ? TurnedCard(picture) : picture);
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_watchingScreen || !windowHandle())
        return;
    m_watchingScreen = true;
    // Moved to a screen of another scale: the picture is decoded again for it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { showPicture(); });
    showPicture();
}

} // namespace augurix
