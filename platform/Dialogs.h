#pragma once

#include <QString>

namespace augurix {

// Modal message boxes. Every call blocks the caller until the user answers.
class Dialogs {
public:
    enum class Icon { None, Information, Exclamation };

    virtual ~Dialogs() = default;
    virtual void message(const QString &title, const QString &text, Icon icon) = 0;
    // Yes is the default button. Returns true for Yes.
    virtual bool askYesNo(const QString &title, const QString &text, Icon icon) = 0;
};

} // namespace augurix
