#include "engine/date_text.h"

#include "engine/engine_text.h"

#include <QCalendar>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The format with its year field (a run of two or four 'y' outside quotes) replaced
// by `yearField`.
QString withYearField(const QString& format, QStringView yearField) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            result += c;
            ++i;
            continue;
        }
        if (quoted || c != u'y') {
            result += c;
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == u'y')
            ++run;
        result += (run == 2 || run == 4) ? yearField.toString() : format.mid(i, run);
        i += run;
    }
    return result;
}

int yearNearest(int twoDigitYear, int centreYear) {
    const int lowest = centreYear - 50;
    const int century = lowest - ((lowest % 100) + 100) % 100;
    int year = century + twoDigitYear;
    if (year < lowest)
        year += 100;
    return year;
}

// Qt's date reading takes each digit for one UTF-16 unit, so it misreads digits outside
// the Basic Multilingual Plane (Chakma, Adlam); it reads ASCII digits in every locale.
QString withAsciiDigits(const QString& text, const QLocale& locale) {
    const QString zero = locale.zeroDigit();
    if (zero.size() != 2)
        return text;
    const char32_t zeroPoint = QChar::surrogateToUcs4(zero.at(0), zero.at(1));
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            const char32_t point = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            if (point >= zeroPoint && point <= zeroPoint + 9) {
                result += QChar(u'0' + static_cast<char16_t>(point - zeroPoint));
                ++i;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

std::optional<QDate> readDate(const QString& text, QDate today, const QLocale& locale) {
    if (const QDate fourDigit = locale.toDate(text, shortDateFormat(locale)); fourDigit.isValid())
        return fourDigit;

    // Qt places two-digit years in the 1900s, where 29 February 1900 does not exist; the
    // Julian calendar has it, so it reads the parts, and the year is then moved into the
    // window.
    const QCalendar julian(QCalendar::System::Julian);
    const QString twoDigitFormat = withYearField(locale.dateFormat(QLocale::ShortFormat), u"yy");
    const QDate parsed = locale.toDate(text, twoDigitFormat, julian);
    if (!parsed.isValid())
        return std::nullopt;
    const QCalendar::YearMonthDay parts = julian.partsFromDate(parsed);
    const QDate placed(yearNearest(parts.year % 100, today.year()), parts.month, parts.day);
    if (!placed.isValid())
        return std::nullopt;
    return placed;
}

} // namespace

QDate earliestShortDate() {
    return QDate(1, 1, 1);
}

QDate latestShortDate() {
    return QDate(9999, 12, 31);
}

QString shortDateFormat(const QLocale& locale) {
    return withYearField(locale.dateFormat(QLocale::ShortFormat), u"yyyy");
}

QString shortDateText(QDate date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

std::optional<QDate> readShortDate(const QString& text, QDate today, const QLocale& locale) {
    const std::optional<QDate> date = readDate(withAsciiDigits(text, locale), today, locale);
    if (!date || *date < earliestShortDate() || *date > latestShortDate())
        return std::nullopt;
    return date;
}

QString MonthYearText(QDate date) {
    //: The month's caption: %1 is the month's name, %2 the year.
    return EngineText::tr("%1, %2").arg(
        QLocale().standaloneMonthName(date.month(), QLocale::LongFormat),
        QString::number(date.year()));
}
