#pragma once

#include "core/cards/DayNotes.h"
#include "core/cards/PastCards.h"

#include <QDialog>
#include <QElapsedTimer>

#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace augurix {

class CardPictures;
struct Platform;
class PatternsPage;

// frmHistory: the past cards of the day, newest first; the card selected in the list
// shows beside it as on the card panel, with the user's note on that day. A second page
// shows the patterns over a span; the journal can be exported and a card copied. Esc or
// Close puts it away.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // A pause in typing this long saves the note; typing on without a pause saves it a
    // second after the first unsaved change at the latest.
    static constexpr int kPauseMs = 500;
    static constexpr int kLongestUnsavedMs = 1000;

    // `failure` says why the journal could not be read; it is empty when it was read.
    // The pictures come from `pictures`, which outlives the window.
    HistoryWindow(const PastCards &past, const QString &failure, const CardPictures &pictures,
                  Platform &platform, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // The card on show, if any.
    std::optional<CardIndex> shownCard() const { return m_shown; }
    // Shows the card on show again, as the pictures now come (another deck).
    void showPicture();
    bool shownReversed() const { return m_row >= 0 && m_cards.at(m_row).reversed; }
    // Writes the note being typed, if it changed. The window calls it at a pause, on a
    // change of day and on closing; the main window at the program's end.
    void saveNote();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildJournalPage(QWidget *page);
    void showPastCard(int row);
    void noteEdited();
    void copyCard();
    void exportJournal();

    Platform &m_platform;
    const CardPictures &m_pictures;
    QList<PastCard> m_cards;
    NoteKeeper m_notes;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_desc = nullptr;
    QPlainTextEdit *m_note = nullptr;
    QLabel *m_noteStatus = nullptr;
    QLabel *m_exportStatus = nullptr;
    QTimer *m_noteTimer = nullptr;
    PatternsPage *m_patterns = nullptr;
    std::optional<CardIndex> m_shown;
    int m_row = -1;
    QDate m_noteDay; // the day whose note the field holds
    bool m_loadingNote = false;
    QElapsedTimer m_unsavedSince; // valid while the field holds a change not yet saved
    bool m_watchingScreen = false;
};

} // namespace augurix
