#pragma once

#include <QLocale>
#include <QPageSize>

// The paper the locale's territory uses: Letter in the Americas' Letter countries and
// the Philippines, A4 everywhere else.
QPageSize reportPageSize(const QLocale& locale);
