// English is the program's own language: under the C locale (as every test runs, LC_ALL=C.UTF-8)
// no catalogue is installed, whatever the catalogues hold, and every text is byte for byte the
// English it always was: the card tables and the windows' texts.
#include "ShownTexts.h"
#include "WindowRig.h"

#include "core/app/Translations.h"
#include "core/cards/PastCards.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/links/AboutBox.h"
#include "widgets/window/HistoryWindow.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using namespace augurix;

namespace {

// One language code per catalogue, taken from the comma-separated AUGURIX_LANGUAGES definition.
const QStringList kLanguages = QStringLiteral(AUGURIX_LANGUAGES).split(QLatin1Char(','));

// A catalogue entry's context and source text. The source is kept as UTF-8 bytes so it can be
// passed to QCoreApplication::translate as a char pointer.
struct SourceText {
    QString context;
    QByteArray source;
};

// The source texts of a catalogue, as lupdate found them in the code.
QList<SourceText> SourceTexts(const QString &language)
{
    // A missing or unreadable catalogue returns an empty list, which cLocaleInstallsNothing
    // reports as a failure under that language's name.
    QFile file(QStringLiteral(AUGURIX_SOURCE_DIR "/translations/augurix_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SourceText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement returns false at each end element. The "|| !atEnd()" keeps the loop
    // walking through those tokens, which the isStartElement test skips, until the file ends.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // Each <name> sets the context, and every <source> read after it is paired with that
        // context.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.append({context, xml.readElementText().toUtf8()});
    }
    return texts;
}

// Every text with a word in it that the four windows show, as the program has always shown
// them: the main window with The World drawn (both panels and the menus), the About box, the
// support screen's four texts and the History window with The Fool, with none and unreadable.
// clang-format off
const char *const kEnglish[] = {
    "frmMain/frmMain window title = KV Free Augurix v1.0",
    "frmMain/Label61 text = Join our tarot forum! Visit augurix.example now.",
    "frmMain/fraSettings accessible name = Set Augurix",
    "frmMain/fraSettings title = Set Augurix",
    "frmMain/picCard2 accessible name = The World",
    "frmMain/Frame4 accessible name = Display Time",
    "frmMain/Frame4 title = Display Time",
    "frmMain/Label5 text = Hour",
    "frmMain/Label7 text = Minute",
    "frmMain/Label6 text = Second",
    "frmMain/cboHour accessible name = Hour",
    "frmMain/cboMinute accessible name = Minute",
    "frmMain/cboSecond accessible name = Second",
    "frmMain/Label1 text = Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and other display settings here.",
    "frmMain/Frame3 accessible name = Display Mode",
    "frmMain/Frame3 title = Display Mode",
    "frmMain/optRun text = Run at start-up",
    "frmMain/chkSysTray text = Start at system tray",
    "frmMain/optDontRun text = Don't run at start-up",
    "frmMain/cmdCalculateMoonPhase text = &Show Augurix",
    "frmMain/cmdExit text = &Exit",
    "frmMain/Frame5 accessible name = Co-Brand Options",
    "frmMain/Frame5 title = Co-Brand Options",
    "frmMain/Label60 text = Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  link here. See \"Help\" for details.",
    "frmMain/Label19 text = Click Here for more info on co-branding.",
    "frmMain/Frame6 accessible name = Display Session",
    "frmMain/Frame6 title = Display Session",
    "frmMain/optDisplayOption1 text = Display every 24 hours",
    "frmMain/optDisplayOption2 text = Display every 1 hour",
    "frmMain/fraTarot accessible name = Augurix of the Day",
    "frmMain/fraTarot title = Augurix of the Day",
    "frmMain/picCard accessible name = The World",
    "frmMain/lblCardName text = The World",
    "frmMain/lblCardDesc text = A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door.",
    "frmMain/mnuFile title = &File",
    "frmMain/mnuTools title = &Tools",
    "frmMain/mnuHelp title = &Help",
    "frmMain/mnuPop text = Show",
    "frmMain/mnuPop tooltip = Show",
    "frmMain/mnuPop icon text = Show",
    "frmMain/mnuExit1 text = Exit",
    "frmMain/mnuExit1 tooltip = Exit",
    "frmMain/mnuExit1 icon text = Exit",
    "frmMain/ text = &File",
    "frmMain/ tooltip = File",
    "frmMain/ icon text = File",
    "frmMain/mnuCalculateMoonPhase text = &Show Augurix",
    "frmMain/mnuCalculateMoonPhase tooltip = Show Augurix",
    "frmMain/mnuCalculateMoonPhase icon text = Show Augurix",
    "frmMain/mnuExit text = E&xit",
    "frmMain/mnuExit tooltip = Exit",
    "frmMain/mnuExit icon text = Exit",
    "frmMain/ text = &Tools",
    "frmMain/ tooltip = Tools",
    "frmMain/ icon text = Tools",
    "frmMain/mnuSettings text = &Settings",
    "frmMain/mnuSettings tooltip = Settings",
    "frmMain/mnuSettings icon text = Settings",
    "frmMain/mnuHistory text = &History",
    "frmMain/mnuHistory tooltip = History",
    "frmMain/mnuHistory icon text = History",
    "frmMain/mnuNotify text = &Notify at Display Time",
    "frmMain/mnuNotify tooltip = Notify at Display Time",
    "frmMain/mnuNotify icon text = Notify at Display Time",
    "frmMain/ text = &Help",
    "frmMain/ tooltip = Help",
    "frmMain/ icon text = Help",
    "frmMain/mnuOnline text = &Online Help",
    "frmMain/mnuOnline tooltip = Online Help",
    "frmMain/mnuOnline icon text = Online Help",
    "frmMain/mnuVisit text = &Visit Us Online",
    "frmMain/mnuVisit tooltip = Visit Us Online",
    "frmMain/mnuVisit icon text = Visit Us Online",
    "frmMain/mnuUpdate text = Check for Software &Update",
    "frmMain/mnuUpdate tooltip = Check for Software Update",
    "frmMain/mnuUpdate icon text = Check for Software Update",
    "frmMain/mnuAbout text = &About Software",
    "frmMain/mnuAbout tooltip = About Software",
    "frmMain/mnuAbout icon text = About Software",
    "frmMain/mnuDonate text = &Donate",
    "frmMain/mnuDonate tooltip = Donate",
    "frmMain/mnuDonate icon text = Donate",
    "frmAbout/frmAbout window title = KV Free Augurix v1.0",
    "frmAbout/Label2 text = KV Free Augurix v1.0",
    "frmAbout/Label1 text = Tarot cards are one of the ancient and most traditional forms of divination; their origin goes back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, with an easy interface, and takes only two to five minutes: you enter the time details and the program does the rest.",
    "frmAbout/Label3 text = Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's name &  link here.",
    "frmAbout/lblHomePage accessible name = Click here to visit augurix.example",
    "frmAbout/lblHomePage text = Click here to visit augurix.example",
    "frmAbout/lblCoBrand accessible name = Click Here for more info on Co-branding",
    "frmAbout/lblCoBrand text = Click Here for more info on Co-branding",
    "frmAbout/cmdOK text = &OK",
    "frmSupport/frmSupport window title = KV Free Augurix v1.0",
    "frmSupport/Label1 text = KV Free Augurix v1.0",
    "frmSupport/Label2 text = Programs like this one can only be made and kept up with your support. The best support is to visit augurix.example often and join its forum discussions.",
    "frmSupport/Check1 text = Click here to visit augurix.example now",
    "frmSupport/cmdClose text = E&xit",
    "frmSupport/Label2 text = Please visit augurix.example regularly and take part in its discussions and activities. Without your visits these programs cannot be kept up.",
    "frmSupport/Label2 text = augurix.example is a free online forum on every esoteric subject. To help develop and maintain this software, please visit it regularly.",
    "frmSupport/Label2 text = augurix.example needs your help: visit it regularly and join its discussions, and you help us keep up and develop more programs like this one.",
    "frmHistory/frmHistory window title = KV Free Augurix - History",
    "frmHistory/lstHistory entry = 2026-12-13  The Fool",
    "frmHistory/fraHistoryCard title = Augurix of the Day",
    "frmHistory/lblHistoryName text = The Fool",
    "frmHistory/lblHistoryDesc text = This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff.",
    "frmHistory/cmdClose text = &Close",
    "frmHistory/lblHistoryName text = No card has been recorded yet.",
    "frmHistory/lblHistoryName text = The journal of past cards could not be read.",
    // Beyond the original texts: the decks, catch-up, reversed cards, notes, patterns, export and copy.
    "frmMain/mnuDeck title = &Deck",
    "frmMain/mnuCopyCard text = &Copy Card",
    "frmMain/mnuCopyCard tooltip = Copy Card",
    "frmMain/mnuCopyCard icon text = Copy Card",
    "frmMain/mnuCatchUp text = Catch &Up Missed Draws",
    "frmMain/mnuCatchUp tooltip = Catch Up Missed Draws",
    "frmMain/mnuCatchUp icon text = Catch Up Missed Draws",
    "frmMain/mnuReversed text = &Reversed Cards",
    "frmMain/mnuReversed tooltip = Reversed Cards",
    "frmMain/mnuReversed icon text = Reversed Cards",
    "frmMain/mnuDeck text = &Deck",
    "frmMain/mnuDeck tooltip = Deck",
    "frmMain/mnuDeck icon text = Deck",
    "frmHistory/lblSpan text = &Span",
    "frmHistory/cboSpan accessible name = Span",
    "frmHistory/cboSpan entry = Last 30 days",
    "frmHistory/cboSpan entry = Last year",
    "frmHistory/cboSpan entry = Everything",
    "frmHistory/lblPatternSummary text = 1 card, on 13 Dec 2026.",
    "frmHistory/lblCounts text = Ca&rds, the most frequent first",
    "frmHistory/lstCounts accessible name = Cards, the most frequent first",
    "frmHistory/lstCounts entry = The Fool: once",
    "frmHistory/lblShares text = Shares",
    "frmHistory/chrShares accessible name = Shares of the cards",
    "frmHistory/chrShares accessible description = Major arcana: 1 of 1, 100 %; Wands: 0 of 1, 0 %; Cups: 0 of 1, 0 %; Swords: 0 of 1, 0 %; Pentacles: 0 of 1, 0 %",
    "frmHistory/lblHistory text = Past car&ds",
    "frmHistory/lstHistory accessible name = Past cards",
    "frmHistory/fraHistoryCard accessible name = Augurix of the Day",
    "frmHistory/picHistoryCard accessible name = The Fool",
    "frmHistory/lblNote text = &Note",
    "frmHistory/txtNote accessible name = Note",
    "frmHistory/qt_tabwidget_tabbar tab = &Journal",
    "frmHistory/qt_tabwidget_tabbar tab = &Patterns",
    "frmHistory/cmdExport text = &Export Journal...",
    "frmHistory/mnuHistoryCopy text = &Copy Card",
    "frmHistory/mnuHistoryCopy tooltip = Copy Card",
    "frmHistory/mnuHistoryCopy icon text = Copy Card",
    "frmHistory/lblPatternSummary text = No card was recorded in this span.",
    "frmHistory/chrShares accessible description = No cards in this span.",
    "frmHistory/lblHistoryDesc text = It is a named pipe.",
};
// clang-format on

QStringList Lines(const QList<ShownText> &texts)
{
    // Renders each shown text as "where = text", the same form as the kEnglish lines, so the two
    // lists compare line by line.
    QStringList lines;
    for (const ShownText &shown : texts)
        lines << shown.where + QStringLiteral(" = ") + shown.text;
    return lines;
}

} // namespace

// Checks that the C locale leaves every text in its English source form.
class EnglishTextTest : public QObject {
    Q_OBJECT

private slots:
    // The language from the environment, as Qt reads it, against the catalogues that hold
    // translations.
    void languageChoice_data()
    {
        // Columns: the messages locale name, Qt's UI language list, the catalogues that hold
        // translations and the expected catalogue. An empty expected value means none is installed
        // and English is shown.
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QString>("chosen");
        const QStringList all{"de", "es", "fr"};
        // A C or POSIX messages locale chooses nothing, even when the UI list names German, as in
        // "LANG=C LANGUAGE=de".
        QTest::newRow("LANG=C") << "C" << QStringList{"C"} << all << "";
        QTest::newRow("LANG=POSIX") << "POSIX" << QStringList{"C"} << all << "";
        QTest::newRow("LANG=C LANGUAGE=de") << "C" << QStringList{"de", "de-Latn-DE", "de-DE"} << all << "";
        QTest::newRow("LANG=de_DE.UTF-8 LC_ALL=C") << "C" << QStringList{"C"} << all << "";
        QTest::newRow("LANG=de_DE.UTF-8")
            << "de_DE" << QStringList{"de-DE", "de-Latn-DE", "de"} << all << "de";
        // The UI list for de_CH lacks plain "de", yet "de" is chosen, so a region-qualified entry
        // falls back to its language.
        QTest::newRow("LANG=de_CH.UTF-8") << "de_CH" << QStringList{"de-CH", "de-Latn-CH"} << all << "de";
        QTest::newRow("LANG=fr_CA.UTF-8")
            << "fr_CA" << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << all << "fr";
        QTest::newRow("LC_MESSAGES=es_MX.UTF-8")
            << "es_MX" << QStringList{"es-MX", "es-Latn-MX", "es"} << all << "es";
        // No Italian catalogue exists, so the next listed language, Spanish, is chosen.
        QTest::newRow("LANGUAGE=it:es")
            << "it_IT" << QStringList{"it", "it-Latn-IT", "it-IT", "es", "es-ES"} << all << "es";
        // English listed first ends the search with no catalogue, even though German follows.
        QTest::newRow("LANGUAGE=en:de") << "en_US" << QStringList{"en", "en-US", "de", "de-DE"} << all << "";
        QTest::newRow("LANG=en_GB.UTF-8") << "en_GB" << QStringList{"en-GB", "en-Latn-GB", "en"} << all << "";
        QTest::newRow("LANG=pt_BR.UTF-8") << "pt_BR" << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << all << "";
        // German asked for but not among the catalogues with translations gives English.
        QTest::newRow("de, catalogue still empty")
            << "de_DE" << QStringList{"de-DE", "de"} << QStringList{"fr"} << "";
    }
    void languageChoice()
    {
        QFETCH(QString, messages);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, spoken);
        QFETCH(QString, chosen);
        QCOMPARE(Translations::Choose(messages, uiLanguages, spoken), chosen);
    }

    // With the real catalogues built in, the C locale installs none, and every source text
    // of every catalogue reads as itself.
    void cLocaleInstallsNothing()
    {
        // Guards the premise: the run must be under the C locale for the rest to mean anything.
        QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
        // An empty language() means no catalogue was installed.
        const Translations translations;
        QCOMPARE(translations.language(), QString());
        for (const QString &language : kLanguages) {
            const QList<SourceText> texts = SourceTexts(language);
            QVERIFY2(!texts.isEmpty(), qPrintable(language));
            // Each source text translates to itself, which holds only when no catalogue is active.
            for (const SourceText &text : texts)
                QCOMPARE(
                    QCoreApplication::translate(text.context.toUtf8().constData(), text.source.constData()),
                    QString::fromUtf8(text.source));
        }
        // The card names and readings must equal the raw CardName and CardDesc tables byte for
        // byte.
        for (int card = 0; card < kCardCount; ++card) {
            QCOMPARE(CardNameText(card).toUtf8(), QByteArray(CardName[card]));
            QCOMPARE(CardReadingText(card).toUtf8(), QByteArray(CardDesc[card]));
        }
    }

    // Every text of the four windows, byte for byte.
    void windows()
    {
        // Kept alive for the whole test, so any catalogue it installed would affect every window
        // built below.
        const Translations translations;
        WindowRig rig;
        rig.seedLaterStart(20);
        rig.load();
        rig.window->show();
        // The main window's texts are gathered after show(), as they appear on screen.
        QStringList shown = Lines(ShownTexts(rig.window.get()));

        FakeBrowser browser;
        Links links(browser);
        AboutBox about(links);
        shown += Lines(ShownTexts(&about));

        FakeClock clock;
        // Four support screens with the first queued value at 0.125, 0.375, 0.625 and 0.875. Each
        // is the middle of one quarter, matching the four frmSupport Label2 texts expected.
        for (int text = 0; text < 4; ++text) {
            FakeRandom random;
            random.queued = {(text + 0.5) / 4, 0.5};
            SupportScreen support(links, random, clock);
            shown += Lines(ShownTexts(&support));
        }
        WindowRig historyRig;
        const CardPictures pictures;
        // One journal entry dated 13 December 2026. The expected lines show it as "2026-12-13  The
        // Fool" with that card's reading.
        HistoryWindow history(ReadPastCards(JournalLine({QDate(2026, 12, 13), 6})), QString(), pictures,
                              historyRig.platform);
        shown += Lines(ShownTexts(&history));
        // Two empty journals: an empty error text shows "No card has been recorded yet.", while
        // "it is a named pipe" shows the could-not-be-read text and "It is a named pipe.".
        for (const bool readable : {true, false})
            shown +=
                Lines(ShownTexts(std::make_unique<HistoryWindow>(
                                     PastCards{}, readable ? QString() : QStringLiteral("it is a named pipe"),
                                     pictures, historyRig.platform)
                                     .get()));
        // Repeated texts are collapsed, because the four support screens and three history windows
        // share most of their texts.
        shown.removeDuplicates();
        // Numbers (the time lists) are no words.
        shown.removeIf([](const QString &line) {
            const QString text = line.section(QStringLiteral(" = "), 1);
            return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
        });
        QStringList expected;
        for (const char *line : kEnglish)
            expected << QString::fromUtf8(line);
        // Both directions are checked: a shown text not in kEnglish, and a kEnglish line that no
        // window showed.
        QStringList differences;
        for (const QString &line : shown)
            if (!expected.contains(line))
                differences << QStringLiteral("shown, not English as it was: ") + line;
        for (const QString &line : expected)
            if (!shown.contains(line))
                differences << QStringLiteral("not shown: ") + line;
        // Each difference is logged on its own line before the single verdict below.
        for (const QString &difference : differences)
            qWarning().noquote() << difference;
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

// QTEST_MAIN rather than the GUI-less form, because this test builds widget windows.
QTEST_MAIN(EnglishTextTest)
#include "EnglishTextTest.moc"
