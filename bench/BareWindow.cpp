// The yardstick for the program's start-up: the least a Qt Widgets program can do to
// show one card picture and two labels.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <card picture>\n", argv[0]);
        return 2;
    }

    QWidget window;
    // bench/run looks for the first paint of the window with this name.
    window.setObjectName(QStringLiteral("benchWindow"));
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *layout = new QVBoxLayout(&window);
    auto *picture = new QLabel(&window);
    picture->setFixedSize(142, 250);
    picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    layout->addWidget(picture);
    layout->addWidget(new QLabel(QStringLiteral("The Fool"), &window));
    layout->addWidget(new QLabel(QStringLiteral("A new beginning."), &window));

    window.show();
    return app.exec();
}
