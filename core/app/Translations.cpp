#include "core/app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace augurix {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("augurix_");

QString CataloguePath(const QString &language)
{
    return kCatalogueFolder + QLatin1Char('/') + kCataloguePrefix + language + QStringLiteral(".qm");
}

// "de-Latn-CH", "de_CH", "de" all speak "de".
QString LanguageOf(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The C and POSIX locales (and none at all) speak the program's own English.
bool IsPlainLocale(const QString &messagesLocale)
{
    const QString messages = LanguageOf(messagesLocale);
    return messages.isEmpty() || messages == QLatin1String("c") || messages == QLatin1String("posix");
}

} // namespace

QStringList Translations::Spoken()
{
    QStringList spoken;
    const QStringList files =
        QDir(kCatalogueFolder)
            .entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = file.mid(kCataloguePrefix.size()).chopped(3);
        // A catalogue the translators have not filled in yet is no language to offer: Qt's
        // buttons would speak it while the program spoke English.
        QTranslator catalogue;
        if (catalogue.load(CataloguePath(language)) && !catalogue.isEmpty())
            spoken.append(language);
    }
    return spoken;
}

QString Translations::Choose(const QString &messagesLocale, const QStringList &uiLanguages,
                             const QStringList &spoken)
{
    if (IsPlainLocale(messagesLocale))
        return {};
    for (const QString &tag : uiLanguages) {
        const QString language = LanguageOf(tag);
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (spoken.contains(language))
            return language;
    }
    return {};
}

QString Translations::ChooseForSystem()
{
    const QLocale system = QLocale::system();
    // Opening the catalogues is spared where no language could be chosen anyway.
    if (IsPlainLocale(system.name()))
        return {};
    return Choose(system.name(), system.uiLanguages(), Spoken());
}

Translations::Translations(const QString &language)
{
    if (language.isEmpty() || !m_program.load(CataloguePath(language)) || m_program.isEmpty())
        return;
    m_language = language;
    QCoreApplication::installTranslator(&m_program);
    // Qt's own texts in the same language; a system without them shows Qt's English.
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

} // namespace augurix
