/*
 * Answers the today command from the settings store alone, without drawing or writing. An empty or
 * unparsable card entry is reported on standard error with status 1. Otherwise the card's title
 * and reading are printed, reversed only when StoredReversed agrees from the two reversal entries.
 * Printable keeps a damaged stored value short and free of control characters before it is quoted.
 */
#include "cli/TodayCard.h"

#include "core/cards/CardOfTheDay.h"
#include "core/cards/Catalogue.h"
#include "core/settings/Entries.h"
#include "platform/SettingsBackend.h"

#include <QCoreApplication>
#include <QDir>

namespace augurix {

namespace {

// A hand-edited value goes to a terminal: no control characters, and not a screenful.
QString Printable(const QString &text)
{
    // Text longer than 24 characters keeps its first 24 followed by "...", so a 30-character value
    // is shown as 27 characters.
    constexpr qsizetype kShown = 24;
    QString shown;
    for (const QChar c : text.left(kShown))
        shown.append(c.isPrint() ? c : QLatin1Char('?'));
    if (text.size() > kShown)
        shown.append(QStringLiteral("..."));
    return shown;
}

} // namespace

CommandOutput TodayCard(const SettingsBackend &settings, bool storeReadable)
{
    const QString place = QDir::toNativeSeparators(settings.location());
    const QString stored = settings.value(QString(Entry::Card.key)).value_or(QString());
    CommandOutput output;

    // An empty value has two causes: with a readable store no card has been drawn yet, otherwise
    // the unread file is to blame and the message names it.
    if (stored.isEmpty()) {
        output.exitStatus = 1;
        output.err = storeReadable
                         ? QCoreApplication::translate("TodayCard",
                                                       "No card has been drawn yet; start KV Free Augurix to "
                                                       "draw the first one.") +
                               QLatin1Char('\n')
                         : QCoreApplication::translate(
                               "TodayCard", "The settings file %1 could not be read, so the current "
                                            "card is unknown.")
                                   .arg(place) +
                               QLatin1Char('\n');
        return output;
    }

    const auto index = ParseCardIndex(stored);
    if (!index) {
        output.exitStatus = 1;
        output.err = QCoreApplication::translate("TodayCard",
                                                 "The stored card \"%1\" in %2 is damaged; the next start of "
                                                 "KV Free Augurix draws a new card.")
                         .arg(Printable(stored), place) +
                     QLatin1Char('\n');
        return output;
    }

    // As the window shows it: reversed only while reversed cards are chosen.
    const bool reversed =
        CardOfTheDay::StoredReversed(settings.value(QString(Entry::Reversed.key)).value_or(QString()),
                                     settings.value(QString(Entry::CardReversed.key)).value_or(QString()));
    output.out =
        CardTitle(*index, reversed) + QLatin1Char('\n') + CardReading(*index, reversed) + QLatin1Char('\n');
    // A card was found even though the file was not read in full, so the card still prints and the
    // status stays 0, with only a note on standard error.
    if (!storeReadable)
        output.err =
            QCoreApplication::translate("TodayCard", "Note: the settings file %1 could not be read in full.")
                .arg(place) +
            QLatin1Char('\n');
    return output;
}

} // namespace augurix
