/*
 * Checks, through Qt's accessibility interfaces, what a screen reader learns of the main window
 * that WindowRig builds. Before each test function, init makes a fresh rig, seeds it as a later
 * start, loads and shows the window, waits until it is exposed and brings the settings panel to
 * the front; cleanup drops the rig. Controls are looked up by object name, and the data-driven
 * checks use the row's data tag as that name, so each tag must match a child of the window.
 */
#include "WindowRig.h"

#include "core/cards/Catalogue.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QtTest>

using namespace augurix;

// What a screen reader learns of the main window: names, roles, actions, and which
// controls it is told are there at all.
class MainWindowAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;
    // Looks the control up through the rig by object name; null when no child has that name.
    QWidget *widget(const char *name) const { return rig->find<QWidget>(name); }
    // Gives null, instead of querying Qt, when no widget has the name, so callers can QVERIFY the
    // pointer before they use it.
    QAccessibleInterface *accessible(const char *name) const
    {
        QWidget *control = widget(name);
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }

    // Every interface below `root` that is exposed as visible.
    static void collectVisible(QAccessibleInterface *root, QList<QAccessibleInterface *> &out)
    {
        // Depth-first walk. A null or invisible child is skipped together with its whole subtree,
        // so a control under an invisible parent never reaches `out`, even if its own state says
        // visible.
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface *child = root->child(i);
            if (!child || child->state().invisible)
                continue;
            out.append(child);
            collectVisible(child, out);
        }
    }

private slots:
    void init()
    {
        rig = std::make_unique<WindowRig>();
        // Seeded as a later start, so load uses stored state rather than the first-start values.
        rig->seedLaterStart(12);
        rig->load();
        // Accessible states and screen rectangles are only meaningful once the window is mapped,
        // so every check waits for exposure first.
        rig->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig->window.get()));
        // Both panels in sight of the tree: the settings panel is the one shown.
        rig->window->bringPanelToFront(Panel::Settings);
    }
    void cleanup() { rig.reset(); }

    void namesAndRoles_data()
    {
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("cboHour") << QAccessible::ComboBox << "Hour";
        QTest::newRow("cboMinute") << QAccessible::ComboBox << "Minute";
        QTest::newRow("cboSecond") << QAccessible::ComboBox << "Second";
        QTest::newRow("fraSettings") << QAccessible::Grouping << "Set Augurix";
        QTest::newRow("Frame4") << QAccessible::Grouping << "Display Time";
        QTest::newRow("Frame3") << QAccessible::Grouping << "Display Mode";
        QTest::newRow("Frame5") << QAccessible::Grouping << "Co-Brand Options";
        QTest::newRow("picCard2") << QAccessible::Graphic << "The Hierophant";
        // The outline shape is expected to have no name, only the generic client role.
        QTest::newRow("Shape2") << QAccessible::Client << "";
        // The expected name is built from the host of Links::HomeAddress, so this row follows
        // whatever address that function returns.
        QTest::newRow("Label61")
            << QAccessible::Link
            << QStringLiteral("Join our tarot forum! Visit %1 now.").arg(Links::HomeAddress().host());
        QTest::newRow("Label19") << QAccessible::Link << "Click Here for more info on co-branding.";
        QTest::newRow("cmdCalculateMoonPhase") << QAccessible::Button << "Show Augurix";
        QTest::newRow("optRun") << QAccessible::RadioButton << "Run at start-up";
    }
    void namesAndRoles()
    {
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        // The data tag doubles as the object name.
        QAccessibleInterface *control = accessible(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(control->role(), role);
        QCOMPARE(control->text(QAccessible::Name), name);
        // Every control in the table must also be reported as present, not only named correctly.
        QVERIFY(!control->state().invisible);
    }

    // The label above each time list is its label for assistive technology too.
    void timeListsLabelledByTheirCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("cboHour") << "Label5";
        QTest::newRow("cboMinute") << "Label7";
        QTest::newRow("cboSecond") << "Label6";
    }
    void timeListsLabelledByTheirCaptions()
    {
        QFETCH(QString, caption);
        QList<QObject *> labels;
        // relations(Label) yields pairs of partner interface and relation type; every partner's
        // object is collected, and the caption only has to be among them, so other labelling
        // objects do not fail the row.
        for (const auto &[label, relation] :
             accessible(QTest::currentDataTag())->relations(QAccessible::Label))
            labels << label->object();
        QVERIFY(labels.contains(rig->window->findChild<QLabel *>(caption)));
    }

    void picturesNamedAfterEveryCardDrawn()
    {
        // Three card indices, each put first upright and then reversed; both card pictures must
        // rename after each putCard call.
        for (CardIndex card : {CardIndex(0), CardIndex(77), CardIndex(40)}) {
            rig->window->putCard(card, false);
            for (const char *picture : {"picCard", "picCard2"})
                QCOMPARE(accessible(picture)->text(QAccessible::Name), QString::fromUtf8(CardName[card]));
            // A reversed card's picture says so to a screen reader too.
            rig->window->putCard(card, true);
            for (const char *picture : {"picCard", "picCard2"})
                QCOMPARE(accessible(picture)->text(QAccessible::Name),
                         QString::fromUtf8(CardName[card]) + QStringLiteral(", reversed"));
        }
    }

    void linksPressedOpenTheirPages_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("Label61") << Links::HomeAddress();
        QTest::newRow("Label19") << Links::CoBrandingAddress();
    }
    void linksPressedOpenTheirPages()
    {
        QFETCH(QUrl, address);
        QAccessibleInterface *link = accessible(QTest::currentDataTag());
        // The link must be reported as linked and reachable by focus before its action is tried.
        QVERIFY(link->state().linked);
        QVERIFY(link->state().focusable);
        QAccessibleActionInterface *actions = link->actionInterface();
        QVERIFY(actions);
        // The first action a screen reader is offered must be the press action.
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The list compare requires exactly one page opened, with no extra or repeated opening.
        QCOMPARE(rig->browser.opened, QList<QUrl>{address});
    }

    // The date lists, the display options and the icon's sink lie below the client area:
    // a screen reader must not be told they are there.
    void controlsBelowTheWindowNotExposed_data()
    {
        // The column carries no value; each row exists only for its tag, the name of a control to
        // look up.
        QTest::addColumn<bool>("unused");
        for (const char *name : {"cboDate", "cboMonth", "cboYear", "Frame6", "optDisplayOption1",
                                 "optDisplayOption2", "picHook"})
            QTest::newRow(name) << true;
    }
    void controlsBelowTheWindowNotExposed()
    {
        QAccessibleInterface *control = accessible(QTest::currentDataTag());
        QVERIFY(control);
        // These controls must exist and still be marked invisible to assistive technology.
        QVERIFY(control->state().invisible);
    }

    // Whatever the tree shows as visible lies at least partly inside the client area.
    void everyVisibleControlLiesInTheWindow()
    {
        // The area is built in global coordinates, because QAccessibleInterface::rect gives screen
        // coordinates.
        QWidget *client = widget("frmMainClient");
        const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
        QList<QAccessibleInterface *> visible;
        collectVisible(QAccessible::queryAccessibleInterface(client), visible);
        // The lower bound keeps an empty or broken traversal from passing the loop below without
        // checking anything.
        QVERIFY(visible.size() > 20);
        for (QAccessibleInterface *control : visible)
            QVERIFY2(control->rect().intersects(area), qPrintable(control->object()->objectName()));
    }
};

QTEST_MAIN(MainWindowAccessibilityTest)
#include "MainWindowAccessibilityTest.moc"
