#pragma once

#include <QString>
#include <QStringList>

namespace augurix {

// Modal message boxes. Every call blocks the caller until the user answers.
class Dialogs {
public:
    enum class Icon { None, Information, Exclamation };

    virtual ~Dialogs() = default;
    virtual void message(const QString &title, const QString &text, Icon icon) = 0;
    // Yes is the default button. Returns true for Yes.
    virtual bool askYesNo(const QString &title, const QString &text, Icon icon) = 0;
    // The desktop's standard dialog for a file to save: `filters` as "CSV (*.csv)", the
    // first one chosen at first. Returns the path (empty when cancelled) and sets
    // `chosenFilter` to the filter the user left chosen.
    virtual QString askSaveFileName(const QString &title, const QString &suggestedPath,
                                    const QStringList &filters, QString *chosenFilter) = 0;
};

} // namespace augurix
