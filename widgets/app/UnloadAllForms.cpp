#include "widgets/app/UnloadAllForms.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <exception>

namespace augurix {

namespace {

// Windows whose close is under way further up the stack; a nested call leaves them be.
QSet<QWidget *> &closing()
{
    static QSet<QWidget *> windows;
    return windows;
}

} // namespace

void UnloadAllForms()
{
    // Hidden windows are closed already as far as the user can tell; the main window
    // in particular has run its own unload before this is ever called.
    QList<QPointer<QWidget>> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isWindow() && window->isVisible())
            open.append(window);
    }
    for (const QPointer<QWidget> &window : open) {
        if (!window || closing().contains(window))
            continue;
        QWidget *const raw = window;
        closing().insert(raw);
        try {
            window->close();
        } catch (const std::exception &) {
            // The way out must always complete: go on with the next window.
        }
        closing().remove(raw);
    }
    QCoreApplication::quit();
}

} // namespace augurix
