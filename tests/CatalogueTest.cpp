/*
 * Checks the card tables against fixed expectations: names by index, minor names built from
 * FaceOf's rank and suit, majors mapped one to one onto the arcana, the shape of every reading in
 * CardDesc, and ParseCardIndex. SentenceCount and Reading are local helpers. The reading checks
 * look at length, sentence count, openings and double blanks in the Latin-1 text.
 */
#include "core/cards/Catalogue.h"

#include <QSet>
#include <QTest>

using namespace augurix;

namespace {

// Counted the way a reader would stop: a terminator followed by a blank or by the end.
int SentenceCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('.') && c != QLatin1Char('!') && c != QLatin1Char('?'))
            continue;
        // A terminator counts only when a blank or the end of the text follows it. So "Go. Now!"
        // counts 2, the dot in "3.5" counts nothing, and "..." before a blank counts once.
        if (i + 1 == text.size() || text.at(i + 1) == QLatin1Char(' '))
            ++count;
    }
    return count;
}

QString Reading(int index)
{
    // Readings are decoded as Latin-1, the same as the names.
    return QString::fromLatin1(CardDesc[index]);
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void minorNamesFollowFaces();
    void majorsCoverEveryArcanum();
    void namesAreDistinct();

    void readingShape_data();
    void readingShape();
    void readingsAreDistinct();
    void firstSentences_data();
    void firstSentences();
    void someSentenceHasTwoBlanks();
    void averageLength();

    void parseCardIndex_data();
    void parseCardIndex();
};

void CatalogueTest::names_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    // The index and name pairs come from the table itself, which is not in arcanum order. The Fool
    // sits at 6 and Death at 0, which is why the arcanum number is checked through FaceOf.
    const QList<QPair<int, const char *>> rows = {
        {0, "Death"},        {2, "Judgement"},          {6, "The Fool"},        {21, "Wheel of Fortune"},
        {22, "Two of Cups"}, {23, "Two of Swords"},     {25, "Three of Cups"},  {54, "Ten of Pentacles"},
        {57, "Ace of Cups"}, {62, "King of Pentacles"}, {76, "Queen of Wands"}, {77, "Two of Pentacles"},
    };
    for (const auto &[index, name] : rows)
        QTest::addRow("%d", index) << index << QString::fromLatin1(name);
}

void CatalogueTest::names()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(CardName[index]), name);
}

void CatalogueTest::minorNamesFollowFaces()
{
    // From kMajorCount up, each name must be exactly the rank word, " of " and the suit word that
    // FaceOf gives. This keeps the name table and the faces in step.
    for (int index = kMajorCount; index < kCardCount; ++index) {
        const CardFace face = FaceOf(index);
        QVERIFY2(!face.major, qPrintable(QString::number(index)));
        const QString expected = RankWord(face.rank) + QStringLiteral(" of ") + SuitWord(face.suit);
        QCOMPARE(QString::fromLatin1(CardName[index]), expected);
    }
}

void CatalogueTest::majorsCoverEveryArcanum()
{
    QSet<int> seen;
    for (int index = 0; index < kMajorCount; ++index) {
        const CardFace face = FaceOf(index);
        QVERIFY(face.major);
        // Each arcanum must lie in 0..kMajorCount-1. With the set size checked at the end, this
        // means no two majors share a number.
        QVERIFY2(face.arcanum >= 0 && face.arcanum < kMajorCount, CardName[index]);
        seen.insert(face.arcanum);

        const QString name = QString::fromLatin1(CardName[index]);
        // Three anchors tie the numbering to the usual arcana, since a card's place in the table
        // says nothing about its number.
        if (name == QLatin1String("The Fool"))
            QCOMPARE(face.arcanum, 0);
        else if (name == QLatin1String("The Magician"))
            QCOMPARE(face.arcanum, 1);
        else if (name == QLatin1String("The World"))
            QCOMPARE(face.arcanum, 21);
    }
    QCOMPARE(seen.size(), kMajorCount);
}

void CatalogueTest::namesAreDistinct()
{
    QSet<QString> seen;
    // Duplicate names would collapse in the set and leave it short of kCardCount.
    for (const char *name : CardName)
        seen.insert(QString::fromLatin1(name));
    QCOMPARE(seen.size(), kCardCount);
}

void CatalogueTest::readingShape_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < kCardCount; ++index)
        QTest::addRow("%d %s", index, CardName[index]) << index;
}

void CatalogueTest::readingShape()
{
    QFETCH(int, index);
    QVERIFY(CardDesc[index] != nullptr);
    const QString text = Reading(index);

    // Length is bounded in characters and sentences are bounded by SentenceCount. A reading broken
    // across lines fails.
    QVERIFY2(text.size() >= 137 && text.size() <= 344, qPrintable(QString::number(text.size())));
    const int sentences = SentenceCount(text);
    QVERIFY2(sentences >= 3 && sentences <= 8, qPrintable(QString::number(sentences)));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(!text.contains(QLatin1Char('\r')));
}

void CatalogueTest::readingsAreDistinct()
{
    QSet<QString> seen;
    for (int index = 0; index < kCardCount; ++index)
        seen.insert(Reading(index));
    QCOMPARE(seen.size(), kCardCount);
}

void CatalogueTest::firstSentences_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opening");

    QTest::newRow("Death") << 0 << QStringLiteral("This is the beginning of a new life.");
    QTest::newRow("The Fool") << 6 << QStringLiteral("This signifies the beginning of a new journey.");
    QTest::newRow("Two of Pentacles")
        << 77 << QStringLiteral("There is a need for maintaining a good budget and taking care of finances.");
}

void CatalogueTest::firstSentences()
{
    QFETCH(int, index);
    QFETCH(QString, opening);
    const QString text = Reading(index);
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    // The opening must be a whole sentence, not the front of a longer one.
    QVERIFY(text.size() == opening.size() || text.at(opening.size()) == QLatin1Char(' '));
}

void CatalogueTest::someSentenceHasTwoBlanks()
{
    for (int index = 0; index < kCardCount; ++index) {
        const QString text = Reading(index);
        // Passes on the first reading found with a terminator followed by two blanks. It fails
        // only when no reading in the deck has one.
        for (const QLatin1String end : {QLatin1String(".  "), QLatin1String("!  "), QLatin1String("?  ")}) {
            if (text.contains(end))
                return;
        }
    }
    QFAIL("no reading keeps two blanks after a sentence");
}

void CatalogueTest::averageLength()
{
    qint64 total = 0;
    for (int index = 0; index < kCardCount; ++index)
        total += Reading(index).size();
    // The total is summed in 64 bits. The mean over all cards must lie between 200 and 280
    // characters.
    const double average = double(total) / kCardCount;
    QVERIFY2(average >= 200.0 && average <= 280.0, qPrintable(QString::number(average)));
}

void CatalogueTest::parseCardIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1: not a card index

    // Only bare decimal digits naming 0 to 77 parse. A sign, a blank, an exponent or an empty
    // string gives no value.
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("last") << QStringLiteral("77") << 77;
    QTest::newRow("middle") << QStringLiteral("54") << 54;
    QTest::newRow("past the end") << QStringLiteral("78") << -1;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    QTest::newRow("letters") << QStringLiteral("abc") << -1;
    QTest::newRow("exponent") << QStringLiteral("1e3") << -1;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("leading blank") << QStringLiteral(" 7") << -1;
    QTest::newRow("trailing blank") << QStringLiteral("7 ") << -1;
    QTest::newRow("plus sign") << QStringLiteral("+7") << -1;
}

void CatalogueTest::parseCardIndex()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::optional<CardIndex> parsed = ParseCardIndex(text);
    // An empty optional becomes -1, so one int column covers both outcomes.
    QCOMPARE(parsed.has_value() ? int(*parsed) : -1, expected);
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
