// bench_deck_scan [ROUNDS]: the scan Tools -> Deck makes when it opens (every deck.toml,
// then each usable deck's folders of pictures), over the real XDG folders. Prints the
// number of decks found and the median time of one scan in milliseconds.
#include "core/decks/InstalledDecks.h"
#include "platform/linux/XdgDeckLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const augurix::XdgDeckLibrary library;
    std::vector<double> times;
    qsizetype found = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        found = augurix::UsableDecks(library).size();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%lld %.3f\n", static_cast<long long>(found), times[times.size() / 2]);
    return 0;
}
