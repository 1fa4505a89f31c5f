/*
 * Shows, for the span picked in the combo box, a dated summary, a list of every card with its
 * count and a bar, and a share chart of the major arcana, the suits and reversed cards. The
 * constructor lays out the controls in twips, gives every label the red Verdana look and then
 * fills the page once through showSpan. Each later change of the combo's index calls showSpan
 * again, which recomputes m_patterns from the stored cards and today's date and rebuilds the
 * summary, the list and the chart from it.
 */
#include "widgets/window/PatternsPage.h"

#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/ShareChart.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

namespace augurix {

namespace {

constexpr int kCountRole = Qt::UserRole + 1;
constexpr int kMostRole = Qt::UserRole + 2;
// The small picture beside each count: about a seventh of the card slot.
const QSize kSmallPicture(20, 35);

// One row of the counts: the small picture, the name and count, and a red bar whose length
// is the count against the most frequent card's.
class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text is painted into the row minus its right quarter and a 6-pixel gap, and the bar
    // fills that quarter. For a 280-pixel row the quarter is 70, the text ends 76 pixels from the
    // right and the track is 66 by 10, centred on the row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem text = option;
        initStyleOption(&text, index);
        const int barWidth = option.rect.width() / 4;
        text.rect.setRight(option.rect.right() - barWidth - 6);
        QStyledItemDelegate::paint(painter, text, index);

        const int count = index.data(kCountRole).toInt();
        // Held at least 1 so an item without the role, or a most of 0, cannot divide by zero
        // below.
        const int most = std::max(1, index.data(kMostRole).toInt());
        const QRect track(option.rect.right() - barWidth, option.rect.center().y() - 5, barWidth - 4, 10);
        painter->fillRect(track, BarTrack());
        // Integer division truncates: a count of 3 against a most of 6 on a 66-pixel track fills
        // 33 pixels.
        painter->fillRect(QRect(track.topLeft(), QSize(track.width() * count / most, track.height())),
                          WindowRed());
    }
};

// Creates a word-wrapped, plain-text label that is aligned top-left; callers whose text carries an
// & shortcut for a buddy switch it to AutoText.
QLabel *text(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(TwipsRect(l, t, w, h));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

PatternsPage::PatternsPage(const QList<PastCard> &cards, QDate today, const CardPictures &pictures,
                           QWidget *parent)
    : QWidget(parent), m_cards(cards), m_pictures(pictures), m_today(today)
{
    setObjectName(QStringLiteral("pgPatterns"));
    QLabel *spanLabel = text(this, "lblSpan", 120, 150, 900, 240);
    spanLabel->setTextFormat(Qt::AutoText);
    spanLabel->setText(tr("&Span"));
    m_span = new QComboBox(this);
    m_span->setObjectName(QStringLiteral("cboSpan"));
    m_span->setGeometry(TwipsRect(1020, 90, 2400, 345));
    m_span->addItems({tr("Last 30 days"), tr("Last year"), tr("Everything")});
    spanLabel->setBuddy(m_span);
    NameDropDown(m_span, tr("Span"));

    m_summary = text(this, "lblPatternSummary", 3600, 150, 5500, 480);
    QLabel *countsLabel = text(this, "lblCounts", 120, 660, 4300, 240);
    countsLabel->setTextFormat(Qt::AutoText);
    countsLabel->setText(tr("Ca&rds, the most frequent first"));
    m_counts = new QListWidget(this);
    m_counts->setObjectName(QStringLiteral("lstCounts"));
    m_counts->setGeometry(TwipsRect(120, 930, 4300, 5200));
    m_counts->setIconSize(kSmallPicture);
    m_counts->setUniformItemSizes(true);
    m_counts->setItemDelegate(new CountDelegate(m_counts));
    countsLabel->setBuddy(m_counts);
    SetAccessibleName(m_counts, tr("Cards, the most frequent first"));

    QLabel *sharesLabel = text(this, "lblShares", 4600, 660, 4500, 240);
    sharesLabel->setText(tr("Shares"));
    m_shares = new ShareChart(this);
    m_shares->setObjectName(QStringLiteral("chrShares"));
    m_shares->setGeometry(TwipsRect(4600, 930, 4500, 2600));

    // findChildren searches recursively, so every label made above gets the font and a red text
    // colour in the active and inactive groups; the disabled group keeps the style's colour.
    for (QLabel *label : findChildren<QLabel *>()) {
        label->setFont(VerdanaFont(8.25));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, WindowRed());
        palette.setColor(QPalette::Inactive, QPalette::WindowText, WindowRed());
        label->setPalette(palette);
    }

    // The first addItems already made index 0 current before this connection existed, so no signal
    // filled the page; the explicit call below does it.
    connect(m_span, &QComboBox::currentIndexChanged, this, &PatternsPage::showSpan);
    showSpan(0);
}

void PatternsPage::showSpan(int span)
{
    // The clamp keeps the index within the three items, so an index of -1 from an emptied combo
    // counts as the first span; the cast takes the items' order as the enum's order.
    m_patterns = CountPatterns(m_cards, m_today, static_cast<PatternSpan>(std::clamp(span, 0, 2)));
    const QLocale locale;
    // Three wordings: none, a single card with only its date, or a count with the first and last
    // dates, all in the default locale.
    if (m_patterns.cards == 0)
        m_summary->setText(tr("No card was recorded in this span."));
    else
        m_summary->setText(
            m_patterns.cards == 1
                ? tr("1 card, on %1.").arg(locale.toString(m_patterns.first, QLocale::ShortFormat))
                : tr("%1 cards, from %2 to %3.")
                      .arg(locale.toString(m_patterns.cards),
                           locale.toString(m_patterns.first, QLocale::ShortFormat),
                           locale.toString(m_patterns.last, QLocale::ShortFormat)));

    m_counts->clear();
    // The first entry's count is taken as the largest, so the list relies on the counts coming
    // most frequent first; each item stores it for the delegate's bar.
    const int most = m_patterns.counts.isEmpty() ? 0 : m_patterns.counts.first().count;
    const qreal scale = devicePixelRatioF();
    for (const CardCount &count : m_patterns.counts) {
        // Drawn at the device pixel ratio and scaled to the small size in device pixels, then
        // tagged with that ratio so it shows at 20 by 35 logical pixels; at a ratio of 1.5 the
        // pixmap fits in 30 by 53.
        QPixmap small = m_pictures.picture(count.index, CardPictures::kCardSlot, scale)
                            .scaled(kSmallPicture * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        small.setDevicePixelRatio(scale);
        const QString name = CardNameText(count.index);
        auto *item = new QListWidgetItem(
            QIcon(small), count.count == 1 ? tr("%1: once").arg(name)
                                           : tr("%1: %2 times").arg(name, locale.toString(count.count)));
        item->setData(kCountRole, count.count);
        item->setData(kMostRole, most);
        m_counts->addItem(item);
    }

    QList<ShareChart::Bar> bars;
    // With no cards the chart gets an empty list, which gives it its empty description; otherwise
    // every bar counts against all cards of the span, and the reversed bar appears only when some
    // card was reversed.
    if (m_patterns.cards > 0) {
        bars.append({tr("Major arcana"), m_patterns.major, m_patterns.cards});
        const QStringList suits = {tr("Wands"), tr("Cups"), tr("Swords"), tr("Pentacles")};
        for (int i = 0; i < CardPatterns::kSuitCount; ++i)
            bars.append({suits.at(i), m_patterns.suits.at(i), m_patterns.cards});
        if (m_patterns.reversed > 0)
            bars.append({tr("Reversed"), m_patterns.reversed, m_patterns.cards});
    }
    m_shares->setBars(bars);
}

} // namespace augurix
