// In every language the program speaks, every text of the main window (both panels and the
// menu bar), the About box, the support screen and the History window shows whole in the
// control the layout gives it, at a screen scale of 1, the 78 cards' names and readings
// included. The catalogues are the real ones, loaded as the program loads them; a language
// whose catalogue is still empty is checked in English. Each misfit is listed with its
// language, its control and its text, for the translators to shorten.
#include "ShownTexts.h"
#include "WindowRig.h"

#include "core/app/Translations.h"
#include "core/cards/PastCards.h"
#include "widgets/app/SupportScreen.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/links/AboutBox.h"
#include "widgets/window/HistoryWindow.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace augurix;

namespace {

// What a text needs beside its letters in a push button: the style's frame and margins.
int ButtonNeed(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->style()
        ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(text.width() + icon, text.height()), button)
        .width();
}

// Why `widget` does not show its text whole, or nothing when it does.
QString Misfit(QWidget *widget, QWidget *top)
{
    // A label that sizes itself to its text must stay within its frame and the window.
    if (qobject_cast<QLabel *>(widget) && widget->parentWidget()) {
        if (widget->geometry().right() >= widget->parentWidget()->width())
            return QStringLiteral("runs past its frame's right edge");
        if (widget->mapTo(top, QPoint(widget->width(), 0)).x() > top->width())
            return QStringLiteral("runs past the window's right edge");
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return QStringLiteral("needs %1 px of height, has %2")
                    .arg(label->heightForWidth(label->width()))
                    .arg(label->height());
            return {};
        }
        const int need = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width();
        if (need > label->width())
            return QStringLiteral("needs %1 px of width, has %2").arg(need).arg(label->width());
        return {};
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        const int need = ButtonNeed(button);
        if (need > button->width())
            return QStringLiteral("needs %1 px of width, has %2").arg(need).arg(button->width());
        return {};
    }
    if (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget)) {
        const int need = widget->sizeHint().width();
        if (need > widget->width())
            return QStringLiteral("needs %1 px of width, has %2").arg(need).arg(widget->width());
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        // The caption sits after an indent and must end before the frame's far edge.
        const int need = box->fontMetrics().horizontalAdvance(box->title()) + box->fontMetrics().height();
        const int width = qMin(box->width(), top->width() - qMax(0, box->mapTo(top, QPoint(0, 0)).x()));
        if (need > width)
            return QStringLiteral("caption needs %1 px of width, has %2").arg(need).arg(width);
    }
    return {};
}

struct Misfits {
    QString language;
    QStringList found;

    void check(QWidget *top)
    {
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(top))
                continue;
            const QString why = Misfit(widget, top);
            if (why.isEmpty())
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *box = qobject_cast<QGroupBox *>(widget))
                text = box->title();
            found << QStringLiteral("%1 %2/%3: %4: \"%5\"")
                         .arg(language.isEmpty() ? QStringLiteral("en") : language, top->objectName(),
                              widget->objectName(), why, text);
        }
    }
    // Every entry of the menu bar shows in it, none pushed into an overflow button.
    void checkMenuBar(QMenuBar *bar)
    {
        for (QAction *action : bar->actions()) {
            const QRect where = bar->actionGeometry(action);
            if (where.isEmpty() || where.right() >= bar->width())
                found << QStringLiteral("%1 menu bar: \"%2\" does not show in it")
                             .arg(language.isEmpty() ? QStringLiteral("en") : language, action->text());
        }
    }
};

// A translation longer than its control: the Exit button's caption, twenty times over.
class LongExit final : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "augurix::MainWindow" && QByteArray(source) == "&Exit")
            return QStringLiteral("&Exit").repeated(20);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class LanguageFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray()); }

    // The check itself finds a caption longer than its button.
    void findsTooLongACaption()
    {
        LongExit translator;
        QCoreApplication::installTranslator(&translator);
        WindowRig rig;
        rig.load();
        rig.window->show();
        Misfits misfits{QStringLiteral("long"), {}};
        misfits.check(rig.window.get());
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(misfits.found.size(), 1);
        QVERIFY2(misfits.found.first().startsWith(QStringLiteral("long frmMain/cmdExit: needs ")),
                 qPrintable(misfits.found.first()));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringLiteral(AUGURIX_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFit()
    {
        QFETCH(QString, language);
        const Translations translations(language);
        if (translations.language().isEmpty())
            qInfo("%s: no translation yet; checked in English", qPrintable(language));
        Misfits misfits{translations.language(), {}};

        // The main window: the card panel with each of the 78 cards, then the settings panel.
        WindowRig rig;
        rig.seedLaterStart(20);
        rig.load();
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        misfits.checkMenuBar(rig.window->menuBar());
        for (int card = 0; card < kCardCount; ++card) {
            rig.window->putCard(static_cast<CardIndex>(card), false);
            misfits.check(rig.window.get());
        }
        rig.find<QAction>("mnuSettings")->trigger();
        misfits.check(rig.window.get());

        FakeBrowser browser;
        Links links(browser);
        AboutBox about(links);
        about.show();
        misfits.check(&about);

        FakeClock clock;
        for (int text = 0; text < 4; ++text) {
            FakeRandom random;
            random.queued = {(text + 0.5) / 4, 0.5};
            SupportScreen support(links, random, clock);
            support.show();
            misfits.check(&support);
        }

        // The History window with every card in its list, each shown in turn.
        QByteArray journal;
        for (int card = 0; card < kCardCount; ++card)
            journal += JournalLine({QDate(2026, 12, 13).addDays(-card), static_cast<CardIndex>(card)});
        const CardPictures pictures;
        HistoryWindow history(ReadPastCards(journal), QString(), pictures, rig.platform);
        history.show();
        auto *list = history.findChild<QListWidget *>(QStringLiteral("lstHistory"));
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            misfits.check(&history);
        }
        for (const bool readable : {true, false}) {
            HistoryWindow empty(PastCards{}, readable ? QString() : QStringLiteral("it is a named pipe"),
                                pictures, rig.platform);
            empty.show();
            misfits.check(&empty);
        }

        misfits.found.removeDuplicates();
        QVERIFY2(misfits.found.isEmpty(), qPrintable(QStringLiteral("texts that do not fit:\n") +
                                                     misfits.found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguageFitTest)
#include "LanguageFitTest.moc"
