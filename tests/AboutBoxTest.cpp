/*
 * Qt Test cases for the About box and the Links object behind it, with a FakeBrowser that records
 * each address it is asked to open instead of opening it. They check that each Links procedure
 * opens exactly one https address. The two link labels must open their address on every click and
 * leave the box open. Enter, keypad Enter and Esc must close the modal box without opening
 * anything. Names, texts, sizes and colours must match fixed values, and no label may clip its
 * text.
 */
#include "widgets/links/AboutBox.h"
#include "core/links/Links.h"
#include "platform/fake/FakeBrowser.h"
#include "widgets/controls/LinkLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace augurix;

namespace {

// Ends the whole run through qFatal when no child has that object name, so a test never goes on
// with a null pointer.
template <typename T> T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void procedures_data()
    {
        QTest::addColumn<int>("procedure");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("OpenHelpPage") << 0 << QUrl("https://augurix.example/help");
        QTest::newRow("OpenDownloadPage") << 1 << QUrl("https://augurix.example/download");
        QTest::newRow("OpenDonationPage") << 2 << QUrl("https://augurix.example/donate");
        QTest::newRow("OpenCoBrandingPage") << 3 << QUrl("https://augurix.example/cobranding");
        QTest::newRow("OpenHomePage") << 4 << QUrl("https://augurix.example/");
    }
    void procedures()
    {
        QFETCH(int, procedure);
        QFETCH(QUrl, address);
        FakeBrowser browser;
        Links links(browser);
        // Index i must call the procedure of the data row whose procedure column is i, so rows and
        // lambdas have to be added together and in the same order.
        const std::function<void()> open[] = {
            [&] { links.OpenHelpPage(); },     [&] { links.OpenDownloadPage(); },
            [&] { links.OpenDonationPage(); }, [&] { links.OpenCoBrandingPage(); },
            [&] { links.OpenHomePage(); },
        };
        open[procedure]();
        QCOMPARE(browser.opened, QList<QUrl>{address});
        QCOMPARE(address.scheme(), QStringLiteral("https"));
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("lblHomePage") << "lblHomePage" << Links::HomeAddress();
        QTest::newRow("lblCoBrand") << "lblCoBrand" << Links::CoBrandingAddress();
    }
    void links()
    {
        QFETCH(QString, label);
        QFETCH(QUrl, address);
        FakeBrowser browser;
        Links links(browser);
        AboutBox box(links);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *link = child<LinkLabel>(&box, label);
        // Both labels must look like links: a pointing-hand cursor and bold, underlined text.
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().bold() && link->font().underline());

        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(browser.opened, QList<QUrl>{address});
        // The click opens the address but does not close the box, and a second click opens it
        // again.
        QVERIFY(box.isVisible());
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(browser.opened, (QList<QUrl>{address, address}));
        // A click leaves the keyboard with OK, so Enter still closes the box.
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!box.isVisible());
        // Closing with Enter opened nothing more.
        QCOMPARE(browser.opened.size(), 2);
    }

    void enterAndEscClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscClose()
    {
        QFETCH(int, key);
        FakeBrowser browser;
        Links links(browser);
        AboutBox box(links);
        // open() shows the dialog as modal, which the next check confirms before any key is sent.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.isModal());
        // The key goes to the focused child when there is one, as a user's key press would, and to
        // the box itself otherwise.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key(key));
        QVERIFY(!box.isVisible());
        QVERIFY(browser.opened.isEmpty());
    }

    void layout()
    {
        FakeBrowser browser;
        Links links(browser);
        AboutBox box(links);
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("KV Free Augurix v1.0"));
        QCOMPARE(box.size(), QSize(407, 267));
        // Equal minimum and maximum sizes mean the box cannot be resized.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::white));

        auto *ok = child<QPushButton>(&box, "cmdOK");
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->geometry(), QRect(312, 240, 84, 23));
        QCOMPARE(child<QLabel>(&box, "picIcon")->geometry(), QRect(14, 10, 32, 32));
        QCOMPARE(child<QLabel>(&box, "Label2")->text(), QStringLiteral("KV Free Augurix v1.0"));
        QCOMPARE(child<QLabel>(&box, "Label3")->text(),
                 QStringLiteral(
                     "Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                     "Put your site's name &  link here."));
        QCOMPARE(child<QLabel>(&box, "lblCoBrand")->text(),
                 QStringLiteral("Click Here for more info on Co-branding"));
        QVERIFY(child<QLabel>(&box, "lblHomePage")->text().contains(Links::HomeAddress().host()));
        // Every text label is drawn in pure red.
        for (const char *name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCoBrand"})
            QCOMPARE(child<QLabel>(&box, name)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    // Every text shows whole in the place it has.
    void textsFit_data()
    {
        QTest::addColumn<QString>("label");
        for (const char *name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCoBrand"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void textsFit()
    {
        QFETCH(QString, label);
        FakeBrowser browser;
        Links links(browser);
        AboutBox box(links);
        auto *widget = child<QLabel>(&box, label);
        // A wrapping label fits when the height it needs at its current width is within its height
        // and it ends inside the box. A single-line label fits when its text's advance is within
        // its width.
        if (widget->wordWrap()) {
            QVERIFY(widget->heightForWidth(widget->width()) <= widget->height());
            QVERIFY(widget->geometry().right() < box.width());
        } else {
            QVERIFY2(widget->fontMetrics().horizontalAdvance(widget->text()) <= widget->width(),
                     qPrintable(widget->text()));
        }
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
