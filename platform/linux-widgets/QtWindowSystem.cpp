#include "platform/linux-widgets/QtWindowSystem.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace augurix {

bool QtWindowSystem::restoresMinimised() const
{
    return RestoresMinimised(QGuiApplication::platformName());
}

bool QtWindowSystem::RestoresMinimised(const QString &platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

} // namespace augurix

namespace augurix {

void QtWindowSystem::handOnActivationToken(const QString &token)
{
    if (token.isEmpty() || restoresMinimised())
        return;
    // Qt's Wayland backend takes the token from the environment when a window asks to be
    // activated, which the caller does next. Taken back once this turn of the event loop
    // is over, so it never reaches a program started later (the browser).
    qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    QTimer::singleShot(0, [] { qunsetenv("XDG_ACTIVATION_TOKEN"); });
}

} // namespace augurix

namespace augurix {

namespace {

// From the Motif window manager's hints, which X11 window managers read.
constexpr quint32 kHintsFunctions = 1u << 0;
constexpr quint32 kHintsDecorations = 1u << 1;
constexpr quint32 kFunctionMove = 1u << 2;
constexpr quint32 kFunctionClose = 1u << 5;
constexpr quint32 kDecorationBorder = 1u << 1;
constexpr quint32 kDecorationTitle = 1u << 3;
constexpr quint32 kDecorationMenu = 1u << 4;

} // namespace

std::array<quint32, 5> QtWindowSystem::CloseOnlyMotifHints()
{
    return {kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
            kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
}

void QtWindowSystem::offerCloseOnly(QWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return; // Wayland: the compositor reads the window's flags and fixed size
    xcb_connection_t *connection = x11->connection();
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    const std::array<quint32, 5> hints = CloseOnlyMotifHints();
    // Qt asks for resizing whenever a window has any button; this window has none of it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), atom->atom,
                        atom->atom, 32, uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
    std::free(atom);
}

} // namespace augurix
