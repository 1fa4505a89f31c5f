#pragma once

#include <QString>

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

} // namespace augurix
