// Installed decks without pictures being decoded: deck.toml, where decks are looked up,
// which file serves which card, the stored choice and --decks.
#include "cli/DecksCommand.h"
#include "core/decks/DeckChoice.h"
#include "core/decks/InstalledDecks.h"
#include "core/settings/SettingsStore.h"
#include "platform/fake/FakeDeckLibrary.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/linux/XdgDeckLibrary.h"

#include <QtTest>

using namespace augurix;

namespace {

// The user and system roots under which the tests place decks. Expected folders, listing order and
// the decks command's output lines are all built from these two constants.
const QString kUser = QStringLiteral("/home/user/.local/share/tarot/decks");
const QString kSystem = QStringLiteral("/usr/share/tarot/decks");

QByteArray Manifest(const QString &id, const QString &name = QStringLiteral("A deck"),
                    const QString &extra = {})
{
    // The three-argument arg() fills %1, %2 and %3 in one pass, so a percent sign inside id or
    // name is never substituted again.
    return QStringLiteral("[deck]\nid = \"%1\"\nname = \"%2\"\nschema_version = \"1.0\"\nversion = \"1\"\n%3")
        .arg(id, name, extra)
        .toUtf8();
}

// Turns a card's dot-separated canonical id into its path below a root, e.g. "major_arcana.00"
// becomes "major_arcana/00", the form the remapping rows expect as stems.
QString Stem(int index)
{
    // replace() changes every dot, so a minor id such as "minor_arcana.cups.ace" becomes two
    // folder levels plus a file name.
    return CanonicalCardId(CardIndex(index)).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// A deck folder with every card in each root; the bytes are never decoded here.
void AddDeck(FakeDeckLibrary &library, const QString &folder, const QByteArray &manifest,
             const QStringList &roots = {QStringLiteral("h750")})
{
    // A folder counts as a deck only through this file: lookupOrder's folder "e" holds card
    // pictures but no deck.toml and is not listed.
    library.add(folder + QStringLiteral("/deck.toml"), manifest);
    // Every root gets a file for each of the kCardCount cards, so CardsFound reports a full deck.
    // The "scalable" root takes .svg and every other root .png; the bytes are a placeholder.
    for (const QString &root : roots)
        for (int index = 0; index < kCardCount; ++index)
            library.add(
                folder + QLatin1Char('/') + root + QLatin1Char('/') + Stem(index) +
                    (root == QStringLiteral("scalable") ? QStringLiteral(".svg") : QStringLiteral(".png")),
                "card");
}

// Linear search for the index whose face matches. Majors are matched by arcanum alone; minors are
// matched by suit and rank, and callers pass -1 as the ignored arcanum. The default suit and rank
// matter only for minors.
int IndexOf(bool major, int arcanum, Suit suit = Suit::Cups, Rank rank = Rank::Two)
{
    for (int index = 0; index < kCardCount; ++index) {
        const CardFace face = FaceOf(index);
        if (face.major == major && (major ? face.arcanum == arcanum : face.suit == suit && face.rank == rank))
            return index;
    }
    // Reached only when no face matches. Callers use the result directly as a card index, so a
    // face that does not exist would reach the test rows as -1.
    return -1;
}

} // namespace

// Data-driven Qt tests: each *_data slot declares columns and rows, and the slot of the same name
// fetches one row at a time with QFETCH.
class DecksTest : public QObject {
    Q_OBJECT

private slots:
    // Columns: the deck.toml text, whether it yields a manifest, the 1-based line of the problem
    // (0 when no line applies) and a substring of the reason. An empty expected reason matches any
    // reason, because contains("") is true.
    void manifest_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the four required keys") << Manifest("rws") << true << 0 << QString();
        QTest::newRow("not TOML: a value missing on line 3")
            << QByteArray("[deck]\nid = \"rws\"\nname = \nversion = \"1\"\n") << false << 3
            << "expected value";
        // This row checks only the line number, because its expected reason is empty.
        QTest::newRow("not TOML: a table never closed on line 6")
            << (Manifest("rws") + "[remap_major_arcana\n") << false << 6 << "";
        QTest::newRow("no id") << QByteArray(
                                      "\n[deck]\nname = \"n\"\nschema_version = \"1.0\"\nversion = \"1\"\n")
                               << false << 2 << "no \"id\"";
        QTest::newRow("a name that is not a text")
            << QByteArray("[deck]\nid = \"rws\"\nname = 7\nschema_version = \"1.0\"\nversion = \"1\"\n")
            << false << 3 << "\"name\" is not a text";
        QTest::newRow("an empty version")
            << QByteArray("[deck]\nid = \"rws\"\nname = \"n\"\nschema_version = \"1.0\"\nversion = \" \"\n")
            << false << 5 << "\"version\" is empty";
        // With no [deck] table anywhere there is no line to name, hence 0.
        QTest::newRow("no [deck] table") << QByteArray("title = \"x\"\n") << false << 0 << "no [deck]";
        QTest::newRow("deck is not a table") << QByteArray("\n\ndeck = 3\n") << false << 3 << "not a table";
        // An aspect_ratio that is an array, a remap value that is a number and a cards key that is
        // not a list still give a usable manifest. Only the required keys can reject a deck.
        QTest::newRow("the wrong shape elsewhere is ignored")
            << Manifest(
                   "rws", "n",
                   "aspect_ratio = [1]\n[remap_major_arcana]\n08 = 3\n[deck.excluded_cards]\ncards = 5\n")
            << true << 0 << QString();
    }
    void manifest()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, usable);
        QFETCH(int, line);
        QFETCH(QString, reason);
        // Only one side of the reading is checked per row: the manifest when usable, otherwise the
        // problem's line and reason.
        const ManifestReading reading = ReadDeckManifest(text);
        QCOMPARE(reading.manifest.has_value(), usable);
        if (!usable) {
            QCOMPARE(reading.problem.line, line);
            // On failure QVERIFY2 prints the actual reason, so a mismatched wording shows in the
            // log.
            QVERIFY2(reading.problem.reason.contains(reason), qPrintable(reading.problem.reason));
            // Even rows that expect no particular reason demand that some reason is given.
            QVERIFY(!reading.problem.reason.isEmpty());
        }
    }

    // "1:2" is read as width over height, giving 0.5. From the cards list only the text entry
    // survives and the 3 is dropped. The remap key "08" is stored under the integer 8.
    void optionalKeys()
    {
        const ManifestReading reading = ReadDeckManifest(
            Manifest("rws", "Rider",
                     "author = \"P\"\naspect_ratio = \"1:2\"\n[deck.excluded_cards]\n"
                     "cards = [\"minor_arcana.cups.ace\", 3]\n[remap_major_arcana]\n08 = \"justice\"\n"));
        QVERIFY(reading.manifest);
        QCOMPARE(reading.manifest->name, QString("Rider"));
        QCOMPARE(reading.manifest->author, QString("P"));
        QCOMPARE(reading.manifest->aspectRatio, 0.5);
        QCOMPARE(reading.manifest->excludedCards, QStringList{"minor_arcana.cups.ace"});
        QCOMPARE(reading.manifest->remapMajor.value(8), QString("justice"));
        // Without aspect_ratio the manifest reports 11/19, about 0.579.
        QCOMPARE(ReadDeckManifest(Manifest("rws")).manifest->aspectRatio, 11.0 / 19.0);
    }

    // Columns: the XDG_DATA_HOME and XDG_DATA_DIRS values and the expected roots, each base with
    // "tarot/decks" appended. Empty values fall back to home + "/.local/share" and to
    // /usr/local/share then /usr/share. The "/b/" row shows that a trailing slash is not doubled.
    void xdgRoots_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QStringList>("roots");
        QTest::newRow("defaults") << ""
                                  << ""
                                  << QStringList{"/home/u/.local/share/tarot/decks",
                                                 "/usr/local/share/tarot/decks", "/usr/share/tarot/decks"};
        QTest::newRow("set") << "/data"
                             << "/a:/b/"
                             << QStringList{"/data/tarot/decks", "/a/tarot/decks", "/b/tarot/decks"};
        // A relative data home is replaced by the home default, and a relative entry in the dirs
        // list is dropped, leaving "/b" alone.
        QTest::newRow("relative paths are ignored")
            << "data"
            << "rel:/b" << QStringList{"/home/u/.local/share/tarot/decks", "/b/tarot/decks"};
    }
    void xdgRoots()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, dataDirs);
        QFETCH(QStringList, roots);
        // The home directory is passed in, so the expected roots do not depend on the environment
        // the test runs in.
        QCOMPARE(XdgDeckLibrary::RootsFor(dataHome, QStringLiteral("/home/u"), dataDirs), roots);
    }

    // The user's decks before the system's, folders by name, one level deep; the first
    // deck of an id wins.
    void lookupOrder()
    {
        // Listed order from the expected result: user root first, folders by name within each
        // root, so b, c, then a, d. System "a" is marked shadowed because user "b" already has id
        // "one".
        FakeDeckLibrary library;
        AddDeck(library, kSystem + "/a", Manifest("one", "System one"));
        AddDeck(library, kSystem + "/d", Manifest("three", "Three"));
        AddDeck(library, kUser + "/c", Manifest("two", "Two"));
        AddDeck(library, kUser + "/b", Manifest("one", "User one"));
        library.add(kUser + "/e/h750/major_arcana/00.png", "no deck.toml: not a deck");
        library.add(kUser + "/f/inner/deck.toml", Manifest("nested")); // two levels down

        QStringList listed;
        for (const DeckFolder &deck : ListDecks(library))
            listed << deck.folder.section('/', -2) + (deck.shadowed ? " shadowed" : "");
        QCOMPARE(listed, (QStringList{"decks/b", "decks/c", "decks/a shadowed", "decks/d"}));

        QCOMPARE(FindDeck(library, "one")->manifest.name, QString("User one"));
        QCOMPARE(FindDeck(library, "three")->folder, kSystem + "/d");
        // f/inner/deck.toml is two levels below the root, so its id is never found, and an empty
        // id matches no deck.
        QVERIFY(!FindDeck(library, "nested"));
        QVERIFY(!FindDeck(library, ""));

        // Finding a deck reads deck.toml files only until it is found.
        library.readPaths.clear();
        QVERIFY(FindDeck(library, "two"));
        QCOMPARE(library.readPaths, (QStringList{kUser + "/b/deck.toml", kUser + "/c/deck.toml"}));
    }

    // The rule these rows show: the smallest h<N> root with N at least the asked height. For 751,
    // h750 is too short and h1200 is chosen. A height above every N takes the largest raster root,
    // and a raster root is preferred to "scalable" whenever one exists.
    void rasterRoot_data()
    {
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<QString>("chosen");
        const QStringList three{"h750", "h1200", "h2400"};
        QTest::newRow("scale 1") << three << 250 << "h750";
        QTest::newRow("scale 2") << three << 500 << "h750";
        QTest::newRow("exactly as tall") << three << 750 << "h750";
        QTest::newRow("one pixel taller") << three << 751 << "h1200";
        QTest::newRow("taller than all: the largest") << three << 3000 << "h2400";
        QTest::newRow("raster before scalable") << QStringList{"scalable", "h300"} << 600 << "h300";
        QTest::newRow("scalable only") << QStringList{"scalable"} << 250 << "scalable";
        QTest::newRow("any h<N>") << QStringList{"h90", "h400", "h10000"} << 375 << "h400";
        // Only "h300" qualifies among these names; "h0750", "hx" and "H750" are not taken as
        // roots.
        QTest::newRow("not roots: ignored") << QStringList{"h0750", "hx", "h300", "H750"} << 250 << "h300";
    }
    void rasterRoot()
    {
        QFETCH(QStringList, roots);
        QFETCH(int, pixelHeight);
        QFETCH(QString, chosen);
        FakeDeckLibrary library;
        AddDeck(library, kUser + "/d", Manifest("d"), roots);
        const std::optional<InstalledDeck> deck = FindDeck(library, "d");
        QVERIFY(deck);
        // Three indexes spread over the deck check that the root choice is the same for every
        // card.
        for (const int index : {0, 21, 77}) {
            const std::optional<DeckCardFile> file = CardFile(*deck, CardIndex(index), pixelHeight);
            QVERIFY(file);
            // mid(kUser.size() + 3) skips kUser and "/d/" (three characters), so section 0 is the
            // root's name, e.g. "h750".
            QCOMPARE(file->path.mid(kUser.size() + 3).section('/', 0, 0), chosen);
            // The scalable flag is set only when the file comes from the "scalable" root.
            QCOMPARE(file->scalable, chosen == "scalable");
        }
    }

    // A card missing from the best root comes from the next one; from none, nowhere.
    void cardMissingFromTheChosenRoot()
    {
        FakeDeckLibrary library;
        AddDeck(library, kUser + "/d", Manifest("d"), {"h750", "h1200"});
        // Card 5 is removed from h750 only, and card 6 from both roots.
        library.content.remove(kUser + "/d/h750/" + Stem(5) + ".png");
        library.content.remove(kUser + "/d/h750/" + Stem(6) + ".png");
        library.content.remove(kUser + "/d/h1200/" + Stem(6) + ".png");
        const InstalledDeck deck = *FindDeck(library, "d");
        // At height 250, h750 is the best root, but card 5 is missing there and comes from h1200.
        QCOMPARE(CardFile(deck, 5, 250)->path, kUser + "/d/h1200/" + Stem(5) + ".png");
        QVERIFY(!CardFile(deck, 6, 250));
        // Only card 6 is missing from every root, so one short of a full deck is found; card 5
        // still counts through h1200.
        QCOMPARE(CardsFound(deck), 77);
    }

    // Columns: manifest text added to a deck, a card index and the expected stem under h750. The
    // swap files Justice under 08 and Strength under 11.
    void remapAndExcluded_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stem"); // empty: the deck has no file for it
        const int strength = IndexOf(true, 8);
        const int justice = IndexOf(true, 11);
        const int fool = IndexOf(true, 0);
        const int pagePentacles = IndexOf(false, -1, Suit::Pentacles, Rank::Page);
        const QString swap = "[remap_major_arcana]\n08 = \"justice\"\n11 = \"strength\"\n";
        QTest::newRow("Strength, no remapping") << "" << strength << "major_arcana/08";
        QTest::newRow("Justice, no remapping") << "" << justice << "major_arcana/11";
        QTest::newRow("Justice filed at 08") << swap << justice << "major_arcana/08";
        QTest::newRow("Strength filed at 11") << swap << strength << "major_arcana/11";
        // "Justice" and "The Strength" are accepted for justice and strength, so name matching is
        // not tied to the exact lowercase id.
        QTest::newRow("names in any case")
            << "[remap_major_arcana]\n08 = \"Justice\"\n11 = \"The Strength\"\n"
            << strength << "major_arcana/11";
        // Remapping 08 to Justice takes Strength's own file, and no entry gives Strength another,
        // so it has none.
        QTest::newRow("08 taken, Strength nowhere") << "[remap_major_arcana]\n08 = \"justice\"\n"
                                                    << strength << "";
        // Cards not named in the remap table keep their own stems.
        QTest::newRow("others unmoved") << swap << fool << "major_arcana/00";
        QTest::newRow("a minor card left out")
            << "[deck.excluded_cards]\ncards = [\"minor_arcana.pentacles.page\"]\n"
            << pagePentacles << "";
        QTest::newRow("a major card left out") << "[deck.excluded_cards]\ncards = [\"major_arcana.00\"]\n"
                                               << fool << "";
        // Excluding the Fool leaves every other card's file in place.
        QTest::newRow("another card left out") << "[deck.excluded_cards]\ncards = [\"major_arcana.00\"]\n"
                                               << strength << "major_arcana/08";
    }
    void remapAndExcluded()
    {
        QFETCH(QString, extra);
        QFETCH(int, index);
        QFETCH(QString, stem);
        FakeDeckLibrary library;
        // [deck.excluded_cards] belongs under [deck]; the remapping is a table of its own.
        const QByteArray manifest =
            extra.startsWith("[deck.") ? Manifest("d", "n", extra) : Manifest("d", "n") + extra.toUtf8();
        AddDeck(library, kUser + "/d", manifest);
        // Height 250 with the single h750 root makes every found file an h750 path.
        const std::optional<DeckCardFile> file = CardFile(*FindDeck(library, "d"), CardIndex(index), 250);
        QCOMPARE(file.has_value(), !stem.isEmpty());
        if (file)
            QCOMPARE(file->path, kUser + "/d/h750/" + stem + ".png");
    }

    // Alt texts come from names/<language>.toml. "en-GB" falls back to en.toml. "pt_BR" finds
    // pt-BR.toml before "en" is tried. "de" has no file, so the deck has no alt texts.
    void altText()
    {
        FakeDeckLibrary library;
        AddDeck(library, kUser + "/d", Manifest("d"));
        // Keys are nested per arcana, and for minors per suit, then by card. The lookup below uses
        // each card's canonical id.
        library.add(kUser + "/d/names/en.toml",
                    "[alt_text.major_arcana]\n\"00\" = \"A youth at a cliff\"\n"
                    "[alt_text.minor_arcana.cups]\nace = \"A cup overflowing\"\n");
        // This file puts "00" directly under [alt_text], and the expected result still resolves it
        // to the Fool.
        library.add(kUser + "/d/names/pt-BR.toml", "[alt_text]\n\"00\" = \"Um jovem\"\n");
        const int fool = IndexOf(true, 0);
        const int aceCups = IndexOf(false, -1, Suit::Cups, Rank::Ace);
        QCOMPARE(FindDeck(library, "d", {"en-GB"})->altTexts.value(CanonicalCardId(fool)),
                 QString("A youth at a cliff"));
        QCOMPARE(FindDeck(library, "d", {"en"})->altTexts.value(CanonicalCardId(aceCups)),
                 QString("A cup overflowing"));
        QCOMPARE(FindDeck(library, "d", {"pt_BR", "en"})->altTexts.value(CanonicalCardId(fool)),
                 QString("Um jovem"));
        QVERIFY(FindDeck(library, "d", {"de"})->altTexts.isEmpty());
    }

    // The entry keeps the choice while the deck is gone, and the deck comes back with its folder.
    void storedChoice()
    {
        // StoreDeckChoice writes the id under the "Deck" entry. LoadDeckChoice returns the deck if
        // its id is installed, and otherwise a one-line "missing" text.
        FakeSettingsBackend backend;
        SettingsStore store(backend);
        FakeDeckLibrary library;
        // With nothing stored there is neither a deck nor a message.
        QCOMPARE(LoadDeckChoice(store, &library, {}).deck.has_value(), false); // none stored
        QVERIFY(LoadDeckChoice(store, &library, {}).missing.isEmpty());

        StoreDeckChoice(store, "blue");
        QCOMPARE(backend.entries.value("Deck"), QString("blue"));
        QMap<QString, QByteArray> installed;
        AddDeck(library, kUser + "/blue-folder", Manifest("blue"));
        // Snapshot of the installed files, restored later to bring the deck back.
        installed = library.content;

        DeckChoice present = LoadDeckChoice(store, &library, {});
        QCOMPARE(present.deck->folder, kUser + "/blue-folder");
        QVERIFY(present.missing.isEmpty());

        // With no files the stored id finds no deck. The message quotes the id on a single line,
        // and the stored entry is left as it was.
        library.content.clear(); // an unmounted home
        DeckChoice gone = LoadDeckChoice(store, &library, {});
        QVERIFY(!gone.deck);
        QVERIFY2(gone.missing.contains("\"blue\""), qPrintable(gone.missing));
        QVERIFY(!gone.missing.contains('\n'));
        QCOMPARE(backend.entries.value("Deck"), QString("blue"));

        // Restoring the files is enough: the stored id finds the deck again without being stored
        // anew.
        library.content = installed;
        QCOMPARE(LoadDeckChoice(store, &library, {}).deck->manifest.id, QString("blue"));

        // An empty choice clears the entry, and a null library yields no deck either.
        StoreDeckChoice(store, QString());
        QVERIFY(!LoadDeckChoice(store, &library, {}).deck);
        QVERIFY(!LoadDeckChoice(store, nullptr, {}).deck);
    }

    void decksCommand()
    {
        FakeDeckLibrary library;
        AddDeck(library, kUser + "/full", Manifest("full", "Full deck"), {"h750", "scalable"});
        library.add(kUser + "/broken/deck.toml", "[deck]\nid = \"b\"\nname = \"x\n");
        library.add(kUser + "/majors/deck.toml", Manifest("majors", "Majors only"));
        for (int index = 0; index < kCardCount; ++index)
            if (FaceOf(index).major)
                library.add(kUser + "/majors/h1200/" + Stem(index) + ".jpg", "card");
        AddDeck(library, kSystem + "/full", Manifest("full", "Older full deck"));
        library.notRegular.insert(kSystem + "/fifo/deck.toml");
        library.add(kSystem + "/fifo/h750/x.png", "");

        // Output order follows lookup: user folders by name (broken, full, majors), then system
        // ones (fifo, full). Unusable decks are reported on stdout and the exit status stays 0.
        const CommandOutput output = DecksCommand(library);
        QCOMPARE(output.exitStatus, 0);
        QVERIFY(output.err.isEmpty());
        const QStringList lines = output.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(0).startsWith(kUser + "/broken/deck.toml:3: "), qPrintable(lines.at(0)));
        // Fields are separated by two spaces: id, name, cards found out of 78, folder. The
        // scalable root's .svg files do not raise the count.
        QCOMPARE(lines.at(1), "full  Full deck  78/78 cards  " + kUser + "/full");
        // The 22 .jpg files are counted, so .jpg is accepted as a card file.
        QCOMPARE(lines.at(2), "majors  Majors only  22/78 cards  " + kUser + "/majors");
        // A manifest that cannot be read has no line number after its path, unlike the parse error
        // above.
        QVERIFY2(lines.at(3).startsWith(kSystem + "/fifo/deck.toml: not a usable deck: cannot be read"),
                 qPrintable(lines.at(3)));
        // The system "full" is listed but flagged "(not used", because the user deck with the same
        // id comes first.
        QVERIFY2(
            lines.at(4).startsWith("full  Older full deck  78/78 cards  " + kSystem + "/full  (not used"),
            qPrintable(lines.at(4)));

        // With no decks nothing goes to stdout, the exit status is still 0, and stderr names the
        // user root where decks were looked for.
        FakeDeckLibrary empty;
        const CommandOutput none = DecksCommand(empty);
        QCOMPARE(none.exitStatus, 0);
        QVERIFY(none.out.isEmpty());
        QVERIFY2(none.err.contains(kUser), qPrintable(none.err));
    }
};

QTEST_GUILESS_MAIN(DecksTest)
#include "DecksTest.moc"
