#pragma once

#include "core/settings/Entries.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace augurix {

class SettingsBackend;

// The program's text entries in section "Settings" under the application name.
class SettingsStore {
public:
    // Shift of every character code in a scrambled entry.
    static constexpr int kScrambleOffset = 3;

    explicit SettingsStore(SettingsBackend &backend) : m_backend(backend) {}

    // A missing entry reads as `defaultValue`; reading never creates an entry.
    QString ReadSetting(const QString &key, const QString &defaultValue = QString()) const;
    // False when the store refused to keep the entry beyond this run.
    bool WriteSetting(const QString &key, const QString &value);

    // The same for a known entry: a missing one reads as its default, and a scrambled
    // one is unscrambled on reading and scrambled on writing.
    QString ReadSetting(const Setting &setting) const;
    bool WriteSetting(const Setting &setting, const QString &value);
    // Entries that must agree, written in one save.
    bool WriteSettings(std::initializer_list<std::pair<Setting, QString>> entries);
    // A Truth, LenientTruth or UnlessFalse entry as its form reads it.
    bool ReadTruth(const Setting &setting) const;

    static QString ScrambleText(const QString &text);
    static QString UnscrambleText(const QString &text);

private:
    SettingsBackend &m_backend;
};

// Stored forms of truth values and numbers.
QString TruthText(bool value);
QString NumberText(int value);
// A whole number written as plain decimal digits ("7", "0", "59"); anything else is rejected.
bool ParseWholeNumber(const QString &text, int &value);
// A stored number of `setting` within its range.
std::optional<int> ParseNumber(const Setting &setting, const QString &text);
// "True"/"False" in any case, or a number where 0 is false; anything else is false.
bool ParseLenientTruth(const QString &text);

} // namespace augurix
