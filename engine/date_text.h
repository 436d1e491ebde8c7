#pragma once

#include <optional>
#include <QDate>
#include <QLocale>
#include <QString>

// Short dates in the locale's format, with a two-digit year always written as four
// digits so that a stored date reads back as the same day in any century.
QString shortDateFormat(const QLocale& locale = QLocale());
QString shortDateText(QDate date, const QLocale& locale = QLocale());

// The first and last days a short date text holds: years 1 to 9999, which every locale
// writes and reads back alike.
QDate earliestShortDate();
QDate latestShortDate();

// Reads a short date with a four-digit year, or with a two-digit year placed in the
// hundred years centred on the year of `today`; a day outside the years above does
// not read.
std::optional<QDate> readShortDate(const QString& text, QDate today,
                                   const QLocale& locale = QLocale());

// The month caption: the locale's long month name, ", " and the year.
QString MonthYearText(QDate date);
