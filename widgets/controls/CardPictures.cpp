/*
 * Produces each card picture at an exact pixel size. slotImage is the shared path behind picture
 * and noticePicture. It converts points to pixels, tries the installed deck's file (read with a
 * byte cap and passed through Decode), and falls back to the built-in picture. It then centres the
 * result on a transparent slot and tags it with the device pixel ratio. Decode rejects a file by
 * the size its header claims before decoding any pixels.
 */
#include "widgets/controls/CardPictures.h"

#include "platform/DeckLibrary.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace augurix {

namespace {

// Each side is rounded on its own: 142x250 points at ratio 1.5 give 213x375 pixels.
QSize PixelSize(QSize pointSize, qreal devicePixelRatio)
{
    return QSize(qRound(pointSize.width() * devicePixelRatio), qRound(pointSize.height() * devicePixelRatio));
}

// `image` fitted into `pixelSize` and centred on a transparent ground of exactly that size.
QImage Centred(const QImage &image, QSize pixelSize)
{
    if (image.size() == pixelSize)
        return image;
    // A smaller picture is not enlarged, only centred: 100x200 in a 284x500 slot is drawn at (92,
    // 150).
    const QImage fitted =
        image.size().width() <= pixelSize.width() && image.size().height() <= pixelSize.height()
            ? image
            : image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage slot(pixelSize, QImage::Format_ARGB32_Premultiplied);
    slot.fill(Qt::transparent);
    QPainter painter(&slot);
    painter.drawImage((pixelSize.width() - fitted.width()) / 2, (pixelSize.height() - fitted.height()) / 2,
                      fitted);
    return slot;
}

} // namespace

QImage CardPictures::Decode(const QByteArray &bytes, QSize pixelSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // An empty target size or a buffer that fails to open gives a null image.
    if (!buffer.open(QIODevice::ReadOnly) || pixelSize.isEmpty())
        return {};
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // The size the file claims, read from its header: a picture claiming more than any
    // card needs is never decoded (a decompression bomb claims 100 000 x 100 000).
    const QSize claimed = reader.size();
    // Invalid, empty, or over-large claims stop here. The product is taken in 64 bits so that it
    // cannot overflow int.
    if (!claimed.isValid() || claimed.isEmpty() || qint64(claimed.width()) * claimed.height() > kMaxPixels)
        return {};
    // Formats that can decode at a smaller size do (JPEG, SVG); the others are scaled
    // smoothly after decoding.
    const QSize fitted = claimed.scaled(pixelSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(fitted);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Formats that ignore the scaled size arrive at their own size and are scaled here.
    if (image.size() != fitted)
        image = image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage CardPictures::builtIn(CardIndex index, QSize pixelSize, qreal devicePixelRatio) const
{
    const QString path = CardPicturePath(index);
    QImage image;
    // The sharp twin where the screen has more than one pixel per point.
    if (devicePixelRatio > 1.0) {
        QString twin = path;
        // The twin is the same path with ".jpg" replaced by "@2x.jpg"; if it fails to load, the
        // plain path is tried next.
        twin.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        image = QImage(twin);
    }
    if (image.isNull())
        image = QImage(path);
    // Anything not already at pixelSize is scaled to fit it, larger or smaller, keeping its
    // proportions.
    if (image.isNull() || image.size() == pixelSize)
        return image;
    return image.scaled(pixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage CardPictures::installed(CardIndex index, QSize pixelSize) const
{
    // With no installed deck or no library, the result is null, so slotImage shows the built-in
    // picture.
    if (!m_deck || !m_library)
        return {};
    const std::optional<DeckCardFile> file = CardFile(*m_deck, index, pixelSize.height());
    if (!file)
        return {};
    // A failed or refused read gives null, and the built-in picture is used instead.
    const std::optional<QByteArray> bytes = m_library->readFile(file->path, kMaxCardFileBytes);
    if (!bytes)
        return {};
    return Decode(*bytes, pixelSize);
}

QImage CardPictures::slotImage(CardIndex index, QSize pointSize, qreal devicePixelRatio) const
{
    if (!IsCardIndex(index) || pointSize.isEmpty())
        return {};
    // A zero or negative ratio counts as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels = PixelSize(pointSize, ratio);
    QImage image = installed(index, pixels);
    if (image.isNull())
        image = builtIn(index, pixels, ratio);
    if (image.isNull())
        return {};
    // Every caller gets exactly `pixels`, and the ratio then makes it paint at pointSize.
    image = Centred(image, pixels);
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap CardPictures::picture(CardIndex index, QSize pointSize, qreal devicePixelRatio) const
{
    return QPixmap::fromImage(slotImage(index, pointSize, devicePixelRatio));
}

QByteArray CardPictures::noticePicture(CardIndex index) const
{
    // The card slot at ratio 2 is 284x500 pixels.
    const QImage image = slotImage(index, kCardSlot, 2.0);
    QByteArray png;
    QBuffer buffer(&png);
    // Any failure, whether a missing picture, a buffer that will not open, or failed encoding,
    // gives an empty array.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return png;
}

QString CardPictures::description(CardIndex index) const
{
    if (!m_deck || !IsCardIndex(index))
        return {};
    // A card the deck has no text for gives an empty string.
    return m_deck->altTexts.value(CanonicalCardId(index));
}

} // namespace augurix
