// Checks the committed card pictures and icons as the program will load them.
// AUGURIX_SOURCE_DIR is the repository root, set by the test's build definition.

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#ifndef AUGURIX_SOURCE_DIR
#error "AUGURIX_SOURCE_DIR must name the repository root"
#endif

namespace {

// The number of cards, read as r0 to r77. Each card has a picture at normal size and one at double
// size.
constexpr int kCards = 78;
// Every picture file must be from 10 KiB to 22 KiB: 10240 is 10 × 1024 and 22528 is 22 × 1024.
constexpr qint64 kMinBytes = 10240;
constexpr qint64 kMaxBytes = 22528;

QString sourcePath(const QString &relative)
{
    return QStringLiteral(AUGURIX_SOURCE_DIR "/") + relative;
}

QString picturePath(int index, bool hiDpi)
{
    return sourcePath(
        QStringLiteral("assets/cards/r%1%2.jpg").arg(index).arg(hiDpi ? QStringLiteral("@2x") : QString()));
}

QByteArray pixelHash(const QImage &image)
{
    // Converted to one format first, so that the same pixels give the same hash whatever format
    // each file was decoded into. Each row is hashed for width × 4 bytes only, which leaves out
    // any padding at the end of the scan line.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 4));
    return hash.result();
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void cardPicture_data();
    void cardPicture();
    void picturesAreDistinct();
    void icon_data();
    void icon();
};

void AssetsTest::cardPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < kCards; ++i) {
        QTest::addRow("r%d", i) << picturePath(i, false) << QSize(142, 250);
        QTest::addRow("r%d@2x", i) << picturePath(i, true) << QSize(284, 500);
    }
}

void AssetsTest::cardPicture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QFileInfo info(path);
    QVERIFY2(info.isFile(), qPrintable(path + QStringLiteral(" is missing")));
    QVERIFY2(info.size() >= kMinBytes && info.size() <= kMaxBytes,
             qPrintable(QStringLiteral("%1 bytes").arg(info.size())));

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // The reader gives this size before decoding, so the decoded image's size is checked again on
    // its own below.
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // The picture must be in colour: a card that decodes to grey alone fails.
    QVERIFY(!image.isGrayscale());
}

void AssetsTest::picturesAreDistinct()
{
    QHash<QByteArray, QString> seen;
    for (int i = 0; i < kCards; ++i) {
        for (const bool hiDpi : {false, true}) {
            const QString path = picturePath(i, hiDpi);
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            const QByteArray hash = pixelHash(image);
            // Two pictures with equal pixels, even across the two sizes, fail with both paths
            // named.
            QVERIFY2(!seen.contains(hash), qPrintable(path + QStringLiteral(" repeats ") + seen.value(hash)));
            seen.insert(hash, path);
        }
    }
    // 78 cards at two sizes must give 156 distinct hashes, one for each picture.
    QCOMPARE(seen.size(), kCards * 2);
}

void AssetsTest::icon_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void AssetsTest::icon()
{
    QFETCH(int, size);
    const QString path = sourcePath(QStringLiteral("assets/icons/augurix-%1.png").arg(size));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + QStringLiteral(" is missing")));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.width(), size);
    QCOMPARE(image.height(), size);
    // Each icon must carry alpha and have a fully transparent top-left pixel.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

QTEST_GUILESS_MAIN(AssetsTest)
#include "AssetsTest.moc"
