#pragma once

#include "core/cards/PastCards.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;

namespace augurix {

class CardPictures;

// frmHistory: the past cards of the day, newest first; the card selected in the list
// shows beside it as on the card panel. Esc or Close puts it away.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // `failure` says why the journal could not be read; it is empty when it was read.
    // The pictures come from `pictures`, which outlives the window.
    HistoryWindow(const PastCards &past, const QString &failure, const CardPictures &pictures,
                  QWidget *parent = nullptr);

    // The card on show, if any.
    std::optional<CardIndex> shownCard() const { return m_shown; }

    // Shows the card's picture again, as the pictures now are (another deck, another scale).
    void showPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPastCard(int row);

    QList<PastCard> m_cards;
    const CardPictures &m_pictures;
    QListWidget *m_list = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_desc = nullptr;
    std::optional<CardIndex> m_shown;
    bool m_watchingScreen = false;
};

} // namespace augurix
