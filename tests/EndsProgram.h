#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

namespace augurix {

// Runs `action` inside the application's event loop; true when the program asked to
// end (the loop was quit) rather than the guard running out.
inline bool endsProgram(const std::function<void()> &action)
{
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    QTimer::singleShot(0, action);
    QCoreApplication::exec();
    return !guardFired;
}

} // namespace augurix
