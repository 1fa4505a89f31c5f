#include "platform/linux/IniSettingsBackend.h"

#include "core/app/AppInfo.h"
#include "platform/linux/AbandonedLockFile.h"
#include "platform/linux/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace augurix {

namespace {
const QString kSection = QStringLiteral("Settings/");
// Names tried for a damaged file before giving up: far more than anyone keeps.
constexpr int kMostDamagedCopies = 1000;
} // namespace

QString IniSettingsBackend::DamagedName(const QString &path, int copy)
{
    return path + (copy == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(copy));
}

// Each damaged file under a name of its own, the first free one: an earlier copy may be
// the one with the user's settings in it. A rename never replaces a file that is there.
QString IniSettingsBackend::SetAsideFile(const QString &path)
{
    for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
        const QString aside = DamagedName(path, copy);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (QFile::rename(path, aside))
            return aside;
        // Taken in the meantime: try the next name; anything else (no rights) ends it.
        if (!QFileInfo::exists(aside))
            return {};
    }
    return {};
}

QString IniSettingsBackend::filePathFor(const QString &appName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QLatin1Char('/') + appName + QLatin1Char('/') + appName + QStringLiteral(".conf");
}

IniSettingsBackend::IniSettingsBackend(const QString &appName) : m_path(filePathFor(appName))
{
}

QSettings &IniSettingsBackend::settings() const
{
    if (m_settings)
        return *m_settings;
    // QSettings guards each write with "<file>.lock"; one left empty by a copy killed in
    // the middle of a write would hold up every write, and the start, for half a minute.
    // Only the copy that holds the instance lock gets here, so no live writer can be
    // making that file at this moment.
    RemoveAbandonedLockFile(m_path + QStringLiteral(".lock"));
    open();
    m_settings->allKeys(); // the file is parsed lazily; the status is known after a first read
    if (m_settings->status() == QSettings::FormatError)
        setAsideDamagedFile();
    return *m_settings;
}

void IniSettingsBackend::open() const
{
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    m_settings->setAtomicSyncRequired(true);
}

// QSettings refuses to write over a file it could not parse. Keep what could be read,
// move the damaged file aside for the user, and start a clean one.
void IniSettingsBackend::setAsideDamagedFile() const
{
    QMap<QString, QVariant> readable;
    for (const QString &key : m_settings->allKeys())
        readable.insert(key, m_settings->value(key));
    m_settings.reset();

    const QString aside = SetAsideFile(m_path);
    // Where the file cannot be moved (a folder that cannot be written), say no more than happened.
    const QString path = QDir::toNativeSeparators(m_path);
    if (!aside.isEmpty())
        std::fprintf(stderr, AUGURIX_TITLE ": the settings file %s could not be read; it was kept as %s.\n",
                     qPrintable(path), qPrintable(QDir::toNativeSeparators(aside)));
    else
        std::fprintf(stderr,
                     AUGURIX_TITLE ": the settings file %s could not be read in full; going on with "
                                   "what could be read.\n",
                     qPrintable(path));

    open();
    for (auto it = readable.cbegin(); it != readable.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    CreatePrivateFile(m_path); // the clean file is as private as a new one
    m_settings->sync();
}

void IniSettingsBackend::warnOnce(const char *what, const QString &cause)
{
    if (m_warned)
        return;
    m_warned = true;
    const QString because = cause.isEmpty() ? QString() : QStringLiteral(": ") + cause;
    std::fprintf(stderr, AUGURIX_TITLE ": %s %s%s; changes are kept only until the program ends.\n", what,
                 qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(because));
}

QString IniSettingsBackend::sectionKey(const QString &key)
{
    return kSection + key;
}

std::optional<QString> IniSettingsBackend::readEntry(const QSettings &file, const QString &key)
{
    const QVariant stored = file.value(sectionKey(key));
    if (!stored.isValid())
        return std::nullopt;
    // A hand-edited value with commas reads back as a list; keep it as the text it was.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

std::optional<QString> IniSettingsBackend::value(const QString &key) const
{
    return readEntry(settings(), key);
}

bool IniSettingsBackend::setValue(const QString &key, const QString &text)
{
    return setValues({{key, text}});
}

bool IniSettingsBackend::setValues(const QList<QPair<QString, QString>> &entries)
{
    // Every start writes back much of what it has just read (the display time, the card).
    // Values the file already holds are kept as they are: a sync costs two flushes to disk.
    if (m_lastSyncOk && std::all_of(entries.cbegin(), entries.cend(),
                                    [this](const auto &entry) { return value(entry.first) == entry.second; }))
        return true;
    for (const auto &[key, text] : entries)
        m_unsaved.insert(sectionKey(key), text);
    // QSettings keeps reporting a failed save for good; a fresh instance tells whether
    // this save, with everything still unsaved, reached the file.
    if (!m_lastSyncOk)
        open();
    QSettings &file = settings();
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        file.setValue(it.key(), it.value());
    // The user's own settings: a folder made here is 0700, and a file made here 0600 (the
    // save writes a new file over it and keeps that mode).
    const auto folder = MakePrivateFolder(QFileInfo(m_path).absolutePath());
    const int fileError = folder ? 0 : CreatePrivateFile(m_path);
    // One sync writes the whole file anew and renames it into place: all of these
    // entries reach the disk together, or none of them.
    file.sync();
    const bool ok = file.status() == QSettings::NoError;
    m_lastSyncOk = ok;
    if (ok)
        m_unsaved.clear();
    else if (folder)
        warnOnce("cannot save settings to", Describe(*folder));
    else
        warnOnce("cannot save settings to",
                 fileError ? QString::fromLocal8Bit(std::strerror(fileError)) : QString());
    return ok;
}

QString IniSettingsBackend::location() const
{
    return m_path;
}

} // namespace augurix
