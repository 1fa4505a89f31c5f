#include "platform/linux/ReadOnlySettingsFile.h"

#include "platform/linux/IniSettingsBackend.h"

#include <QStringList>

namespace augurix {

namespace {
const QString kSection = QStringLiteral("Settings/");
}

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
    const QVariant stored = m_settings.value(kSection + key);
    if (!stored.isValid())
        return std::nullopt;
    // Read a hand-edited value with commas as the text it was, as the program itself does.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

bool ReadOnlySettingsFile::setValue(const QString &key, const QString &text)
{
    m_unsaved.insert(key, text);
    return false;
}

} // namespace augurix
