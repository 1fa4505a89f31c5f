#pragma once

#include "platform/widgets/TrayIcon.h"

namespace augurix {

enum class TrayAction { None, Restore, ContextMenu };

// What the icon's mouse message asks of the window: a left double-click restores it,
// the right button's release opens the icon's menu, everything else does nothing.
constexpr TrayAction TrayMouseAction(int message)
{
    switch (message) {
    case TrayIcon::kLeftDoubleClick:
        return TrayAction::Restore;
    case TrayIcon::kRightButtonUp:
        return TrayAction::ContextMenu;
    default:
        return TrayAction::None;
    }
}

} // namespace augurix
