// The patterns of the History window: counts, order and shares over a generated journal of
// ten years, each span, reversed cards and the empty journal. The expected figures are
// worked out here from the cards' names, not from the deck tables the counting uses.
#include "core/cards/CardPatterns.h"

#include <QHash>
#include <QtTest>

#include <random>

using namespace augurix;

namespace {

const QDate kToday(2026, 12, 13);

const QStringList kMajors = {"The Fool",       "The Magician",   "The High Priestess", "The Empress",
                             "The Emperor",    "The Hierophant", "The Lovers",         "The Chariot",
                             "Strength",       "The Hermit",     "Wheel of Fortune",   "Justice",
                             "The Hanged Man", "Death",          "Temperance",         "The Devil",
                             "The Tower",      "The Star",       "The Moon",           "The Sun",
                             "Judgement",      "The World"};
const QStringList kSuits = {"Wands", "Cups", "Swords", "Pentacles"};
const QStringList kRanks = {"Ace",   "Two",  "Three", "Four", "Five",   "Six",   "Seven",
                            "Eight", "Nine", "Ten",   "Page", "Knight", "Queen", "King"};

QString Name(CardIndex index)
{
    return QString::fromUtf8(CardName[index]);
}

// The deck's order from a card's name: majors by number, then suit by suit, ace to king.
int OrderByName(const QString &name)
{
    if (kMajors.contains(name))
        return kMajors.indexOf(name);
    const QStringList words = name.split(QStringLiteral(" of "));
    return 22 + kSuits.indexOf(words.at(1)) * 14 + kRanks.indexOf(words.at(0));
}

// Ten years of daily cards, newest first, every seventh reversed, as ReadPastCards lists them.
QList<PastCard> TenYears()
{
    std::mt19937 random(2026);
    QList<PastCard> cards;
    for (int back = 0; back < 3650; ++back)
        cards.append({kToday.addDays(-back), static_cast<CardIndex>(random() % kCardCount), back % 7 == 3});
    return cards;
}

} // namespace

class CardPatternsTest : public QObject {
    Q_OBJECT

private slots:
    void tenYears_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("days");
        QTest::newRow("last 30 days") << int(PatternSpan::Last30Days) << 30;
        QTest::newRow("last year") << int(PatternSpan::LastYear) << 365; // 2025-12-14 .. 2026-12-13
        QTest::newRow("everything") << int(PatternSpan::Everything) << 3650;
    }
    void tenYears()
    {
        QFETCH(int, span);
        QFETCH(int, days);
        const QList<PastCard> cards = TenYears();
        const CardPatterns patterns = CountPatterns(cards, kToday, static_cast<PatternSpan>(span));

        QHash<QString, int> byName;
        int majors = 0;
        int reversed = 0;
        QHash<QString, int> bySuit;
        for (const PastCard &card : cards.first(days)) {
            const QString name = Name(card.index);
            ++byName[name];
            reversed += card.reversed ? 1 : 0;
            if (kMajors.contains(name))
                ++majors;
            else
                ++bySuit[name.section(QStringLiteral(" of "), 1)];
        }
        QCOMPARE(patterns.cards, days);
        QCOMPARE(patterns.first, kToday.addDays(1 - days));
        QCOMPARE(patterns.last, kToday);
        QCOMPARE(patterns.major, majors);
        QCOMPARE(patterns.reversed, reversed);
        for (int i = 0; i < CardPatterns::kSuitCount; ++i)
            QCOMPARE(patterns.suits.at(i), bySuit.value(kSuits.at(i)));

        QCOMPARE(patterns.counts.size(), byName.size());
        for (qsizetype i = 0; i < patterns.counts.size(); ++i) {
            const CardCount &count = patterns.counts.at(i);
            QCOMPARE(count.count, byName.value(Name(count.index)));
            if (i == 0)
                continue;
            const CardCount &before = patterns.counts.at(i - 1);
            QVERIFY2(before.count > count.count ||
                         (before.count == count.count &&
                          OrderByName(Name(before.index)) < OrderByName(Name(count.index))),
                     qPrintable(Name(before.index) + " before " + Name(count.index)));
        }
    }

    void aSpanEndsToday()
    {
        // A card 30 days ago is outside the last 30 days; one 29 days ago inside.
        const QList<PastCard> cards = {{kToday.addDays(-29), 6, false}, {kToday.addDays(-30), 7, true}};
        const CardPatterns recent = CountPatterns(cards, kToday, PatternSpan::Last30Days);
        QCOMPARE(recent.cards, 1);
        QCOMPARE(recent.reversed, 0);
        QCOMPARE(CountPatterns(cards, kToday, PatternSpan::Everything).reversed, 1);
    }

    void nothingToCount()
    {
        const CardPatterns none = CountPatterns({}, kToday, PatternSpan::Everything);
        QCOMPARE(none.cards, 0);
        QVERIFY(none.counts.isEmpty());
        QVERIFY(!none.first.isValid());
    }
};

QTEST_GUILESS_MAIN(CardPatternsTest)
#include "CardPatternsTest.moc"
