#pragma once

#include "core/cards/CardPatterns.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;

namespace augurix {

class CardPictures;
class ShareChart;

// The History window's second page: for the span the user picks, how often each card came
// up (the most frequent first, with its small picture, count and bar) and the shares of
// the major arcana, of each suit and, when there are any, of reversed cards.
class PatternsPage : public QWidget {
    Q_OBJECT
public:
    // `cards` newest first, one a day; `today` ends every span.
    PatternsPage(const QList<PastCard> &cards, QDate today, const CardPictures &pictures,
                 QWidget *parent = nullptr);

    const CardPatterns &patterns() const { return m_patterns; }

private:
    void showSpan(int span);

    QList<PastCard> m_cards;
    const CardPictures &m_pictures;
    QDate m_today;
    CardPatterns m_patterns;
    QComboBox *m_span = nullptr;
    QLabel *m_summary = nullptr;
    ShareChart *m_shares = nullptr;
    QListWidget *m_counts = nullptr;
};

} // namespace augurix
