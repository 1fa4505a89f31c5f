// make_deck FOLDER ID NAME ROOTS [FORMAT]: writes a deck of 78 plain pictures, each with
// its card's number drawn, for the end-to-end tests and the benchmark.
//   ROOTS   comma-separated picture folders: h750,h1200,scalable
//   FORMAT  PNG (default), JPG or WEBP
// Each root's cards have a colour of their own: h<N> a hue from N, scalable/ grey.

#include "tests/decks/DeckMaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: make_deck FOLDER ID NAME ROOTS [PNG|JPG|WEBP]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const QByteArray format = args.value(5, QStringLiteral("PNG")).toLatin1();
    bool ok = true;
    auto write = [&](const QString &relative, const QByteArray &bytes) {
        const QString path = folder + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && ok;
    };
    augurix::testdecks::MakeDeck(write, augurix::testdecks::Manifest(args.at(2), args.at(3)),
                                 args.at(4).split(QLatin1Char(','), Qt::SkipEmptyParts), format.constData(),
                                 [](const QString &root) {
                                     return root.startsWith(QLatin1Char('h'))
                                                ? QColor::fromHsv((root.mid(1).toInt() / 5) % 360, 160, 200)
                                                : QColor(Qt::gray);
                                 });
    if (!ok)
        std::fprintf(stderr, "make_deck: could not write all of %s\n", qPrintable(folder));
    return ok ? 0 : 1;
}
