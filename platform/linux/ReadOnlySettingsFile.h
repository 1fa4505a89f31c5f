#pragma once

#include "platform/SettingsBackend.h"

#include <QMap>
#include <QSettings>

namespace augurix {

// The settings file of IniSettingsBackend, opened only to look: it is never written,
// created or moved aside, whatever state it is in. For commands that must leave the
// store exactly as they found it.
class ReadOnlySettingsFile final : public SettingsBackend {
public:
    explicit ReadOnlySettingsFile(const QString &appName);

    // False when the file exists but could not be read in full.
    bool readable() const { return m_readable; }

    std::optional<QString> value(const QString &key) const override;
    // Kept in memory for this run only; always reports that nothing was made durable.
    bool setValue(const QString &key, const QString &text) override;
    bool setValues(const QList<QPair<QString, QString>> &entries) override;
    QString location() const override { return m_path; }

private:
    QString m_path;
    QSettings m_settings;
    QMap<QString, QString> m_unsaved;
    bool m_readable = true;
};

} // namespace augurix
