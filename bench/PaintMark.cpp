// Loaded into a program with LD_PRELOAD by bench/run, so the real program and the bare
// one are measured by the same code and the product carries none of it.
//
// AUGURIX_BENCH_PAINT_MARK=<objectName>: once the top-level widget of that name has
// been painted and the frame has gone out, prints "augurix-paint-mark <wall> <cpu>"
// to standard error, once: the wall clock (CLOCK_REALTIME) and the CPU time the
// process has used so far (all threads), both in nanoseconds. On a busy machine the
// CPU time is the steadier of the two.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + static_cast<long long>(now.tv_nsec);
}

void printMark()
{
    const long long wall = nanoseconds(CLOCK_REALTIME);
    std::fprintf(stderr, "augurix-paint-mark %lld %lld\n", wall, nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stderr);
}

class PaintMarkFilter final : public QObject {
public:
    explicit PaintMarkFilter(QString windowName) : m_windowName(std::move(windowName)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow() || widget->objectName() != m_windowName)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The window gets its paint event before its children and before the flush to
        // the screen; a zero timer fires once the whole frame is out.
        QTimer::singleShot(0, this, [this] {
            printMark();
            deleteLater();
        });
        return false;
    }

private:
    QString m_windowName;
};

void installPaintMark()
{
    // Only programs with widgets paint; a console run is left alone.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QString name = qEnvironmentVariable("AUGURIX_BENCH_PAINT_MARK");
    if (name.isEmpty())
        return;
    QCoreApplication::instance()->installEventFilter(new PaintMarkFilter(name));
}

// Runs when the program constructs its application object.
[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine(installPaintMark);
    return true;
}();

} // namespace
