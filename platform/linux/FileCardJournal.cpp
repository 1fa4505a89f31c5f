/*
 * Keeps the journal of past cards in a text file, history.txt, in the app's folder under the
 * generic data location. append() adds one line through AppendLine and reports a failure on stderr
 * only once per object. contents() reads the file with a size cap.
 */
#include "platform/linux/FileCardJournal.h"

#include "core/app/AppInfo.h"
#include "platform/linux/LineFile.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace augurix {

QString FileCardJournal::filePathFor(const QString &appName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Example: base B and app name A give "B/A/history.txt".
    return base + QLatin1Char('/') + appName + QStringLiteral("/history.txt");
}

FileCardJournal::FileCardJournal(const QString &appName) : m_path(filePathFor(appName))
{
}

bool FileCardJournal::append(const QByteArray &line)
{
    // The user's own record: readable by the user alone.
    const QString failure = AppendLine(m_path, line);
    // Only the first failure is reported; every failure still returns false.
    if (!failure.isEmpty() && !m_warned) {
        m_warned = true;
        std::fprintf(stderr,
                     AUGURIX_TITLE ": cannot record the card of the day in %s (%s); the program goes on "
                                   "without the journal of past cards.\n",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(failure));
    }
    return failure.isEmpty();
}

JournalText FileCardJournal::contents() const
{
    LineFileText read = ReadLineFile(m_path, kMaxJournalBytes);
    // A text longer than kMaxJournalBytes is refused as a whole rather than returned cut short.
    if (read.text && read.text->size() > kMaxJournalBytes)
        return {std::nullopt,
                QStringLiteral("it is larger than %1 MiB, far more than a journal of past cards "
                               "ever holds")
                    .arg(kMaxJournalBytes / (1024 * 1024))};
    return {std::move(read.text), read.failure};
}

QString FileCardJournal::location() const
{
    return m_path;
}

} // namespace augurix
