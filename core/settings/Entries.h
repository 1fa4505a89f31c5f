#pragma once

#include <QLatin1String>

namespace augurix {

// One entry of the settings store: its key, what a missing entry reads as, and how its
// text is read. Every reader and writer names an entry through one of these.
struct Setting {
    enum class Form {
        Number,       // decimal digits within [minimum, maximum]
        Truth,        // "True" exactly; anything else is false
        LenientTruth, // "True"/"False" in any case, or a number where 0 is false
        Date,         // ISO 8601; the locale's short form of older versions is still read
        UnlessFalse,  // true unless it reads "False" exactly: a missing or unreadable value is true
        Text,         // any text, as stored
    };

    QLatin1String key;
    QLatin1String defaultText;
    Form form;
    int minimum = 0;
    int maximum = 0;
    // Key and value are kept scrambled (SettingsStore::ScrambleText).
    bool scrambled = false;
};

namespace Entry {

// The display time, 07:00:00 until the user picks another.
inline constexpr Setting Hour{QLatin1String("Hour"), QLatin1String("7"), Setting::Form::Number, 0, 23};
inline constexpr Setting Minute{QLatin1String("Minute"), QLatin1String("0"), Setting::Form::Number, 0, 59};
inline constexpr Setting Second{QLatin1String("Second"), QLatin1String("0"), Setting::Form::Number, 0, 59};
// The card on show, by its index; none before the first draw.
inline constexpr Setting Card{QLatin1String("Card"), QLatin1String(""), Setting::Form::Number, 0, 77};
// The day on which the next card is due.
inline constexpr Setting Date{QLatin1String("Date"), QLatin1String(""), Setting::Form::Date};
// "Start at system tray", written as soon as the box changes.
inline constexpr Setting RunAtSysTray{QLatin1String("RunAtSysTray"), QLatin1String("False"),
                                      Setting::Form::Truth};
// The start-up options as saved at the save points.
inline constexpr Setting SystemTray{QLatin1String("SystemTray"), QLatin1String("False"),
                                    Setting::Form::Truth};
inline constexpr Setting AutorunStartUp{QLatin1String("AutorunStartUp"), QLatin1String("False"),
                                        Setting::Form::LenientTruth};
// The day the update reminder last asked (or was armed).
inline constexpr Setting Duration{
    QLatin1String("Duration"), QLatin1String(""), Setting::Form::Date, 0, 0, true};

// "Notify at Display Time": the card drawn at the display time as a desktop notification.
// Older versions ignore it.
inline constexpr Setting Notify{QLatin1String("Notify"), QLatin1String("True"), Setting::Form::UnlessFalse};

// "Reversed Cards": each draw also decides whether the card lies reversed. Off unless chosen;
// older versions ignore it.
inline constexpr Setting Reversed{QLatin1String("Reversed"), QLatin1String("False"), Setting::Form::Truth};
// Whether the card in "Card" lies reversed. Always saved together with "Card" (one save,
// SettingsStore::WriteSettings), so the two can never belong to different draws.
inline constexpr Setting CardReversed{QLatin1String("CardReversed"), QLatin1String("False"),
                                      Setting::Form::Truth};

// "Catch Up Missed Draws": a day's draw missed while the computer was off or asleep at the
// display time is made at the start or the wake-up after it. Off unless it reads "True";
// older versions ignore it.
inline constexpr Setting CatchUp{QLatin1String("CatchUp"), QLatin1String("False"), Setting::Form::Truth};

// The deck of card pictures, by the `id` of its deck.toml; absent or empty: the built-in
// deck. Kept while the deck is gone, so it comes back with its folder. Older versions ignore it.
inline constexpr Setting Deck{QLatin1String("Deck"), QLatin1String(""), Setting::Form::Text};

} // namespace Entry

} // namespace augurix
