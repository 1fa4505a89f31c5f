// Draws the deck's pictures, the program icon and the contact sheet into a source tree.
//
//   augurix_cardgen <repo-root>
//
// Output depends only on this code, Qt and the DejaVu fonts, so running it again gives
// the same bytes; the pictures are committed, and the program never runs this tool.

#include "tools/cardgen/Art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

using namespace cardgen;

// Card pictures must stay within these sizes: small enough to ship 156 of them,
// large enough that the JPEG encoder keeps the fine lines and lettering.
constexpr qint64 kMinBytes = 10240;
// The ceiling named in the failure message and the starting value of the smallest-size tally.
// Accepted pictures are held to kAimBytes, just below it.
constexpr qint64 kMaxBytes = 22528;
constexpr qint64 kAimBytes = 21000;

// Writes the image into an in-memory buffer. Any encoder failure ends the run through qFatal, so
// callers never receive an empty or partial result.
QByteArray encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        qFatal("cannot encode %s: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// The best quality that still fits the size budget.
QByteArray encodeCard(const QImage &image, const QString &name)
{
    // Quality falls one step at a time from 96, and the first encoding at or under kAimBytes is
    // returned. For example, if 96 gives 25000 bytes and 88 gives 20800, the result is 88. A fit
    // under kMinBytes is fatal, because lower qualities would only shrink it further.
    for (int quality = 96; quality >= 30; --quality) {
        QByteArray bytes = encode(image, "jpeg", quality);
        if (bytes.size() > kAimBytes)
            continue;
        if (bytes.size() < kMinBytes)
            qFatal("%s: only %lld bytes at quality %d", qPrintable(name), qint64(bytes.size()), quality);
        return bytes;
    }
    // Reached only when even quality 30 stays above kAimBytes.
    qFatal("%s: does not fit in %lld bytes", qPrintable(name), kMaxBytes);
}

void save(const QString &path, const QByteArray &bytes)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous picture
    // in place. A short write is fatal as well.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

QImage contactSheet(const std::array<QImage, augurix::kCardCount> &cards)
{
    constexpr int columns = 13, gap = 8, label = 16;
    // Rows by ceiling division: 20 cards would give (20 + 12) / 13 = 2 rows.
    const int rows = (augurix::kCardCount + columns - 1) / columns;
    const int cellW = int(kCardWidth), cellH = int(kCardHeight) + label;
    QImage sheet(gap + columns * (cellW + gap), gap + rows * (cellH + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x16, 0x14, 0x2a));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(deckFont(false, 12, true));
    p.setPen(tone::parchment);
    for (int i = 0; i < augurix::kCardCount; ++i) {
        // Cards fill the sheet row by row: index 14 lands in column 1 of row 1.
        const int x = gap + (i % columns) * (cellW + gap);
        const int y = gap + (i / columns) * (cellH + gap);
        p.drawImage(x, y, cards[i]);
        // The label strip under each card shows its index, the same number that appears in its
        // file name rN.jpg.
        p.drawText(QRect(x, y + int(kCardHeight), cellW, label), Qt::AlignCenter, QString::number(i));
    }
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built, so the tool renders without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: augurix_cardgen <repo-root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Checks for a known file, so a wrong directory is rejected before anything is created or
    // written.
    if (!root.exists(QStringLiteral("cards/Catalogue.h"))) {
        std::fprintf(stderr, "augurix_cardgen: %s is not the repository root\n", argv[1]);
        return 2;
    }
    for (const char *family : {"DejaVu Serif", "DejaVu Sans"}) {
        // QFontInfo reports the family actually matched. A substitute font would change the
        // drawing and so the bytes, which is why the tool stops.
        if (QFontInfo(QFont(QString::fromLatin1(family))).family() != QLatin1String(family)) {
            std::fprintf(stderr, "augurix_cardgen: font %s is missing (install fonts-dejavu-core)\n", family);
            return 1;
        }
    }
    // The result of mkpath is not checked; a directory that could not be made shows up later as a
    // fatal save.
    for (const char *dir : {"assets/cards", "assets/icons", "docs"})
        root.mkpath(QString::fromLatin1(dir));

    std::array<QImage, augurix::kCardCount> plain;
    qint64 smallest = kMaxBytes, largest = 0;
    for (int i = 0; i < augurix::kCardCount; ++i) {
        for (const int scale : {1, 2}) {
            const QImage card = renderCard(i, scale);
            const QString name =
                scale == 1 ? QStringLiteral("r%1.jpg").arg(i) : QStringLiteral("r%1@2x.jpg").arg(i);
            const QByteArray bytes = encodeCard(card, name);
            smallest = qMin<qint64>(smallest, bytes.size());
            largest = qMax<qint64>(largest, bytes.size());
            save(root.filePath(QStringLiteral("assets/cards/") + name), bytes);
            if (scale == 1)
                plain[i] = card;
        }
    }
    // Icons and the sheet are written as PNG, so the JPEG size budget does not apply to them.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        save(root.filePath(QStringLiteral("assets/icons/augurix-%1.png").arg(size)),
             encode(renderIcon(size), "png", 0));
    save(root.filePath(QStringLiteral("docs/deck.png")), encode(contactSheet(plain), "png", 0));
    std::printf("cards: %d pictures, %lld to %lld bytes\n", augurix::kCardCount * 2, smallest, largest);
    return 0;
}
