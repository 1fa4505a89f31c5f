/*
 * Keeps a drop-down list's own name for screen readers. NameDropDown marks a list with a dynamic
 * property and installs, once per process, a factory that gives marked, non-editable QComboBox
 * objects a NamedDropDownAccessible interface. That interface reports the accessible name as the
 * name, the current entry as the value, and the popup view as its one child. SetAccessibleName
 * sends NameChanged only when the name really changes.
 */
#include "widgets/controls/AccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace augurix {

namespace {

// The dynamic property that marks a list passed to NameDropDown.
const char kNamedDropDown[] = "augurixNamedDropDown";

// A list that offers no typing: its popup list is its one child, and pressing it opens
// or closes that popup, as Qt's own list does.
class NamedDropDownAccessible : public QAccessibleWidget {
public:
    explicit NamedDropDownAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // The name set through SetAccessibleName, never the entry the list shows.
            return list()->accessibleName();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The popup view is the only child; a list with no view has none.
    int childCount() const override { return list()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && list()->view() && child->object() == list()->view() ? 0 : -1;
    }
    // No child is found by position.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Both actions toggle the popup: a visible popup is hidden, otherwise it is shown.
        if (list()->view() && list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *namedDropDownAccessible(const QString &className, QObject *object)
{
    // Returning null for anything that is not a QComboBox leaves that object to other factories.
    if (className != QLatin1String(QComboBox::staticMetaObject.className()))
        return nullptr;
    auto *list = qobject_cast<QComboBox *>(object);
    // Unmarked and editable lists keep the interface Qt would give them.
    if (!list || !list->property(kNamedDropDown).toBool() || list->isEditable())
        return nullptr;
    return new NamedDropDownAccessible(list);
}

} // namespace

void SetAccessibleName(QWidget *control, const QString &name)
{
    // An unchanged name sends no event, so screen readers hear of no change that did not happen.
    if (control->accessibleName() == name)
        return;
    control->setAccessibleName(name);
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NameDropDown(QComboBox *list, const QString &name)
{
    // The static is initialised only on the first call, so the factory is installed once however
    // many lists are named.
    static const bool factoryInstalled = (QAccessible::installFactory(&namedDropDownAccessible), true);
    Q_UNUSED(factoryInstalled);
    list->setProperty(kNamedDropDown, true);
    SetAccessibleName(list, name);
}

} // namespace augurix
