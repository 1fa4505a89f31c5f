/*
 * Parses a deck.toml with toml++ into a DeckManifest, or into the first problem found and the line
 * it sits on, and turns a names file's alt_text table into texts by canonical card id.
 * ReadDeckManifest checks the [deck] table, then the four required keys in order, then reads the
 * optional keys, the aspect ratio, the major-arcana remapping and the excluded cards. The small
 * helpers convert toml++ strings and read typed values. A value that has the wrong type or fails
 * its check is skipped or left at its default; only a parse error, a missing [deck] or a bad
 * required key stops the reading.
 */
#include "core/decks/DeckManifest.h"

#include <QCoreApplication>

#include <toml++/toml.h>

#include <string_view>

// toml++ reports parse errors by exception here, as the library Debian ships was built.
static_assert(TOML_EXCEPTIONS, "toml++ must be used with exceptions, as libtomlplusplus was built");

namespace augurix {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("augurix::DeckManifest", text);
}

QString Text(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int LineOf(const toml::node &node)
{
    // The node's starting line as toml++ recorded it while parsing.
    return static_cast<int>(node.source().begin.line);
}

std::optional<QString> StringAt(const toml::table &table, std::string_view key)
{
    const toml::node *node = table.get(key);
    // A missing key and a value of another type both give nothing; callers that must tell these
    // apart look the node up themselves.
    if (!node || !node->is_string())
        return std::nullopt;
    return Text(node->as_string()->get());
}

// "11:19", 0.5789 or 1 / 2 in any of TOML's number forms; nothing for anything else.
std::optional<double> AspectRatio(const toml::node &node)
{
    // Stays 0 for any other node type, or for a string that does not parse, so the range check
    // below rejects it. For example, "11:19" gives 11 / 19 ≈ 0.579, "1:0" keeps 0 because the
    // height must be positive, and the integer 20 is out of range.
    double ratio = 0;
    if (node.is_floating_point())
        ratio = node.as_floating_point()->get();
    else if (node.is_integer())
        ratio = static_cast<double>(node.as_integer()->get());
    else if (node.is_string()) {
        const QStringList parts = Text(node.as_string()->get()).split(QLatin1Char(':'));
        bool wide = false;
        bool tall = false;
        if (parts.size() == 2) {
            const double width = parts.at(0).trimmed().toDouble(&wide);
            const double height = parts.at(1).trimmed().toDouble(&tall);
            if (wide && tall && height > 0)
                ratio = width / height;
        }
    }
    // A card between ten times taller than wide and ten times wider than tall.
    if (!(ratio >= 0.1 && ratio <= 10.0))
        return std::nullopt;
    return ratio;
}

void ReadRemap(const toml::table &root, DeckManifest &manifest)
{
    // The remapping table sits at the top level of the file, beside [deck] and not inside it.
    const toml::table *remap = root["remap_major_arcana"].as_table();
    if (!remap)
        return;
    for (const auto &[key, value] : *remap) {
        bool number = false;
        // A key "08" reads as 8. Keys that are not numbers, negative numbers and values that are
        // not strings are skipped without a problem. No upper bound is checked here.
        const int position = Text(key.str()).toInt(&number);
        if (number && position >= 0 && value.is_string())
            manifest.remapMajor.insert(position, Text(value.as_string()->get()));
    }
}

void ReadExcluded(const toml::table &deck, DeckManifest &manifest)
{
    const toml::table *excluded = deck["excluded_cards"].as_table();
    // The value read is [deck.excluded_cards] cards, an array under a sub-table of [deck]. Array
    // entries that are not strings are skipped.
    const toml::array *cards = excluded ? (*excluded)["cards"].as_array() : nullptr;
    if (!cards)
        return;
    for (const toml::node &card : *cards) {
        if (card.is_string())
            manifest.excludedCards.append(Text(card.as_string()->get()));
    }
}

// Every string under `table` by its dotted path below the alt_text table.
void CollectTexts(const toml::table &table, const QString &prefix, QHash<QString, QString> &texts)
{
    for (const auto &[key, value] : table) {
        // For example, alt_text.wands.ace is stored under "wands.ace". Values that are neither
        // strings nor tables, such as arrays or numbers, are ignored.
        const QString path = prefix.isEmpty() ? Text(key.str()) : prefix + QLatin1Char('.') + Text(key.str());
        if (value.is_string())
            texts.insert(path, Text(value.as_string()->get()));
        else if (const toml::table *inner = value.as_table())
            CollectTexts(*inner, path, texts);
    }
}

} // namespace

ManifestReading ReadDeckManifest(const QByteArray &text)
{
    ManifestReading reading;
    toml::table root;
    try {
        // A parse failure becomes the problem, with the line toml++ reports, and no manifest is
        // returned.
        root = toml::parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    } catch (const toml::parse_error &error) {
        reading.problem = {static_cast<int>(error.source().begin.line), Text(error.description())};
        return reading;
    }

    const toml::table *deck = root["deck"].as_table();
    if (!deck) {
        // A "deck" key of another type is blamed on its own line. When there is no such key at
        // all, the line is 0.
        const toml::node *node = root.get("deck");
        reading.problem = {node ? LineOf(*node) : 0,
                           node ? Tr("[deck] is not a table") : Tr("no [deck] table")};
        return reading;
    }

    DeckManifest manifest;
    // The required keys are checked in this order, and the first that fails ends the reading.
    const struct {
        std::string_view key;
        QString *field;
    } required[] = {{"id", &manifest.id},
                    {"name", &manifest.name},
                    {"schema_version", &manifest.schemaVersion},
                    {"version", &manifest.version}};
    for (const auto &entry : required) {
        const toml::node *node = deck->get(entry.key);
        const std::optional<QString> value = StringAt(*deck, entry.key);
        // A missing key is blamed on the [deck] line. A key that is not a string is blamed on its
        // own line. A string that is blank keeps that line but gets the "is empty" reason instead.
        // Accepted values are stored trimmed.
        if (!value || value->trimmed().isEmpty()) {
            const QString key = Text(entry.key);
            reading.problem =
                node ? DeckProblem{LineOf(*node), Tr("\"%1\" is not a text (in quotes)").arg(key)}
                     : DeckProblem{LineOf(*deck), Tr("[deck] has no \"%1\"").arg(key)};
            if (value)
                reading.problem.reason = Tr("\"%1\" is empty").arg(key);
            return reading;
        }
        *entry.field = value->trimmed();
    }
    // Optional keys that are missing or are not strings read as empty.
    manifest.author = StringAt(*deck, "author").value_or(QString());
    manifest.license = StringAt(*deck, "license").value_or(QString());
    manifest.attribution = StringAt(*deck, "attribution").value_or(QString());
    manifest.description = StringAt(*deck, "description").value_or(QString());
    manifest.icon = StringAt(*deck, "icon").value_or(QString());
    if (const toml::node *aspect = deck->get("aspect_ratio"))
        manifest.aspectRatio = AspectRatio(*aspect).value_or(manifest.aspectRatio);
    ReadRemap(root, manifest);
    ReadExcluded(*deck, manifest);
    reading.manifest = manifest;
    return reading;
}

QHash<QString, QString> ReadAltTexts(const QByteArray &text)
{
    QHash<QString, QString> found;
    try {
        const toml::table root =
            toml::parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
        // A file without an alt_text table gives an empty hash, just as a parse failure does.
        if (const toml::table *alt = root["alt_text"].as_table())
            CollectTexts(*alt, QString(), found);
    } catch (const toml::parse_error &) {
        return {};
    }
    // Written with or without the arcana's level: "08" and "wands.ace" too.
    QHash<QString, QString> texts;
    // Short keys gain their prefix. "08" becomes "major_arcana.08", "wands.ace" becomes
    // "minor_arcana.wands.ace", and keys that already start with either arcana prefix are kept as
    // written.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const QString &key = it.key();
        if (key.startsWith(QStringLiteral("major_arcana.")) ||
            key.startsWith(QStringLiteral("minor_arcana.")))
            texts.insert(key, it.value());
        else if (!key.contains(QLatin1Char('.')))
            texts.insert(QStringLiteral("major_arcana.") + key, it.value());
        else
            texts.insert(QStringLiteral("minor_arcana.") + key, it.value());
    }
    return texts;
}

} // namespace augurix
