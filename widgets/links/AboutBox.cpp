/*
 * Builds the fixed-size About dialog from children placed in twips: the icon, the title, the
 * description, the co-branding text, two LinkLabels wired to Links, a red rule and an OK button.
 * The palette is set once on the dialog, so the labels inherit red text on white. The button sets
 * its own grey and black palette. The Links object must outlive the dialog, because the link
 * handlers hold a reference to it.
 */
#include "widgets/links/AboutBox.h"

#include "core/app/AppInfo.h"
#include "core/links/Links.h"
#include "widgets/controls/CentreOnScreen.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/LinkLabel.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/controls/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace augurix {

namespace {

// The colour of the rule and of the dialog's active and inactive window text.
const QColor kRed(255, 0, 0);

// Plain text, so no label's text is read as markup.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &where,
                 const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    label->setFont(font);
    return label;
}

LinkLabel *addLink(QWidget *parent, const char *name, const QString &text, const QRect &where)
{
    auto *link = new LinkLabel(parent);
    link->setObjectName(QLatin1String(name));
    link->setText(text);
    link->setAccessibleName(text);
    link->setGeometry(where);
    link->setFont(VerdanaFont(8.25, true, true));
    // A click leaves the focus on OK, so Enter still closes the box; Tab reaches the links.
    link->setFocusPolicy(Qt::TabFocus);
    return link;
}

} // namespace

QString AboutBox::Description()
{
    return tr(
        "Tarot cards are one of the ancient and most traditional forms of divination; their origin goes "
        "back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, "
        "with an easy interface, and takes only two to five minutes: you enter the time details and the "
        "program does the rest.");
}

QString AboutBox::HomePageText()
{
    // %1 becomes the host part of the home address.
    return tr("Click here to visit %1").arg(Links::HomeAddress().host());
}

AboutBox::AboutBox(Links &links, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(AUGURIX_WINDOW_TITLE));
    setWindowIcon(ProgramIcon());
    setModal(true);
    // 6105x4005 twips come to 407x267 pixels.
    setFixedSize(Twips(6105), Twips(4005));
    setSizeGripEnabled(false);

    // White surface and black text first, then the active and inactive window text turn red;
    // disabled text stays grey.
    SetFixedColours(this, Qt::white, Qt::black, DisabledTextOnWhite());
    QPalette whiteRed = palette();
    whiteRed.setColor(QPalette::Active, QPalette::WindowText, kRed);
    whiteRed.setColor(QPalette::Inactive, QPalette::WindowText, kRed);
    setPalette(whiteRed);
    // Without autofill the white Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // 480 twips are 32 pixels, the icon's base size.
    icon->setGeometry(TwipsRect(210, 150, 480, 480));
    // Asked for at the device ratio, so the 64 px twin is used at scale 2.
    icon->setPixmap(ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    addLabel(this, "Label2", QStringLiteral(AUGURIX_WINDOW_TITLE), TwipsRect(810, 285, 3975, 345),
             VerdanaFont(14.25, true));
    addLabel(this, "Label1", Description(), TwipsRect(210, 750, 5745, 1575), VerdanaFont(8.25))
        ->setWordWrap(true);
    addLabel(this, "Label3",
             tr("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                "Put your site's name &  link here."),
             TwipsRect(210, 2760, 5745, 435), VerdanaFont(8.25))
        ->setWordWrap(true);

    LinkLabel *home = addLink(this, "lblHomePage", HomePageText(), TwipsRect(1320, 2325, 4650, 195));
    // `links` is captured by reference and used whenever the link is activated.
    connect(home, &LinkLabel::activated, this, [&links] { links.OpenHomePage(); });
    LinkLabel *coBrand = addLink(this, "lblCoBrand", tr("Click Here for more info on Co-branding"),
                                 TwipsRect(2040, 3195, 3900, 195));
    connect(coBrand, &LinkLabel::activated, this, [&links] { links.OpenCoBrandingPage(); });

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line2"));
    // From -4 to 406 pixels across at y 234: 411 pixels wide, overhanging the 407-pixel dialog on
    // both sides.
    rule->setGeometry(QRect(QPoint(Twips(-60), Twips(3510)), QPoint(Twips(6090), Twips(3510))));
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, kRed);
    // The one-pixel-high frame is filled red by its Window colour.
    rule->setPalette(rulePalette);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwipsRect(4680, 3600, 1260, 345));
    ok->setFont(VerdanaFont(8.25, true));
    // Its own palette keeps the button's text black instead of inheriting the dialog's red.
    SetFixedColours(ok, QColor(224, 224, 224), Qt::black, DisabledTextOnWhite());
    // Default and cancel button at once: Enter and Esc both close the box.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // OK has the focus from the start, so Enter presses it before anything is clicked.
    ok->setFocus();
}

void AboutBox::showEvent(QShowEvent *event)
{
    // Centred on the screen, not over the main window.
    CentreOnScreen(*this);
    // The dialog is centred before the base class shows it.
    QDialog::showEvent(event);
}

} // namespace augurix
