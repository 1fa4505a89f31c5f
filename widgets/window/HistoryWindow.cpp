#include "widgets/window/HistoryWindow.h"

#include "core/app/AppInfo.h"

#include "platform/widgets/TurnedCard.h"
#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/CardImageList.h"
#include "widgets/window/RectShape.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace augurix {

namespace {

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// The main window's look: red text on white, whatever the desktop's palette.
void redOnWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, kRed);
        palette.setColor(group, QPalette::Text, kRed);
    }
    palette.setColor(QPalette::Window, kWhite);
    palette.setColor(QPalette::Base, kWhite);
    palette.setColor(QPalette::Button, kWhite);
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

HistoryWindow::HistoryWindow(const PastCards &past, bool readable, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_cards(past.cards)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral(AUGURIX_TITLE " - History"));
    setWindowIcon(ProgramIcon());
    setFont(VerdanaFont(8.25));
    setAutoFillBackground(true);
    redOnWhite(this);
    setFixedSize(Twips(9555), Twips(5535));

    QLabel *caption = text(this, "lblHistory", VerdanaFont(9, true), 180, 120, 2700, 240);
    caption->setTextFormat(Qt::AutoText);
    caption->setText(QStringLiteral("&Past cards"));
    m_list = place(new QListWidget(this), "lstHistory", 180, 420, 2700, 4425);
    m_list->setFont(VerdanaFont(8.25));
    m_list->setUniformItemSizes(true);
    caption->setBuddy(m_list);
    for (const PastCard &card : m_cards) {
        const QString row =
            card.day.toString(Qt::ISODate) + QStringLiteral("  ") + CardTitle(card.index, card.reversed);
        m_list->addItem(row);
        // A long name with ", reversed" is cut short by the list's width: the whole row on hover.
        m_list->item(m_list->count() - 1)->setToolTip(row);
    }

    auto *frame = place(new QGroupBox(QStringLiteral("Augurix of the Day"), this), "fraHistoryCard", 2970, 90,
                        6400, 4250);
    frame->setFont(VerdanaFont(9, true));
    place(new RectShape(kRed, frame), "ShapeHistory", 435, 315, 2205, 3855);
    m_picture = place(new QLabel(frame), "picHistoryCard", 480, 365, 2130, 3750);
    m_picture->setAlignment(Qt::AlignCenter);
    m_name = text(frame, "lblHistoryName", VerdanaFont(9, true), 2895, 285, 3285, 330);
    m_desc = text(frame, "lblHistoryDesc", VerdanaFont(8.25), 2895, 630, 3285, 3405);

    auto *close = place(new QPushButton(QStringLiteral("&Close"), this), "cmdClose", 6375, 4515, 2995, 495);
    close->setFont(VerdanaFont(9, true));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    connect(m_list, &QListWidget::currentRowChanged, this, &HistoryWindow::showPastCard);
    if (!readable)
        m_name->setText(QStringLiteral("The journal of past cards could not be read."));
    else if (m_cards.isEmpty())
        m_name->setText(QStringLiteral("No card has been recorded yet."));
    else
        m_list->setCurrentRow(0);
    m_list->setFocus();
}

void HistoryWindow::showPastCard(int row)
{
    if (row < 0 || row >= m_cards.size())
        return;
    m_shown = m_cards.at(row);
    const QString name = CardTitle(m_shown->index, m_shown->reversed);
    m_name->setText(name);
    m_desc->setText(CardReading(m_shown->index, m_shown->reversed));
    SetAccessibleName(m_picture, name);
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
