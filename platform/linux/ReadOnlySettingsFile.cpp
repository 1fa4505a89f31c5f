#include "platform/linux/ReadOnlySettingsFile.h"

#include "platform/linux/IniSettingsBackend.h"

namespace augurix {

ReadOnlySettingsFile::ReadOnlySettingsFile(const QString &appName)
    : m_path(IniSettingsBackend::filePathFor(appName)), m_settings(m_path, QSettings::IniFormat)
{
    // QSettings writes only what was changed through it, and nothing is: a pure read
    // leaves the file, its folder and its lock file alone.
    m_settings.allKeys();
    m_readable = m_settings.status() == QSettings::NoError;
}

std::optional<QString> ReadOnlySettingsFile::value(const QString &key) const
{
    const auto unsaved = m_unsaved.constFind(key);
    if (unsaved != m_unsaved.constEnd())
        return *unsaved;
    return IniSettingsBackend::readEntry(m_settings, key);
}

bool ReadOnlySettingsFile::setValue(const QString &key, const QString &text)
{
    m_unsaved.insert(key, text);
    return false;
}

bool ReadOnlySettingsFile::setValues(const QList<QPair<QString, QString>> &entries)
{
    for (const auto &[key, text] : entries)
        m_unsaved.insert(key, text);
    return false;
}

} // namespace augurix
