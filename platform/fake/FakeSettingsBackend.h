/*
 * In-memory SettingsBackend for tests; setValue is a one-entry setValues, so every write is
 * recorded the same way.
 */
#pragma once

#include "platform/SettingsBackend.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace augurix {

class FakeSettingsBackend final : public SettingsBackend {
public:
    std::optional<QString> value(const QString &key) const override
    {
        ++reads;
        const auto it = entries.constFind(key);
        if (it == entries.constEnd())
            return std::nullopt;
        return *it;
    }
    bool setValue(const QString &key, const QString &text) override { return setValues({{key, text}}); }
    bool setValues(const QList<QPair<QString, QString>> &values) override
    {
        for (const auto &value : values) {
            writes.append(value);
            entries.insert(value.first, value.second);
        }
        // One snapshot is taken per call, after all of its entries are in, so entries written
        // together show up in the same save.
        saves.append(entries);
        // The entries stay even when failWrites is set, like values that are kept for the run but
        // could not be made durable.
        return !failWrites;
    }
    QString location() const override { return QStringLiteral("(memory)"); }

    QMap<QString, QString> entries;
    QList<QPair<QString, QString>> writes; // every write, in order
    // The whole store after each save: what a kill right after that save would leave.
    QList<QMap<QString, QString>> saves;
    mutable int reads = 0;
    bool failWrites = false;
};

} // namespace augurix
