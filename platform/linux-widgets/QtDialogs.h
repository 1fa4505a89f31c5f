#pragma once

#include "platform/Dialogs.h"

namespace augurix {

// Message boxes on the desktop. With no window of ours up yet they are still modal
// for the whole program and come up centred on the screen.
class QtDialogs final : public Dialogs {
public:
    void message(const QString &title, const QString &text, Icon icon) override;
    bool askYesNo(const QString &title, const QString &text, Icon icon) override;
    QString askSaveFileName(const QString &title, const QString &suggestedPath, const QStringList &filters,
                            QString *chosenFilter) override;
};

} // namespace augurix
