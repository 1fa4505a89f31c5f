/*
 * Builds the --decks listing. Each deck folder ListDecks returns, taken in the order it returns
 * them, becomes one line on standard output. When no deck is found, a hint naming the first search
 * root goes to standard error. exitStatus is never set here.
 */
#include "cli/DecksCommand.h"

#include "core/decks/InstalledDecks.h"
#include "platform/DeckLibrary.h"

#include <QCoreApplication>
#include <QDir>

namespace augurix {

namespace {

// Translation files must use the context "augurix::DecksCommand" for these strings.
QString Tr(const char *text)
{
    return QCoreApplication::translate("augurix::DecksCommand", text);
}

} // namespace

CommandOutput DecksCommand(const DeckLibrary &library)
{
    CommandOutput output;
    const QList<DeckFolder> decks = ListDecks(library);
    for (const DeckFolder &deck : decks) {
        const QString folder = QDir::toNativeSeparators(deck.folder);
        // For an unreadable deck.toml, the line number is added when it is known, as in
        // "deck.toml:4: not a usable deck: reason".
        if (!deck.manifest) {
            const QString where =
                QDir::toNativeSeparators(deck.manifestPath) +
                (deck.problem.line > 0 ? QStringLiteral(":%1").arg(deck.problem.line) : QString());
            output.out += Tr("%1: not a usable deck: %2\n").arg(where, deck.problem.reason);
            continue;
        }
        // Only decks with a readable manifest are scanned for pictures. The cards found are
        // counted out of kCardCount.
        const InstalledDeck installed = ReadDeckFolder(library, deck.folder, *deck.manifest);
        output.out += QStringLiteral("%1  %2  %3  %4")
                          .arg(deck.manifest->id, deck.manifest->name,
                               Tr("%1/%2 cards").arg(CardsFound(installed)).arg(kCardCount), folder);
        // A shadowed deck is still listed, marked as not used, so that it stays visible.
        if (deck.shadowed)
            output.out += Tr("  (not used: a deck of the same id comes first)");
        output.out += QLatin1Char('\n');
    }
    if (decks.isEmpty())
        output.err = Tr("No deck is installed. A deck is a folder holding deck.toml; put it in %1.\n")
                         .arg(QDir::toNativeSeparators(library.roots().value(0)));
    return output;
}

} // namespace augurix
