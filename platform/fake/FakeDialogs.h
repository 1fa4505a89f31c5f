#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <functional>

namespace augurix {

class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        QString title;
        QString text;
        Icon icon;
        bool question;
    };

    void message(const QString &title, const QString &text, Icon icon) override
    {
        shown.append({title, text, icon, false});
        if (onShow)
            onShow();
    }
    bool askYesNo(const QString &title, const QString &text, Icon icon) override
    {
        shown.append({title, text, icon, true});
        if (onShow)
            onShow();
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    QString askSaveFileName(const QString &title, const QString &, const QStringList &filters,
                            QString *chosenFilter) override
    {
        shown.append({title, filters.join(QStringLiteral(";;")), Icon::None, true});
        if (chosenFilter)
            *chosenFilter = savePathFilter.isEmpty() ? filters.value(0) : savePathFilter;
        return savePath;
    }

    QList<Shown> shown;
    // The answer of the file dialog: the path (empty: cancelled) and the filter left chosen.
    QString savePath;
    QString savePathFilter;
    QList<bool> answers;
    bool defaultAnswer = false;
    // Runs while the box is "open", e.g. to let a timer tick in between.
    std::function<void()> onShow;
};

} // namespace augurix
