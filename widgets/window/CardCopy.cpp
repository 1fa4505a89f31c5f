/*
 * Builds one clipboard entry for a card, in several forms. CopiedPicture renders the card at twice
 * the slot's scale, forces it to kCopiedPictureSize, turns it for a reversed card and drops its
 * scale and alpha. CardMimeData encodes that picture once as PNG and uses the same bytes for the
 * HTML's data URI and the image/png entry, beside plain text and Qt's own image data.
 */
#include "widgets/window/CardCopy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>

namespace augurix {

namespace {

QString tr(const char *text)
{
    // A free function has no QObject context, so the translation context "CardCopy" is named here.
    return QCoreApplication::translate("CardCopy", text);
}

QImage CopiedPicture(const CopiedCard &card, const CardPictures &pictures)
{
    QImage picture = pictures.picture(card.index, CardPictures::kCardSlot, 2.0).toImage();
    // Any other size from the picture source is stretched to 284 x 500, ignoring the aspect ratio.
    if (picture.size() != kCopiedPictureSize)
        picture = picture.scaled(kCopiedPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (card.reversed)
        picture = picture.transformed(QTransform().rotate(180));
    // With ratio 1 the copy is 284 x 500 pixels wherever it is pasted.
    picture.setDevicePixelRatio(1.0);
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::unique_ptr<QMimeData> CardMimeData(const CopiedCard &card, const CardPictures &pictures)
{
    const QString name = CardNameText(card.index);
    const QString orientation = card.reversed ? tr("reversed") : tr("upright");
    const QString date = QLocale().toString(card.day, QLocale::LongFormat);
    const QString reading = CardReading(card.index, card.reversed);
    const QImage picture = CopiedPicture(card, pictures);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    auto data = std::make_unique<QMimeData>();
    data->setText(tr("%1 (%2), %3").arg(name, orientation, date) + QStringLiteral("\n\n") + reading +
                  QLatin1Char('\n'));
    // The 142 x 250 attributes show the 284 x 500 PNG at half size. Every text is escaped, so a
    // name with "&" or "<" cannot break the markup.
    data->setHtml(QStringLiteral("<p><b>%1</b> (%2), %3</p>\n<p><img src=\"data:image/png;base64,%4\" "
                                 "width=\"142\" height=\"250\" alt=\"%1\"></p>\n<p>%5</p>\n")
                      .arg(name.toHtmlEscaped(), orientation.toHtmlEscaped(), date.toHtmlEscaped(),
                           QString::fromLatin1(png.toBase64()), reading.toHtmlEscaped()));
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

} // namespace augurix
