#pragma once

// Every text a window shows a person: captions, titles, tips, names for screen readers,
// list entries and the menus' actions, each with where it was found.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

namespace augurix {

struct ShownText {
    QString where; // "frmMain/Label1 text"
    QString text;
};

inline QList<ShownText> ShownTexts(QWidget *top)
{
    QList<ShownText> texts;
    const auto add = [&](const QObject *owner, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append({top->objectName() + QLatin1Char('/') + owner->objectName() + QLatin1Char(' ') +
                              QLatin1String(what),
                          text});
    };
    QList<QWidget *> widgets{top};
    widgets += top->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A tab bar's scroll buttons are Qt's own, named in Qt's own catalogue.
        if (qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        if (widget->isWindow())
            add(widget, "window title", widget->windowTitle());
        add(widget, "tooltip", widget->toolTip());
        add(widget, "status tip", widget->statusTip());
        add(widget, "what's this", widget->whatsThis());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            add(widget, "title", box->title());
        if (auto *tabs = qobject_cast<QTabBar *>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(widget, "tab", tabs->tabText(tab));
        if (auto *list = qobject_cast<QListWidget *>(widget))
            for (int row = 0; row < list->count(); ++row)
                add(widget, "entry", list->item(row)->text());
        // A list kept hidden and out of Tab's reach (below the client area) never opens.
        if (auto *list = qobject_cast<QComboBox *>(widget);
            list && !(list->isHidden() && list->focusPolicy() == Qt::NoFocus))
            for (int row = 0; row < list->count(); ++row)
                add(widget, "entry", list->itemText(row));
        // A menu that pops up on its own (the tray's) never shows its title.
        if (auto *menu = qobject_cast<QMenu *>(widget);
            menu && !menu->menuAction()->associatedObjects().isEmpty())
            add(widget, "title", menu->title());
    }
    for (QAction *action : top->findChildren<QAction *>()) {
        // An action in no menu or bar (the tray menu's own, never shown as a title) shows nowhere.
        if (action->isSeparator() || action->associatedObjects().isEmpty())
            continue;
        add(action, "text", action->text());
        add(action, "tooltip", action->toolTip());
        add(action, "status tip", action->statusTip());
        add(action, "icon text", action->iconText());
    }
    return texts;
}

} // namespace augurix
