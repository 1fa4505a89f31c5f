#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace augurix {

// Dates are written as ISO 8601 ("2026-12-13") so that a change of locale cannot
// break them.
QString DateToText(const QDate &date);

// Reads ISO 8601 and, for files written by older versions, the locale's short date
// form. A two-digit year is taken in the century of `today`.
std::optional<QDate> DateFromText(const QString &text, const QDate &today, const QLocale &locale = QLocale());

} // namespace augurix
