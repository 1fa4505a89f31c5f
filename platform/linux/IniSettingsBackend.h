#pragma once

#include "platform/SettingsBackend.h"

#include <QMap>
#include <QSettings>

#include <memory>

namespace augurix {

// Section "Settings" of $XDG_CONFIG_HOME/<app>/<app>.conf. Every write is synced at
// once through a temporary file and a rename, so the file is never half written. The
// file is first looked at by the first read or write, not before: a copy that gives way
// to a running one must leave that copy's file alone.
class IniSettingsBackend final : public SettingsBackend {
public:
    explicit IniSettingsBackend(const QString &appName);
    static QString filePathFor(const QString &appName);
    // An entry of section "Settings" as the text the file holds, whoever opened the file.
    static std::optional<QString> readEntry(const QSettings &file, const QString &key);
    // A key of section "Settings" as QSettings names it.
    static QString sectionKey(const QString &key);
    // The name of the copy-th damaged file kept beside `path`: <path>.damaged, then
    // <path>.damaged-2, -3, ...
    static QString DamagedName(const QString &path, int copy);
    // Moves `path` to the first of those names that is free; never replaces an earlier
    // copy. Returns the name it was kept under, or an empty string when it could not move.
    static QString SetAsideFile(const QString &path);

    std::optional<QString> value(const QString &key) const override;
    bool setValue(const QString &key, const QString &text) override;
    bool setValues(const QList<QPair<QString, QString>> &entries) override;
    QString location() const override;

private:
    // The settings of the file, opened (and a damaged file set aside) on first use.
    QSettings &settings() const;
    void open() const;
    void setAsideDamagedFile() const;
    void warnOnce(const char *what, const QString &cause = {});

    QString m_path;
    mutable std::unique_ptr<QSettings> m_settings;
    bool m_warned = false;
    // Whether everything written so far is in the file; until then nothing is skipped.
    bool m_lastSyncOk = true;
    // What this run wrote that has not reached the file yet, to try again with.
    QMap<QString, QString> m_unsaved;
};

} // namespace augurix
