#include "widgets/controls/LinkLabel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace augurix;

namespace {

// One key event as the window system delivers it; a held key repeats with `autoRepeat` set.
struct Key {
    QEvent::Type type;
    bool autoRepeat;
};

QList<Key> held(int repeats, bool repeatsRelease)
{
    QList<Key> events{{QEvent::KeyPress, false}};
    for (int i = 0; i < repeats; ++i) {
        // X11 repeats a release with each press; Wayland repeats the press alone.
        if (repeatsRelease)
            events.append({QEvent::KeyRelease, true});
        events.append({QEvent::KeyPress, true});
    }
    events.append({QEvent::KeyRelease, false});
    return events;
}

void send(QWidget *to, int key, const QList<Key> &events)
{
    for (const Key &event : events) {
        QKeyEvent keyEvent(event.type, key, Qt::NoModifier, QString(), event.autoRepeat);
        QApplication::sendEvent(to, &keyEvent);
    }
}

} // namespace

class LinkLabelTest : public QObject {
    Q_OBJECT

private slots:
    void aHeldKeyOpensOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("repeatsRelease");
        for (const auto &[name, key] :
             {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
              std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s, a short press", name) << int(key) << 0 << false;
            QTest::addRow("%s held for two seconds, X11", name) << int(key) << 60 << true;
            QTest::addRow("%s held for two seconds, Wayland", name) << int(key) << 60 << false;
        }
    }
    void aHeldKeyOpensOnce()
    {
        QFETCH(int, key);
        QFETCH(int, repeats);
        QFETCH(bool, repeatsRelease);
        LinkLabel link;
        QSignalSpy opened(&link, &LinkLabel::activated);

        const QList<Key> events = held(repeats, repeatsRelease);
        send(&link, key, events.mid(0, events.size() - 1));
        // Like a button: nothing happens until the key comes up.
        QCOMPARE(opened.count(), 0);
        send(&link, key, events.mid(events.size() - 1));
        QCOMPARE(opened.count(), 1);
        // The next press is the next page.
        send(&link, key, held(0, false));
        QCOMPARE(opened.count(), 2);
    }

    void releasesThatBelongToNoPressOpenNothing()
    {
        LinkLabel link;
        QSignalSpy opened(&link, &LinkLabel::activated);
        // A key pressed on another control, released after Tab brought the focus here.
        send(&link, Qt::Key_Space, {{QEvent::KeyRelease, false}});
        // Repeats that began elsewhere.
        send(&link, Qt::Key_Return,
             {{QEvent::KeyPress, true}, {QEvent::KeyRelease, true}, {QEvent::KeyRelease, false}});
        // Pressed here, released elsewhere.
        send(&link, Qt::Key_Space, {{QEvent::KeyPress, false}});
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&link, &focusOut);
        send(&link, Qt::Key_Space, {{QEvent::KeyRelease, false}});
        // Pressed with one key, released with another.
        send(&link, Qt::Key_Space, {{QEvent::KeyPress, false}});
        send(&link, Qt::Key_Return, {{QEvent::KeyRelease, false}});
        QCOMPARE(opened.count(), 0);
    }

    void otherKeysAreLeftToTheWindow()
    {
        LinkLabel link;
        QSignalSpy opened(&link, &LinkLabel::activated);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&link, &press);
        QVERIFY(!press.isAccepted());
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&link, &space);
        QVERIFY(space.isAccepted());
        QCOMPARE(opened.count(), 0);
    }
};

QTEST_MAIN(LinkLabelTest)
#include "LinkLabelTest.moc"
