// The yardstick for the program's idle minute: a Qt Widgets program with no window and
// one timer that reads the clock once a second, as the program's own timer does. What
// it costs is what waking up once a second costs on this machine.

#include <QApplication>
#include <QDateTime>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000);
    int seen = 0;
    QObject::connect(&timer, &QTimer::timeout, &app,
                     [&seen] { seen += QDateTime::currentDateTime().time().second() == 0 ? 1 : 0; });
    timer.start();
    return app.exec();
}
