#pragma once

#include <QObject>

class QSocketNotifier;

namespace augurix {

// Turns SIGTERM and SIGINT into a Qt signal on the user-interface thread, so that
// `kill` or Ctrl+C end the program as a log-off does: settings saved, lock released.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace augurix
