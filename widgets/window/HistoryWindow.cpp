#include "widgets/window/HistoryWindow.h"

#include "core/app/AppInfo.h"
#include "core/cards/JournalExport.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/UserFiles.h"
#include "platform/widgets/TurnedCard.h"
#include "widgets/controls/AccessibleNames.h"
#include "widgets/controls/CardPictures.h"
#include "widgets/controls/Colours.h"
#include "widgets/controls/FrameBox.h"
#include "widgets/controls/ProgramFont.h"
#include "widgets/controls/ProgramIcon.h"
#include "widgets/controls/SelectableText.h"
#include "widgets/controls/Twips.h"
#include "widgets/window/CardCopy.h"
#include "widgets/window/PatternsPage.h"
#include "widgets/window/RectShape.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace augurix {

namespace {

const QColor kDarkRed(128, 0, 0); // the list's selected row, under white text (10:1)
// A border that stands out from white (3.9:1), as the lists of the main window do.
const QColor kListBorder(128, 128, 128);

// Red text on white, as on the main window. Every surface and every text colour is the
// program's own, in every state: a dark or high-contrast desktop palette must never leave
// text the colour of what it lies on.
void redText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, WindowRed());
    palette.setColor(QPalette::Inactive, QPalette::WindowText, WindowRed());
    palette.setColor(QPalette::Active, QPalette::Text, WindowRed());
    palette.setColor(QPalette::Inactive, QPalette::Text, WindowRed());
    widget->setPalette(palette);
}

template <typename W> W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

QLabel *text(QWidget *parent, const char *name, const QFont &font, int l, int t, int w, int h)
{
    auto *label = place(new QLabel(parent), name, l, t, w, h);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    redText(label);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    auto *push = place(new QPushButton(caption, parent), name, l, t, w, h);
    push->setFont(VerdanaFont(9, true));
    SetFixedColours(push, WindowWhite(), Qt::black, DisabledTextOnWhite());
    push->setAutoDefault(false);
    return push;
}

struct ExportType {
    ExportFormat format;
    const char *filter;
};
const ExportType kExportTypes[] = {
    {ExportFormat::Csv, QT_TRANSLATE_NOOP("augurix::HistoryWindow", "CSV, for spreadsheets (*.csv)")},
    {ExportFormat::Json, QT_TRANSLATE_NOOP("augurix::HistoryWindow", "JSON (*.json)")},
    {ExportFormat::Markdown, QT_TRANSLATE_NOOP("augurix::HistoryWindow", "Markdown (*.md)")},
};

} // namespace

HistoryWindow::HistoryWindow(const PastCards &past, const QString &failure, const CardPictures &pictures,
                             Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform), m_pictures(pictures), m_cards(past.cards), m_notes(platform.notes)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("%1 - History").arg(QStringLiteral(AUGURIX_TITLE)));
    setWindowIcon(ProgramIcon());
    setFont(VerdanaFont(8.25));
    setAutoFillBackground(true);
    // White, black text and the grey of a disabled control, as the main window's client
    // area; then red where the main window has red.
    SetFixedColours(this, WindowWhite(), Qt::black, DisabledTextOnWhite(), kDarkRed, WindowWhite());
    redText(this);
    setFixedSize(Twips(9555), Twips(7560));

    m_tabs = place(new QTabWidget(this), "tabHistory", 90, 90, 9375, 6750);
    auto *journal = new QWidget;
    journal->setObjectName(QStringLiteral("pgJournal"));
    buildJournalPage(journal);
    m_tabs->addTab(journal, tr("&Journal"));
    m_patterns = new PatternsPage(m_cards, platform.clock.now().date(), m_pictures);
    m_tabs->addTab(m_patterns, tr("&Patterns"));

    auto *exportButton = button(this, "cmdExport", tr("&Export Journal..."), 180, 6960, 2995, 495);
    exportButton->setEnabled(failure.isEmpty() && platform.userFiles);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportJournal);
    m_exportStatus = text(this, "lblExportStatus", VerdanaFont(8.25), 3270, 6960, 3000, 495);
    auto *close = button(this, "cmdClose", tr("&Close"), 6375, 6960, 2995, 495);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    if (!failure.isEmpty()) {
        m_name->setText(tr("The journal of past cards could not be read."));
        // The reason as the journal gives it: "it is a named pipe, not a regular file".
        m_desc->setText(failure.left(1).toUpper() + failure.mid(1) + QLatin1Char('.'));
    } else if (m_cards.isEmpty() && past.skippedLines > 0) {
        m_name->setText(tr("The journal of past cards could not be read."));
        m_desc->setText(tr("None of its lines reads as a day and a card."));
    } else if (m_cards.isEmpty()) {
        m_name->setText(tr("No card has been recorded yet."));
    } else {
        m_list->setCurrentRow(0);
    }
    if (m_cards.isEmpty()) {
        // No card's name: the sentence in its place may take the lines it needs, and what
        // it says more follows below it, never under it.
        const int height = qMax(m_name->height(), m_name->heightForWidth(m_name->width()));
        const int grown = height - m_name->height();
        m_name->resize(m_name->width(), height);
        m_desc->setGeometry(m_desc->geometry().adjusted(0, grown, 0, 0));
    }
    m_list->setFocus();
}

HistoryWindow::~HistoryWindow()
{
    // Whatever ends the window, the note typed last is kept.
    saveNote();
}

void HistoryWindow::buildJournalPage(QWidget *page)
{
    QLabel *caption = text(page, "lblHistory", VerdanaFont(9, true), 120, 120, 2700, 240);
    caption->setTextFormat(Qt::AutoText);
    caption->setText(tr("Past car&ds"));
    m_list = place(new QListWidget(page), "lstHistory", 120, 420, 2700, 5700);
    // The list's border is an outline laid over it, as around the card's picture. The
    // style strokes a one-pixel line along the list's own edge, and at fractional scales
    // (1.5) the list's contents, which end on a half pixel, cover its right half.
    auto *outline = new RectShape(kListBorder, page);
    outline->setObjectName(QStringLiteral("ShapeHistoryList"));
    outline->setGeometry(m_list->geometry());
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setGeometry(m_list->geometry().adjusted(1, 1, -1, -1));
    m_list->setFont(VerdanaFont(8.25));
    m_list->setUniformItemSizes(true);
    caption->setBuddy(m_list);
    // An item view takes no name from its label's buddy: a screen reader would announce a
    // nameless list as the window opens with it in focus.
    SetAccessibleName(m_list, tr("Past cards"));
    outline->raise();
    for (const PastCard &card : m_cards) {
        const QString row =
            card.day.toString(Qt::ISODate) + QStringLiteral("  ") + CardTitle(card.index, card.reversed);
        m_list->addItem(row);
        // A long name with ", reversed" is cut short by the list's width: the whole row on hover.
        m_list->item(m_list->count() - 1)->setToolTip(row);
    }

    // Drawn as the card panel's frame is: the style's own group box would put its caption
    // on the style's colours, not the window's.
    const QString frameCaption = tr("Augurix of the Day");
    auto *frame = place(new FrameBox(frameCaption, page), "fraHistoryCard", 2910, 60, 6250, 4250);
    frame->setAccessibleName(frameCaption);
    frame->setFont(VerdanaFont(9, true));
    redText(frame);
    place(new RectShape(WindowRed(), frame), "ShapeHistory", 435, 315, 2205, 3855);
    m_picture = place(new QLabel(frame), "picHistoryCard", 480, 365, 2130, 3750);
    m_picture->setAlignment(Qt::AlignCenter);
    m_name = text(frame, "lblHistoryName", VerdanaFont(9, true), 2895, 285, 3200, 330);
    m_desc = text(frame, "lblHistoryDesc", VerdanaFont(8.25), 2895, 630, 3200, 3405);
    MakeTextSelectable(m_name);
    MakeTextSelectable(m_desc);

    // The card on show, copied from the picture's or the list's context menu.
    auto *copy = new QAction(tr("&Copy Card"), this);
    copy->setObjectName(QStringLiteral("mnuHistoryCopy"));
    connect(copy, &QAction::triggered, this, &HistoryWindow::copyCard);
    for (QWidget *holder : {static_cast<QWidget *>(m_picture), static_cast<QWidget *>(m_list)}) {
        holder->addAction(copy);
        holder->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    QLabel *noteLabel = text(page, "lblNote", VerdanaFont(8.25, true), 2910, 4400, 6250, 240);
    noteLabel->setTextFormat(Qt::AutoText);
    noteLabel->setText(tr("&Note"));
    m_note = place(new QPlainTextEdit(page), "txtNote", 2910, 4680, 6250, 1200);
    m_note->setFont(VerdanaFont(8.25));
    // Tab moves on: a note is plain text, and the keyboard must never be trapped in it.
    m_note->setTabChangesFocus(true);
    noteLabel->setBuddy(m_note);
    SetAccessibleName(m_note, tr("Note"));
    m_noteStatus = text(page, "lblNoteStatus", VerdanaFont(8.25), 2910, 5910, 6250, 420);

    m_noteTimer = new QTimer(this);
    m_noteTimer->setObjectName(QStringLiteral("tmrNote"));
    m_noteTimer->setSingleShot(true);
    connect(m_noteTimer, &QTimer::timeout, this, &HistoryWindow::saveNote);
    connect(m_note, &QPlainTextEdit::textChanged, this, &HistoryWindow::noteEdited);
    connect(m_list, &QListWidget::currentRowChanged, this, &HistoryWindow::showPastCard);

    m_note->setEnabled(false);
    if (!m_notes.writable())
        m_noteStatus->setText(m_platform.notes
                                  ? tr("The notes file %1 could not be read; notes cannot be written now.")
                                        .arg(QDir::toNativeSeparators(m_notes.location()))
                                  : tr("Notes cannot be kept."));
}

void HistoryWindow::showPastCard(int row)
{
    // The note of the day being left is kept before the next day's shows.
    saveNote();
    if (row < 0 || row >= m_cards.size())
        return;
    m_row = row;
    const PastCard &card = m_cards.at(row);
    m_shown = card.index;
    const QString name = CardTitle(card.index, card.reversed);
    m_name->setText(name);
    m_desc->setText(CardReading(card.index, card.reversed));
    // Screen readers name the picture after the card it shows, reversed or not.
    SetAccessibleName(m_picture, name);
    showPicture();

    m_loadingNote = true;
    m_noteDay = card.day;
    m_note->setPlainText(m_notes.note(card.day));
    m_note->setEnabled(m_notes.writable());
    m_loadingNote = false;
}

void HistoryWindow::showPicture()
{
    if (m_shown) {
        const QPixmap picture = m_pictures.picture(*m_shown, m_picture->size(), devicePixelRatioF());
        m_picture->setPixmap(shownReversed() ? TurnedCard(picture) : picture);
        m_picture->setAccessibleDescription(m_pictures.description(*m_shown));
    }
}

void HistoryWindow::noteEdited()
{
    if (m_loadingNote)
        return;
    if (!m_unsavedSince.isValid())
        m_unsavedSince.start();
    // Saved at a pause, and while typing on at least once a second.
    const qint64 left = kLongestUnsavedMs - m_unsavedSince.elapsed();
    m_noteTimer->start(static_cast<int>(std::clamp<qint64>(left, 0, kPauseMs)));
}

void HistoryWindow::saveNote()
{
    m_noteTimer->stop();
    if (!m_unsavedSince.isValid() || !m_noteDay.isValid())
        return;
    if (m_notes.setNote(m_noteDay, m_note->toPlainText())) {
        m_unsavedSince.invalidate();
        m_noteStatus->clear();
        return;
    }
    // Kept in the field, and tried again at the next pause, day or close.
    m_noteStatus->setText(
        tr("The note could not be saved in %1.").arg(QDir::toNativeSeparators(m_notes.location())));
}

void HistoryWindow::done(int result)
{
    saveNote();
    QDialog::done(result);
}

void HistoryWindow::closeEvent(QCloseEvent *event)
{
    saveNote();
    QDialog::closeEvent(event);
}

void HistoryWindow::copyCard()
{
    if (m_row < 0 || !m_platform.clipboard)
        return;
    const PastCard &card = m_cards.at(m_row);
    m_platform.clipboard->put(CardMimeData({card.index, card.reversed, card.day}, m_pictures));
}

void HistoryWindow::exportJournal()
{
    if (!m_platform.userFiles)
        return;
    // The note being typed goes into the file too.
    saveNote();
    QStringList filters;
    for (const ExportType &type : kExportTypes)
        filters << tr(type.filter);
    QString filter;
    QString path = m_platform.dialogs.askSaveFileName(
        tr("Export Journal"),
        QDir::home().filePath(QStringLiteral("augurix-journal-%1.csv")
                                  .arg(m_platform.clock.now().date().toString(Qt::ISODate))),
        filters, &filter);
    if (path.isEmpty())
        return;

    // The format of the file type chosen; a name ending in another known type's suffix
    // takes that one, and a name without an ending gets the chosen type's.
    ExportFormat format = kExportTypes[std::max<qsizetype>(0, filters.indexOf(filter))].format;
    const QString suffix = QFileInfo(path).suffix();
    if (const auto named = ParseExportFormat(suffix))
        format = *named;
    else if (suffix.isEmpty())
        path += QLatin1Char('.') + ExportSuffix(format);

    const QString failure = m_platform.userFiles->save(path, ExportJournal(m_cards, m_notes.notes(), format));
    if (!failure.isEmpty()) {
        m_exportStatus->clear();
        m_platform.dialogs.message(
            QStringLiteral(AUGURIX_TITLE),
            tr("The journal could not be exported to %1: %2").arg(QDir::toNativeSeparators(path), failure),
            Dialogs::Icon::Exclamation);
        return;
    }
    m_exportStatus->setText(tr("Exported to %1.").arg(QFileInfo(path).fileName()));
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_watchingScreen || !windowHandle())
        return;
    m_watchingScreen = true;
    // Moved to a screen of another scale: the picture is decoded again for it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { showPicture(); });
    showPicture();
}

} // namespace augurix
