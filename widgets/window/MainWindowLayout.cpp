/*
 * Builds the main window's fixed-size client area from widgets placed at absolute positions, and
 * stores every control the program acts on in the MainWindowControls it is given. BuildControls
 * sizes and colours the client area, then adds the link label, the card panel, the settings panel,
 * the Exit button and the co-brand frame, and last the controls that lie below the visible area.
 * Every control goes through place() first, which sets its object name and its geometry in twips,
 * and then through a helper that sets its font and its red text. Child controls take the frame
 * returned by frame() as their parent, so their twips count from that frame's corner.
 */
#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/FrameBox.h"
#include "widgets/controls/LinkLabel.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/SelectableText.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/CardImageList.h"
#include "widgets/window/MainWindowControls.h"
#include "widgets/window/RectShape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace augurix {

namespace {

// kRed colours the text and the outline shapes around the card pictures; kWhite is the background
// of the client area and of the buttons.
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Positions are the twips of the window's design, relative to the parent.
template <typename W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    // Returns the same pointer with its own type W, so callers can go on calling methods of the
    // concrete class without a cast.
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

// Red text on the client area's white; a disabled control takes the client area's grey.
void redText(QWidget *widget)
{
    // Starts from the widget's current palette and changes only the text role of the Active and
    // Inactive groups; the Disabled group is left as it was.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, kRed);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, kRed);
    widget->setPalette(palette);
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    // The caption serves both as the visible title and as the accessible name; the frame's bold
    // 9-point red text does not pass to the controls that later get it as their parent, since each
    // helper sets its own font.
    auto *box = place(new FrameBox(caption, parent), name, l, t, w, h);
    // Named by its own caption, not by the caption of the frame around it.
    box->setAccessibleName(caption);
    box->setFont(VerdanaFont(9, true));
    redText(box);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font, int l, int t, int w,
              int h)
{
    auto *caption = place(new QLabel(parent), name, l, t, w, h);
    // Plain text keeps strings such as Label60's quotes and "&" from being read as markup.
    caption->setTextFormat(Qt::PlainText);
    caption->setText(text);
    caption->setFont(font);
    // Top-left alignment with word wrap makes long text, such as the card description, fill its
    // box downward from the top.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setWordWrap(true);
    redText(caption);
    return caption;
}

// A label that sizes itself to its one-line text, from its top-left corner.
QLabel *autoSized(QLabel *caption)
{
    // label() turns word wrap on, and it must be off again before adjustSize, or the size would
    // follow the wrapped layout; the given width and height only set the starting corner, e.g.
    // lblCardName's 1095x210 twips give way to the width of its text.
    caption->setWordWrap(false);
    caption->adjustSize();
    return caption;
}

QLabel *picture(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    auto *box = place(new QLabel(parent), name, l, t, w, h);
    // Centred, so a picture smaller than the 2130x3750-twip box sits in its middle.
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QComboBox *dropDown(QWidget *parent, const char *name, int l, int t, int w, int h)
{
    auto *list = place(new QComboBox(parent), name, l, t, w, h);
    list->setEditable(false);
    list->setFont(VerdanaFont(8.25));
    return list;
}

template <typename B>
B *choice(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    // B is a QRadioButton or a QCheckBox; both take (caption, parent), so one helper builds either
    // kind.
    auto *button = place(new B(caption, parent), name, l, t, w, h);
    button->setFont(VerdanaFont(8.25));
    redText(button);
    return button;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    auto *push = place(new QPushButton(caption, parent), name, l, t, w, h);
    push->setFont(VerdanaFont(9, true));
    // Colours that do not follow the desktop, and no auto-default, so giving the button focus does
    // not make it the default button.
    SetFixedColours(push, kWhite, Qt::black, DisabledTextOnWhite());
    push->setAutoDefault(false);
    return push;
}

// Below the client area: never seen, so never to be reached with Tab nor announced by a
// screen reader either. Hidden, it still holds its entries and answers the program.
void unreachable(QWidget *widget)
{
    // The whole subtree loses focus, so the child radio buttons of Frame6 cannot be reached with
    // Tab either.
    widget->hide();
    widget->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
}

void buildCardPanel(QWidget *client, MainWindowControls &ui)
{
    ui.fraTarot = frame(client, "fraTarot", QStringLiteral("Augurix of the Day"), 182, 600, 6400, 4250);
    // Created before picCard, so the picture is stacked above it and the red rectangle shows only
    // as a thin border around the picture.
    place(new RectShape(kRed, ui.fraTarot), "Shape1", 435, 315, 2205, 3855);
    ui.picCard = picture(ui.fraTarot, "picCard", 480, 365, 2130, 3750);
    ui.lblCardName = autoSized(label(ui.fraTarot, "lblCardName", QStringLiteral("Card Name"),
                                     VerdanaFont(9, true), 2895, 285, 1095, 210));
    ui.lblCardDesc =
        label(ui.fraTarot, "lblCardDesc", QStringLiteral("Desc"), VerdanaFont(8.25), 2895, 630, 3285, 3405);
    MakeTextSelectable(ui.lblCardName);
    MakeTextSelectable(ui.lblCardDesc);
}

void buildSettingsPanel(QWidget *client, MainWindowControls &ui)
{
    // Same rectangle as fraTarot: the two panels overlap exactly.
    ui.fraSettings = frame(client, "fraSettings", QStringLiteral("Set Augurix"), 182, 600, 6400, 4250);
    QWidget *panel = ui.fraSettings;
    place(new RectShape(kRed, panel), "Shape2", 435, 315, 2205, 3855);
    ui.picCard2 = picture(panel, "picCard2", 480, 365, 2130, 3750);

    QGroupBox *time = frame(panel, "Frame4", QStringLiteral("Display Time"), 2895, 240, 3015, 975);
    const QFont underlined = VerdanaFont(8.25, false, true);
    QLabel *hour = autoSized(label(time, "Label5", QStringLiteral("Hour"), underlined, 240, 240, 405, 195));
    QLabel *minute =
        autoSized(label(time, "Label7", QStringLiteral("Minute"), underlined, 1200, 240, 555, 195));
    QLabel *second =
        autoSized(label(time, "Label6", QStringLiteral("Second"), underlined, 2160, 240, 630, 195));
    // The three lists are created empty, in a row under their labels inside the Display Time
    // frame.
    ui.settings.cboHour = dropDown(time, "cboHour", 165, 480, 615, 315);
    ui.settings.cboMinute = dropDown(time, "cboMinute", 1215, 480, 615, 315);
    ui.settings.cboSecond = dropDown(time, "cboSecond", 2205, 480, 615, 315);
    // Each list is named by the label above it; a screen reader would otherwise read
    // out only the number it holds.
    for (auto [caption, list] :
         {std::pair{hour, ui.settings.cboHour}, std::pair{minute, ui.settings.cboMinute},
          std::pair{second, ui.settings.cboSecond}}) {
        // The buddy lets the label's mnemonic move focus to the list, and the label's text becomes
        // the list's name.
        caption->setBuddy(list);
        NameDropDown(list, caption->text());
    }

    ui.Label1 =
        label(panel, "Label1",
              QStringLiteral("Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and "
                             "other display settings here."),
              VerdanaFont(9, true), 2895, 1357, 3015, 975);

    QGroupBox *mode = frame(panel, "Frame3", QStringLiteral("Display Mode"), 2895, 2475, 3015, 1095);
    // Both radio buttons share the Display Mode frame as parent, so Qt keeps them mutually
    // exclusive; chkSysTray is indented beneath optRun (360 against 120 twips).
    ui.settings.optRun =
        choice<QRadioButton>(mode, "optRun", QStringLiteral("Run at start-up"), 120, 240, 2325, 225);
    ui.settings.chkSysTray =
        choice<QCheckBox>(mode, "chkSysTray", QStringLiteral("Start at system tray"), 360, 465, 2500, 255);
    ui.settings.optDontRun = choice<QRadioButton>(mode, "optDontRun", QStringLiteral("Don't run at start-up"),
                                                  120, 720, 2535, 285);
    // The starting state is "Don't run at start-up" with chkSysTray disabled, the two settings
    // that go together.
    ui.settings.optDontRun->setChecked(true);
    ui.settings.chkSysTray->setEnabled(false);

    ui.cmdCalculateMoonPhase =
        button(panel, "cmdCalculateMoonPhase", QStringLiteral("&Show Augurix"), 2895, 3680, 3015, 495);
}

void buildHiddenControls(QWidget *client, MainWindowControls &ui)
{
    // A top of 7080 twips or more lies below the client area's fixed height of 6345, so none of
    // these controls can be seen.
    ui.settings.cboDate = dropDown(client, "cboDate", 2640, 7080, 900, 315);
    ui.settings.cboMonth = dropDown(client, "cboMonth", 3840, 7080, 1380, 315);
    ui.settings.cboYear = dropDown(client, "cboYear", 5400, 7080, 1020, 315);
    ui.Frame6 = frame(client, "Frame6", QStringLiteral("Display Session"), 0, 7440, 3015, 855);
    // These two radio buttons are not kept in ui; only their object names identify them.
    choice<QRadioButton>(ui.Frame6, "optDisplayOption1", QStringLiteral("Display every 24 hours"), 120, 240,
                         2775, 255);
    choice<QRadioButton>(ui.Frame6, "optDisplayOption2", QStringLiteral("Display every 1 hour"), 120, 520,
                         2775, 255);
    ui.picHook = place(new QWidget(client), "picHook", 3240, 7440, 1095, 615);
    for (QWidget *hidden :
         {static_cast<QWidget *>(ui.settings.cboDate), static_cast<QWidget *>(ui.settings.cboMonth),
          static_cast<QWidget *>(ui.settings.cboYear), static_cast<QWidget *>(ui.Frame6), ui.picHook})
        unreachable(hidden);
}

} // namespace

void BuildControls(QWidget *client, MainWindowControls &ui)
{
    ui.client = client;
    // 6765x6345 twips, fixed, so positions drawn in twips stay where they were set.
    client->setFixedSize(Twips(6765), Twips(6345));
    client->setAutoFillBackground(true);
    // White, and black text on it wherever no red is asked for (the drop-down lists, the
    // boxes of the options): whatever the desktop's palette, the client area reads as one.
    SetFixedColours(client, kWhite, Qt::black, DisabledTextOnWhite());
    client->setFont(VerdanaFont(8.25));

    const QFont link = VerdanaFont(8.25, true, true);
    ui.Label61 = place(new LinkLabel(client), "Label61", 195, 0, 6360, 465);
    ui.Label61->setFont(link);
    ui.Label61->setAlignment(Qt::AlignCenter);
    ui.Label61->setWordWrap(true);
    redText(ui.Label61);

    buildCardPanel(client, ui);
    buildSettingsPanel(client, ui);

    // The Exit button spans nearly the whole width, below both panels.
    ui.cmdExit = button(client, "cmdExit", QStringLiteral("&Exit"), 240, 4920, 6255, 495);

    // Starts left of the client area and runs past its bottom: only its caption and
    // top edge show, with the two labels.
    ui.Frame5 = frame(client, "Frame5", QStringLiteral("Co-Brand Options"), -50, 5520, 7000, 1095);
    ui.Label60 =
        label(ui.Frame5, "Label60",
              QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your "
                             "site. Put your site's name &  link here. See \"Help\" for details."),
              VerdanaFont(8.25), 120, 240, 5895, 435);
    ui.Label19 = place(new LinkLabel(ui.Frame5), "Label19", 120, 600, 3945, 195);
    ui.Label19->setText(QStringLiteral("Click Here for more info on co-branding."));
    ui.Label19->setFont(link);
    redText(ui.Label19);
    // Sized after its text and font are set, so the clickable area matches the text.
    ui.Label19->adjustSize();
    // The image list gets Frame5 as parent and is not placed; only its object name is set.
    ui.IMG = new CardImageList(ui.Frame5);
    ui.IMG->setObjectName(QStringLiteral("IMG"));

    // Built last, after every visible control.
    buildHiddenControls(client, ui);
}

} // namespace augurix
