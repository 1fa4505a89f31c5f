// The yardstick for "--today": a program linked with QtCore that prints one line.

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QStringLiteral("XIV Temperance: moderation and patience.")));
    return 0;
}
