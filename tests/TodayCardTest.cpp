/*
 * Tests TodayCard, which reads the stored card index from a settings source and returns an exit
 * status, standard output text and error text. The report tests feed it a FakeSettingsBackend and
 * check the printed card or the one-line error for each kind of value, and that nothing is
 * written. The file tests put real files under a temporary XDG_CONFIG_HOME, read them through
 * ReadOnlySettingsFile, and check that neither the file nor its folder changes on disk.
 */
#include "cli/TodayCard.h"
#include "core/cards/Catalogue.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/IniSettingsBackend.h"
#include "platform/linux/ReadOnlySettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace augurix;

namespace {

QString CardText(int index)
{
    // The expected output for a card is its name line followed by its description line, both taken
    // from the Catalogue arrays.
    return QString::fromUtf8(CardName[index]) + QLatin1Char('\n') + QString::fromUtf8(CardDesc[index]) +
           QLatin1Char('\n');
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened compares as "(missing)", so a deleted file shows up as a
    // mismatch rather than as empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList Listing(const QString &folder)
{
    // The listing includes hidden entries and is sorted by name, so any stray lock or temporary
    // file shows up as a difference.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TodayCardTest : public QObject {
    Q_OBJECT

private:
    // The temporary directory lives as long as the test object, covering every test.
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // This is set before any test runs, so the settings files the tests create or read fall
        // under the temporary directory.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }

    void report_data()
    {
        QTest::addColumn<QString>("card"); // "(none)": no entry at all
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("errHas");

        QTest::newRow("first card") << "0" << true << 0 << CardText(0) << QString();
        QTest::newRow("last card") << "77" << true << 0 << CardText(77) << QString();
        QTest::newRow("a minor card") << "54" << true << 0 << CardText(54) << QString();
        QTest::newRow("never drawn") << "(none)" << true << 1 << QString() << "No card has been drawn yet";
        QTest::newRow("empty entry") << "" << true << 1 << QString() << "No card has been drawn yet";
        // 78 is one past the last valid index, 77; -1 is one before the first.
        QTest::newRow("past the deck") << "78" << true << 1 << QString() << "\"78\" in (memory) is damaged";
        QTest::newRow("negative") << "-1" << true << 1 << QString() << "\"-1\" in (memory) is damaged";
        QTest::newRow("not a number") << "Death" << true << 1 << QString() << "\"Death\"";
        // The escape byte comes back as "?", so terminal control codes in the stored value never
        // reach the error text.
        QTest::newRow("control characters are not echoed")
            << "\x1b[2J7" << true << 1 << QString() << "\"?[2J7\"";
        // A 200-digit value is echoed as its first 24 digits followed by "...".
        QTest::newRow("a long value is cut") << QString(200, QLatin1Char('9')) << true << 1 << QString()
                                             << QString(24, QLatin1Char('9')) + "...\"";
        // When the file cannot be read in full but still holds a card, the card prints with status
        // 0 and a warning goes to the error text.
        QTest::newRow("unreadable file, card kept")
            << "5" << false << 0 << CardText(5) << "could not be read in full";
        QTest::newRow("unreadable file, no card")
            << "(none)" << false << 1 << QString() << "could not be read";
    }
    void report()
    {
        QFETCH(QString, card);
        QFETCH(bool, readable);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, errHas);

        FakeSettingsBackend backend;
        // The Card entry sits among other entries, which the report must ignore.
        backend.entries = {{"Hour", "7"}, {"Minute", "0"}, {"Second", "0"}, {"Date", "2026-12-13"}};
        if (card != QStringLiteral("(none)"))
            backend.entries.insert("Card", card);
        // The entries are snapshotted so the test can prove afterwards that the report only read
        // them.
        const auto before = backend.entries;

        const CommandOutput result = TodayCard(backend, readable);
        QCOMPARE(result.exitStatus, status);
        QCOMPARE(result.out, out);
        QVERIFY2(result.err.contains(errHas), qPrintable(result.err));
        // Error text appears exactly when a row expects some, and it is always a single line.
        QCOMPARE(result.err.isEmpty(), errHas.isEmpty());
        if (!result.err.isEmpty())
            QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        QVERIFY(backend.writes.isEmpty());
        QCOMPARE(backend.entries, before);
    }

    // The file as the program leaves it, read the way --today reads it.
    void fileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("card");

        QTest::newRow("no file") << QByteArray() << true << QString();
        QTest::newRow("stored card") << QByteArray("[Settings]\nHour=7\nCard=12\n") << true << QString("12");
        QTest::newRow("damaged value")
            << QByteArray("[Settings]\nCard=banana\n") << true << QString("banana");
        QTest::newRow("damaged file")
            << QByteArray("[Settings]\nCard=3\n\x01\xff garbage line\n") << false << QString("3");
        // The explicit length of 16 keeps the zero bytes, which the char-pointer constructor alone
        // would stop at.
        QTest::newRow("binary junk") << QByteArray("\x7f"
                                                   "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                                   16)
                                     << false << QString();
    }
    void fileIsLeftAlone()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, readable);
        QFETCH(QString, card);

        // Each row gets its own application name, and so its own file, with spaces replaced by
        // underscores.
        const QString appName = QStringLiteral("TodayTest_%1").arg(QTest::currentDataTag()).replace(' ', '_');
        const QString path = IniSettingsBackend::filePathFor(appName);
        const QString folder = QFileInfo(path).absolutePath();
        // Empty contents mean no file is created at all.
        if (!contents.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        const QStringList configBefore = Listing(m_config.path());
        const QStringList folderBefore = Listing(folder);

        {
            ReadOnlySettingsFile settings(appName);
            QCOMPARE(settings.location(), path);
            QCOMPARE(settings.readable(), readable);
            QCOMPARE(settings.value("Card").value_or(QString()), card);
            TodayCard(settings, settings.readable());
            // Nothing reaches the disk, but the run still sees what it set.
            QVERIFY(!settings.setValue("Card", "9"));
            QCOMPARE(settings.value("Card"), std::optional<QString>("9"));
        }

        QCOMPARE(Listing(m_config.path()), configBefore);
        if (contents.isEmpty()) {
            // With no file to begin with, reading must not even create the folder.
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            // Byte-for-byte identical contents and an unchanged folder listing prove nothing was
            // rewritten or added.
            QCOMPARE(Contents(path), contents);
            QCOMPARE(Listing(folder), folderBefore);
        }
    }
};

QTEST_GUILESS_MAIN(TodayCardTest)
#include "TodayCardTest.moc"
