// Every text a person sees goes through the catalogues: the windows, menus, message boxes,
// the tray tip, the notification and the command line's output, with a pseudo-translation
// installed whose every entry is its English source between "[[" and "]]". The catalogue
// is made at build time from translations/augurix_de.ts, so a text that lupdate did not
// find, or one shown without Qt's translation functions, shows without the marks.
#include "EndsProgram.h"
#include "ShownTexts.h"
#include "WindowRig.h"

#include "cli/CommandLine.h"
#include "cli/PastCardsCommand.h"
#include "cli/TodayCard.h"
#include "core/app/AppInfo.h"
#include "core/cards/CardNotice.h"
#include "core/cards/PastCards.h"
#include "core/settings/StartupRegistration.h"
#include "widgets/app/Application.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/links/AboutBox.h"
#include "widgets/window/HistoryWindow.h"

#include <QTranslator>
#include <QtTest>

using namespace augurix;

namespace {

// The parts of `text` outside the marks; marks may nest, as where a marked card name is put
// into a marked sentence.
QString OutsideMarks(const QString &text)
{
    QString outside;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QLatin1String("[[")) {
            ++depth;
            ++i;
        } else if (depth > 0 && text.mid(i, 2) == QLatin1String("]]")) {
            --depth;
            ++i;
        } else if (depth == 0) {
            outside.append(text.at(i));
        }
    }
    return outside;
}

// Names that are the same in every language: the program's, its web site's, its file's and
// the places the fakes report.
const QStringList kNeutral = {
    QStringLiteral(AUGURIX_WINDOW_TITLE), QStringLiteral(AUGURIX_TITLE),
    Links::HomeAddress().host(),          QStringLiteral("/data/KVFreeAugurix/history.txt"),
    QStringLiteral("(memory)"),           QStringLiteral("KVFreeAugurix")};

// A text shows unmarked words when a letter is left outside the marks once the neutral names
// are taken out.
bool Unmarked(const QString &text)
{
    QString outside = OutsideMarks(text);
    for (const QString &name : kNeutral)
        outside.remove(name);
    return std::any_of(outside.cbegin(), outside.cend(), [](QChar c) { return c.isLetter(); });
}

QString Offenders(const QList<ShownText> &texts)
{
    QStringList offenders;
    for (const ShownText &shown : texts)
        if (Unmarked(shown.text))
            offenders << shown.where + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
    return offenders.join(QLatin1Char('\n'));
}

#define EXPECT_MARKED(texts)                                                                                 \
    do {                                                                                                     \
        const QString offenders = Offenders(texts);                                                          \
        QVERIFY2(offenders.isEmpty(),                                                                        \
                 qPrintable(QStringLiteral("shown without translation:\n") + offenders));                    \
    } while (false)

QList<ShownText> Shown(const FakeDialogs &dialogs)
{
    QList<ShownText> texts;
    for (const FakeDialogs::Shown &box : dialogs.shown)
        texts << ShownText{QStringLiteral("message box title"), box.title}
              << ShownText{QStringLiteral("message box text"), box.text};
    return texts;
}

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

    QTranslator pseudo;

private slots:
    void initTestCase()
    {
        QVERIFY(pseudo.load(QStringLiteral(AUGURIX_PSEUDO_QM)));
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
    }

    // The check itself: marked, nested and neutral texts pass, English does not.
    void checkFindsUnmarkedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unmarked");
        QTest::newRow("marked") << "[[&File]]" << false;
        QTest::newRow("nested") << "[[Note: [[The Fool]] was drawn]]" << false;
        QTest::newRow("neutral around") << "KVFreeAugurix: [[unknown option '-x']]\n" << false;
        QTest::newRow("program title") << AUGURIX_WINDOW_TITLE << false;
        QTest::newRow("date and card") << "2026-12-13  [[Death]]" << false;
        QTest::newRow("digits") << "07" << false;
        QTest::newRow("English") << "&File" << true;
        QTest::newRow("English beside marks") << "[[Death]] reversed" << true;
    }
    void checkFindsUnmarkedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, unmarked);
        QCOMPARE(Unmarked(text), unmarked);
    }

    void catalogueMarksItsSources()
    {
        QCOMPARE(QCoreApplication::translate("CardName", CardName[6]), QStringLiteral("[[The Fool]]"));
        QCOMPARE(CardNameText(6), QStringLiteral("[[The Fool]]"));
        QVERIFY(CardReadingText(6).startsWith(QStringLiteral("[[This signifies")));
    }

    // Both panels, every menu, the tray icon's menu and tip.
    void mainWindow()
    {
        WindowRig rig;
        rig.seedLaterStart(20);
        rig.load();
        rig.window->show();
        QList<ShownText> texts = ShownTexts(rig.window.get());
        rig.find<QAction>("mnuSettings")->trigger();
        texts += ShownTexts(rig.window.get());
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const ShownText &shown) {
            return shown.where.endsWith(QStringLiteral("mnuFile title"));
        }));
        rig.find<QAction>("mnuCalculateMoonPhase")->trigger();
        QCOMPARE(rig.tray.addCalls, 1);
        texts << ShownText{QStringLiteral("tray tip"), rig.tray.lastRecord.tip};
        EXPECT_MARKED(texts);
    }

    // Each question and message the program asks through its message boxes.
    void messageBoxes()
    {
        WindowRig rig;
        rig.seedLaterStart(20);
        rig.load();
        rig.window->show();
        // File -> Exit, answered No.
        rig.find<QAction>("mnuExit")->trigger();
        // A date that does not exist (31 April) stops the Show action.
        rig.find<QAction>("mnuSettings")->trigger();
        rig.find<QComboBox>("cboDate")->setCurrentIndex(30);
        rig.find<QComboBox>("cboMonth")->setCurrentIndex(3);
        rig.find<QAction>("mnuCalculateMoonPhase")->trigger();
        // The start-up entry that cannot be opened or written.
        StartupRegistration startup(rig.autostart, rig.dialogs);
        for (const auto failure : {AutostartEntry::Failure::Opening, AutostartEntry::Failure::Setting}) {
            rig.autostart.nextResult = {failure, 13};
            startup.RegisterStartup(QStringLiteral("KVFreeAugurix"), QString::fromLatin1(WindowRig::kProgram),
                                    true);
        }
        // The update reminder, last asked long ago.
        FakeSettingsBackend earlier;
        earlier.entries.insert(SettingsStore::ScrambleText(QStringLiteral("Duration")),
                               SettingsStore::ScrambleText(QStringLiteral("2026-10-01")));
        SettingsStore store(earlier);
        UpdateReminder reminder(store, rig.clock, rig.dialogs, rig.links, true);
        reminder.CheckUpdateReminder();
        QCOMPARE(rig.dialogs.shown.size(), 5);
        EXPECT_MARKED(Shown(rig.dialogs));
    }

    void secondCopy()
    {
        WindowRig rig;
        rig.instance.running = true;
        Application app(rig.platform, false);
        QVERIFY(endsProgram([&] { app.start(); }));
        QCOMPARE(rig.dialogs.shown.size(), 1);
        EXPECT_MARKED(Shown(rig.dialogs));
    }

    void aboutBox()
    {
        FakeBrowser browser;
        Links links(browser);
        AboutBox box(links);
        box.show();
        EXPECT_MARKED(ShownTexts(&box));
    }

    // Each of its four texts.
    void supportScreen()
    {
        FakeBrowser browser;
        Links links(browser);
        FakeClock clock;
        for (int text = 0; text < 4; ++text) {
            FakeRandom random;
            random.queued = {(text + 0.5) / 4, 0.5};
            SupportScreen screen(links, random, clock);
            EXPECT_MARKED(ShownTexts(&screen));
        }
    }

    // With cards, with none yet and with a journal that cannot be read.
    void historyWindow()
    {
        const QByteArray journal =
            JournalLine({QDate(2026, 12, 13), 6}) + JournalLine({QDate(2026, 12, 12), 40});
        WindowRig rig;
        const CardPictures pictures;
        for (const auto &[text, readable] :
             {std::pair{journal, true}, std::pair{QByteArray(), true}, std::pair{QByteArray(), false}}) {
            // The reason a journal cannot be read comes from outside the window, in the
            // platform's own words; here it stands marked, as a translated one would.
            HistoryWindow history(ReadPastCards(text),
                                  readable ? QString() : QStringLiteral("[[a named pipe]]"), pictures,
                                  rig.platform);
            history.show();
            EXPECT_MARKED(ShownTexts(&history));
        }
    }

    void notification()
    {
        const DesktopNotice notice = CardNotice::NoticeFor(40);
        EXPECT_MARKED((QList<ShownText>{{QStringLiteral("summary"), notice.summary},
                                        {QStringLiteral("body"), notice.body}}));
    }

    // --help, a line that cannot be understood, --today, --history and the display messages.
    void commandLine()
    {
        const QString program = QStringLiteral("KVFreeAugurix");
        QList<ShownText> texts;
        texts << ShownText{QStringLiteral("--help"), HelpText(program)};
        for (const QStringList &line :
             {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("/X")},
              QStringList{QStringLiteral("word")}, QStringList{QStringLiteral("-style")},
              QStringList{QStringLiteral("--history"), QStringLiteral("0")},
              QStringList{QStringLiteral("--today"), QStringLiteral("--history")}})
            texts << ShownText{line.join(QLatin1Char(' ')), ParseCommandLine(line, program).text};

        const auto noEnvironment = [](const char *) { return QString(); };
        texts << ShownText{QStringLiteral("no display"),
                           *MissingDisplayMessage(CommandLine(), noEnvironment)};
        for (const QString &platform : {QString(), QStringLiteral("wayland"), QStringLiteral("vnc")}) {
            for (const QString &display : {QString(), QStringLiteral(":7")}) {
                const auto env = [&](const char *name) {
                    return QByteArray(name) == "QT_QPA_PLATFORM" ? platform : display;
                };
                texts << ShownText{QStringLiteral("unreachable display"), UnreachableDisplayMessage(env)};
            }
        }

        FakeSettingsBackend settings;
        for (const auto &[stored, readable] :
             {std::pair{QString(), true}, std::pair{QString(), false}, std::pair{QStringLiteral("x9"), true},
              std::pair{QStringLiteral("40"), false}}) {
            settings.entries.insert(QStringLiteral("Card"), stored);
            const CommandOutput output = TodayCard(settings, readable);
            texts << ShownText{QStringLiteral("--today out"), output.out}
                  << ShownText{QStringLiteral("--today err"), output.err};
        }

        FakeCardJournal journal;
        for (const QByteArray &text : {QByteArray(), JournalLine({QDate(2026, 12, 13), 6}) + "damaged\n",
                                       JournalLine({QDate(2026, 12, 13), 6}) + "damaged\nagain\n"}) {
            journal.text = text;
            const CommandOutput output = PastCardsCommand(journal, std::nullopt);
            texts << ShownText{QStringLiteral("--history out"), output.out}
                  << ShownText{QStringLiteral("--history err"), output.err};
        }
        journal.unreadable = true;
        texts << ShownText{QStringLiteral("--history err"), PastCardsCommand(journal, std::nullopt).err};
        EXPECT_MARKED(texts);
    }
};

QTEST_MAIN(PseudoTranslationTest)
#include "PseudoTranslationTest.moc"
