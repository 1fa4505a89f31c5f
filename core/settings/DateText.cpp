/*
 * Writes dates as ISO 8601 and reads them back, falling back to the locale's short date format
 * and, when that format has a two-digit year, trying four digits first.
 */
#include "core/settings/DateText.h"

namespace augurix {

namespace {

bool hasFourDigitYear(const QString &format)
{
    return format.contains(QLatin1String("yyyy"));
}

} // namespace

QString DateToText(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

std::optional<QDate> DateFromText(const QString &text, const QDate &today, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    // Blank text and text longer than 64 characters are refused before any parsing.
    if (trimmed.isEmpty() || trimmed.size() > 64)
        return std::nullopt;

    const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso;

    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    if (hasFourDigitYear(shortFormat)) {
        const QDate date = locale.toDate(trimmed, shortFormat);
        if (date.isValid())
            return date;
        return std::nullopt;
    }

    // The short form has a two-digit year; older files may still carry four digits.
    QString longYearFormat = shortFormat;
    // Widening "yy" to "yyyy" lets text such as "12/13/2026" parse under a format like "M/d/yy".
    longYearFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QDate fourDigits = locale.toDate(trimmed, longYearFormat);
    if (fourDigits.isValid())
        return fourDigits;

    const QDate twoDigits = locale.toDate(trimmed, shortFormat);
    if (!twoDigits.isValid())
        return std::nullopt;
    // Only the last two digits of the parsed year are kept, placed in the century of today: in
    // 2026, "26" gives 2026. A day such as 29 February that does not exist in that year is
    // refused.
    const int century = today.year() - today.year() % 100;
    const QDate inCentury(century + twoDigits.year() % 100, twoDigits.month(), twoDigits.day());
    if (!inCentury.isValid())
        return std::nullopt;
    return inCentury;
}

} // namespace augurix
