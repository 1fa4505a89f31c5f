#pragma once

#include "core/app/UpdateReminder.h"
#include "core/links/Links.h"
#include "core/settings/DateText.h"
#include "core/settings/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/fake/FakeAutostartEntry.h"
#include "platform/fake/FakeBrowser.h"
#include "platform/fake/FakeCardJournal.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDeckLibrary.h"
#include "platform/fake/FakeDesktopNotifier.h"
#include "platform/fake/FakeDialogs.h"
#include "platform/fake/FakeInstanceGuard.h"
#include "platform/fake/FakeNoteBook.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeSettingsBackend.h"
#include "platform/fake/FakeTrayIcon.h"
#include "platform/fake/FakeUserFiles.h"
#include "platform/fake/FakeWindowSystem.h"
#include "widgets/window/HistoryWindow.h"
#include "widgets/window/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

namespace augurix {

// A named part of a window.
template <typename T> T *part(QWidget *owner, const char *name)
{
    return owner->findChild<T *>(QLatin1String(name));
}

// One run of the program around the main window, with every outside service faked.
struct WindowRig {
    static constexpr const char *kProgram = "/opt/augurix/KVFreeAugurix";

    FakeClock clock;
    FakeSettingsBackend settings;
    FakeRandom random;
    FakeAutostartEntry autostart;
    FakeDialogs dialogs;
    FakeBrowser browser;
    FakeInstanceGuard instance;
    FakeTrayIcon tray;
    FakeWindowSystem windowSystem;
    FakeCardJournal journal;
    FakeDesktopNotifier notifier;
    FakeDeckLibrary decks;
    FakeNoteBook notes;
    FakeUserFiles userFiles;
    FakeClipboard clipboard;
    Platform platform{clock,
                      settings,
                      random,
                      autostart,
                      dialogs,
                      browser,
                      instance,
                      &tray,
                      QStringLiteral("KVFreeAugurix"),
                      QString::fromLatin1(kProgram),
                      {},
                      &windowSystem,
                      &journal,
                      &notifier,
                      nullptr, // no other copy to reach
                      &decks,
                      &notes,
                      &userFiles,
                      &clipboard};
    SettingsStore store{settings};
    Links links{browser};
    UpdateReminder reminder{store, clock, dialogs, links, true};
    std::unique_ptr<MainWindow> window;

    // What an earlier run left: the display time, today's card, and a reminder not due.
    void seedLaterStart(int card)
    {
        const QString today = DateToText(clock.now().date());
        settings.entries.insert(QStringLiteral("Hour"), QStringLiteral("7"));
        settings.entries.insert(QStringLiteral("Minute"), QStringLiteral("0"));
        settings.entries.insert(QStringLiteral("Second"), QStringLiteral("0"));
        settings.entries.insert(QStringLiteral("Card"), QString::number(card));
        settings.entries.insert(QStringLiteral("Date"), today);
        settings.entries.insert(SettingsStore::ScrambleText(QStringLiteral("Duration")),
                                SettingsStore::ScrambleText(today));
    }
    void seed(const char *key, const QString &value) { settings.entries.insert(QLatin1String(key), value); }

    MainWindow &create(const QStringList &arguments = {})
    {
        platform.arguments = arguments;
        window = std::make_unique<MainWindow>(platform, store, links, reminder);
        return *window;
    }
    MainWindow &load(const QStringList &arguments = {})
    {
        create(arguments).Load();
        return *window;
    }

    template <typename T> T *find(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    // Tools -> History: the window on show once it is exposed (one closed before may still
    // wait for its deletion), or null if none came up.
    HistoryWindow *openHistory() const
    {
        find<QAction>("mnuHistory")->trigger();
        QPointer<HistoryWindow> history;
        for (HistoryWindow *candidate : window->findChildren<HistoryWindow *>(QStringLiteral("frmHistory")))
            if (candidate->isVisible())
                history = candidate;
        if (!history || !QTest::qWaitForWindowExposed(history))
            return nullptr;
        return history;
    }

    QString entry(const char *key) const { return settings.entries.value(QLatin1String(key)); }
    bool has(const char *key) const { return settings.entries.contains(QLatin1String(key)); }
    // The writes of the program's own entries, in order, as "Key=Value".
    QStringList writes() const
    {
        const QString reminderKey = SettingsStore::ScrambleText(QStringLiteral("Duration"));
        QStringList out;
        for (const auto &[key, value] : settings.writes)
            if (key != reminderKey)
                out << key + QLatin1Char('=') + value;
        return out;
    }

    // The close command of the title bar: a close event from the window manager.
    bool userClose()
    {
        QCloseEvent event;
        QSpontaneKeyEvent::setSpontaneous(&event);
        // sendEvent() would clear the mark; the window manager's events arrive through notify().
        QCoreApplication::instance()->notify(window.get(), &event);
        return event.isAccepted();
    }
};

} // namespace augurix
