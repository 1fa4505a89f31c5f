#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace augurix {

// Where the text entries of section "Settings" live between runs.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::optional<QString> value(const QString &key) const = 0;
    // Returns false when the entry could not be made durable; the value is still
    // kept for the rest of the run.
    virtual bool setValue(const QString &key, const QString &text) = 0;
    // Several entries in one save: after a kill the store holds all of them or none.
    virtual bool setValues(const QList<QPair<QString, QString>> &entries) = 0;
    // Human-readable place of the store, for messages and the README.
    virtual QString location() const = 0;
};

} // namespace augurix
