#pragma once

#include "core/cards/PastCards.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;

namespace augurix {

// frmHistory: the past cards of the day, newest first; the card selected in the list
// shows beside it as on the card panel. Esc or Close puts it away.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // `failure` says why the journal could not be read; it is empty when it was read.
    HistoryWindow(const PastCards &past, const QString &failure, QWidget *parent = nullptr);

    // The card on show, if any.
    std::optional<CardIndex> shownCard() const
    {
        return m_shown ? std::optional<CardIndex>(m_shown->index) : std::nullopt;
    }
    bool shownReversed() const { return m_shown && m_shown->reversed; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPastCard(int row);
    void showPicture();

    QList<PastCard> m_cards;
    QListWidget *m_list = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_desc = nullptr;
    std::optional<PastCard> m_shown;
    bool m_watchingScreen = false;
};

} // namespace augurix
