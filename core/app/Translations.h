#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace augurix {

// The program in the user's language: its own catalogue (built in, ":/i18n/augurix_<lang>.qm")
// and Qt's (qtbase_<lang>.qm from Qt's translations folder, so standard buttons follow), always
// for one language, or neither. Texts written to files never pass through here.
class Translations {
public:
    // The languages whose built-in catalogue holds at least one translation, e.g. {"de", "fr"}.
    static QStringList Spoken();

    // The first of the user's languages that the program speaks, or an empty text for English.
    // `messagesLocale` is the locale messages follow (LC_ALL, LC_MESSAGES, LANG: "de_DE", "C");
    // `uiLanguages` the user's list in order (LANGUAGE first), as QLocale::system() gives them.
    // The C and POSIX locales mean English whatever LANGUAGE says, as for every other program
    // on the system; English anywhere in the list stops the search.
    static QString Choose(const QString &messagesLocale, const QStringList &uiLanguages,
                          const QStringList &spoken);
    // The same for the environment of this process.
    static QString ChooseForSystem();

    // Installs the catalogues of `language` into the running application; nothing for English
    // or a language without a catalogue. Removed again when this object goes.
    explicit Translations(const QString &language = ChooseForSystem());
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language installed, or an empty text for English.
    QString language() const { return m_language; }

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace augurix
