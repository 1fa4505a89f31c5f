// The History window's patterns over ten years of daily cards (3,650 lines): the journal
// read (ReadPastCards) and counted (CountPatterns) for each span, as the Patterns page does
// when it opens and when the span changes. Prints one line: the median and the slowest
// time in milliseconds of `runs` rounds, and the cards counted.
//   bench_ten_years_of_patterns [runs]
#include "core/cards/CardPatterns.h"
#include "core/cards/PastCards.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace augurix;

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    const QDate today(2026, 12, 13);
    std::mt19937 random(21);
    QByteArray journal;
    for (int back = 3649; back >= 0; --back)
        journal += JournalLine({today.addDays(-back), static_cast<CardIndex>(random() % kCardCount)});

    std::vector<double> times;
    int counted = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const PastCards past = ReadPastCards(journal);
        counted = 0;
        for (const PatternSpan span :
             {PatternSpan::Last30Days, PatternSpan::LastYear, PatternSpan::Everything})
            counted += CountPatterns(past.cards, today, span).cards;
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.3f %.3f %d\n", times[times.size() / 2], times.back(), counted);
    return 0;
}
