#pragma once

// Decks made at test time: 78 plain pictures, each with its card's number drawn, in the
// layout a case needs. Used by the tests in memory and by make_deck on disk.

#include "core/cards/Catalogue.h"
#include "core/decks/InstalledDecks.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>

namespace augurix::testdecks {

// "major_arcana/08" for "major_arcana.08".
inline QString CardStem(CardIndex index)
{
    return CanonicalCardId(index).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// A plain picture of one colour with the card's index drawn large in its middle.
inline QImage NumberedPicture(int index, QSize size, QColor ground)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(ground.lightness() > 128 ? Qt::black : Qt::white);
    QFont font;
    font.setPixelSize(qMax(8, size.height() / 5));
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, size.height() / 6), QSize(size.width(), size.height() / 3)),
                     Qt::AlignCenter, QString::number(index));
    return image;
}

inline QByteArray Encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An SVG card: its colour and number, 11:19.
inline QByteArray SvgFace(int index, QColor ground)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"110\" height=\"190\" "
                          "viewBox=\"0 0 110 190\"><rect width=\"110\" height=\"190\" fill=\"%1\"/>"
                          "<text x=\"55\" y=\"70\" font-size=\"40\" text-anchor=\"middle\">%2</text></svg>\n")
        .arg(ground.name())
        .arg(index)
        .toUtf8();
}

// A PNG whose header claims `width` x `height`: decoding it in full would need gigabytes.
inline QByteArray ClaimingPng(quint32 width, quint32 height)
{
    QByteArray png = Encode(QImage(QSize(8, 8), QImage::Format_RGB32), "PNG");
    auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (const char byte : data) {
            crc ^= static_cast<quint8>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xff);
    };
    // Signature (8), length (4), "IHDR" (4), then width and height; the chunk's CRC follows its 13 bytes.
    put(16, width);
    put(20, height);
    put(29, crc32(png.mid(12, 17)));
    return png;
}

inline QByteArray Manifest(const QString &id, const QString &name, const QString &extra = QString())
{
    return QStringLiteral("[deck]\nid = \"%1\"\nname = \"%2\"\nschema_version = \"1.0\"\nversion = \"1\"\n%3")
        .arg(id, name, extra)
        .toUtf8();
}

// Writes a whole deck through `write(relative path, bytes)`: deck.toml, then under each
// root ("h750", "h1200", "scalable") the 78 cards, or those of `only`. `colourOf(root)`
// colours a root's cards.
inline void MakeDeck(const std::function<void(const QString &, const QByteArray &)> &write,
                     const QByteArray &manifest, const QStringList &roots, const char *format,
                     const std::function<QColor(const QString &)> &colourOf, const QList<int> &only = {})
{
    write(QStringLiteral("deck.toml"), manifest);
    for (const QString &root : roots) {
        const bool scalable = root == QStringLiteral("scalable");
        const int height = scalable ? 0 : root.mid(1).toInt();
        const QSize size(height * 11 / 19, height);
        for (int index = 0; index < kCardCount; ++index) {
            if (!only.isEmpty() && !only.contains(index))
                continue;
            const QString stem = root + QLatin1Char('/') + CardStem(CardIndex(index));
            if (scalable)
                write(stem + QStringLiteral(".svg"), SvgFace(index, colourOf(root)));
            else
                write(stem + QLatin1Char('.') + QString::fromLatin1(format).toLower(),
                      Encode(NumberedPicture(index, size, colourOf(root)), format));
        }
    }
}

} // namespace augurix::testdecks
