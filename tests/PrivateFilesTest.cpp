// The files the program makes for the user's own data, the journal of past cards and the
// settings file, and the folders it makes for them: the user's alone, whatever the umask.
#include "core/cards/PastCards.h"
#include "platform/linux/FileCardJournal.h"
#include "platform/linux/IniSettingsBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace augurix;

namespace {

int Mode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Writes one card, or one setting, into a fresh home whose XDG folder is `base`.
QString Write(const QString &kind)
{
    if (kind == "journal") {
        FileCardJournal journal(QStringLiteral("KVFreeAugurix"));
        return journal.append(JournalLine({QDate(2026, 12, 13), 5})) ? journal.location() : QString();
    }
    IniSettingsBackend settings(QStringLiteral("KVFreeAugurix"));
    return settings.setValue(QStringLiteral("Hour"), QStringLiteral("7")) ? settings.location() : QString();
}

} // namespace

class PrivateFilesTest : public QObject {
    Q_OBJECT

private slots:
    void modes_data()
    {
        QTest::addColumn<QString>("kind");     // what is written
        QTest::addColumn<QString>("variable"); // the XDG folder it goes under
        QTest::addColumn<int>("umask");        // the user's
        QTest::addColumn<bool>("baseMissing"); // that folder not there yet, nor its parent
        for (const char *kind : {"journal", "settings"}) {
            const char *variable = QByteArray(kind) == "journal" ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME";
            QTest::addRow("%s, the usual umask", kind) << kind << variable << 022 << false;
            QTest::addRow("%s, an open umask", kind) << kind << variable << 0 << false;
            QTest::addRow("%s, its XDG folder made too", kind) << kind << variable << 002 << true;
        }
    }
    void modes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, variable);
        QFETCH(int, umask);
        QFETCH(bool, baseMissing);
        QTemporaryDir home;
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                       QFile::ExeOther));
        const QString base = home.path() + (baseMissing ? "/made/here" : "");
        qputenv(variable.toLatin1().constData(), base.toLocal8Bit());
        const mode_t saved = ::umask(mode_t(umask));
        const QString file = Write(kind);
        ::umask(saved);
        QVERIFY(!file.isEmpty());

        QCOMPARE(Mode(file), 0600);
        QCOMPARE(Mode(QFileInfo(file).absolutePath()), 0700);
        // Folders made on the way are as private; one that was there keeps its mode.
        if (baseMissing) {
            QCOMPARE(Mode(base), 0700);
            QCOMPARE(Mode(home.path() + "/made"), 0700);
        }
        QCOMPARE(Mode(home.path()), 0755);
    }

    // What stands in the way is named, whichever file was being written.
    void aFileWhereTheFolderShouldBe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("variable");
        QTest::newRow("journal") << "journal"
                                 << "XDG_DATA_HOME";
        QTest::newRow("settings") << "settings"
                                  << "XDG_CONFIG_HOME";
    }
    void aFileWhereTheFolderShouldBe()
    {
        QFETCH(QString, kind);
        QFETCH(QString, variable);
        QTemporaryDir home;
        qputenv(variable.toLatin1().constData(), home.path().toLocal8Bit());
        QFile blocker(home.path() + "/KVFreeAugurix");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QTemporaryFile err;
        QVERIFY(err.open());
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(err.handle(), 2);
        const QString file = Write(kind);
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        QVERIFY(file.isEmpty());
        QFile read(err.fileName());
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray warned = read.readAll();
        QVERIFY2(warned.contains(QFile::encodeName(blocker.fileName()) + " is a file, not a folder"),
                 warned.constData());
    }
};

QTEST_GUILESS_MAIN(PrivateFilesTest)
#include "PrivateFilesTest.moc"
