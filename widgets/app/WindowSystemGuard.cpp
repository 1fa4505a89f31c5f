/*
 * Turns a fatal Qt message into a translated sentence on standard error and exit status 1, and
 * holds back every other message for later. The constructor installs GuardHandler, and release()
 * restores the previous handler and replays the held messages through it in arrival order. The
 * held list and the previous handler are file-level statics, so all guards share them.
 */
#include "widgets/app/WindowSystemGuard.h"

#include "cli/CommandLine.h"
#include "core/app/Translations.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace augurix {

namespace {

// Copies of the context's strings, kept so that the message can be sent on after the handler has
// returned.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    QByteArray function;
    QByteArray category;
    int line;
    QString text;
};

QtMessageHandler s_previous = nullptr;
QList<HeldMessage> s_held;

void GuardHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // QApplication's construction failed half-way: its core part is there, enough to read
        // the message in the user's language.
        const Translations translations;
        const QString message =
            UnreachableDisplayMessage([](const char *name) { return qEnvironmentVariable(name); });
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, so nothing of the half-built application
        // runs after the sentence.
        std::_Exit(1);
    }
    // Any non-fatal message is only stored here, in the order it arrived.
    s_held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard()
{
    s_held.clear();
    s_previous = qInstallMessageHandler(GuardHandler);
}

WindowSystemGuard::~WindowSystemGuard()
{
    release();
}

void WindowSystemGuard::release()
{
    // release() can run twice, once by hand and once from the destructor, and this flag makes the
    // second call do nothing.
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(s_previous);
    // The list is emptied before the replay, and qt_message_output now goes to the handler
    // restored above.
    const QList<HeldMessage> held = std::exchange(s_held, {});
    for (const HeldMessage &message : held) {
        // An empty field is passed on as a null pointer rather than as an empty string.
        const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(),
                                         message.line,
                                         message.function.isEmpty() ? nullptr : message.function.constData(),
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace augurix
