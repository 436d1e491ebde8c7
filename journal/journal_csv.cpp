#include "journal/journal_csv.h"

#include "engine/atomic_file.h"
#include "engine/error.h"
#include "journal/journal.h"
#include "journal/journal_codes.h"

#include <iterator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* Header[] = {"date",        "bleeding", "temperature_c", "temperature_time",
                                  "disturbance", "mucus",    "pain",          "pain_places",
                                  "mood",        "sex",      "note"};

template <typename Enum, std::size_t N>
QString codeOf(const std::optional<Enum>& value, const char* const (&codes)[N]) {
    return value ? QString::fromLatin1(codes[std::size_t(*value)]) : QString();
}

QString painPlacesOf(JournalDay::PainPlaces places) {
    QStringList codes;
    for (std::size_t bit = 0; bit < std::size(JournalCodes::PainPlaces); ++bit) {
        if (places.testFlag(JournalDay::PainPlace(1 << bit)))
            codes.append(QString::fromLatin1(JournalCodes::PainPlaces[bit]));
    }
    return codes.join(u';');
}

// Hundredths of a degree as degrees with two decimals, whatever the locale's digits.
QString celsiusOf(int hundredths) {
    return u"%1.%2"_s.arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

QString quoted(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\r') &&
        !field.contains(u'\n'))
        return field;
    return u'"' + QString(field).replace(u'"', u"\"\""_s) + u'"';
}

void appendRow(QByteArray& csv, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += ',';
        csv += quoted(fields[i]).toUtf8();
    }
    csv += "\r\n";
}

} // namespace

QByteArray journalCsv(const QMap<QDate, JournalDay>& days) {
    QByteArray csv;
    QStringList header;
    for (const char* name : Header)
        header.append(QString::fromLatin1(name));
    appendRow(csv, header);
    for (auto entry = days.begin(); entry != days.end(); ++entry) {
        const JournalDay& day = entry.value();
        appendRow(csv,
                  {entry.key().toString(Qt::ISODate), codeOf(day.bleeding, JournalCodes::Bleeding),
                   day.temperature ? celsiusOf(*day.temperature) : QString(),
                   day.temperatureTime ? day.temperatureTime->toString(JournalCodes::TimeFormat)
                                       : QString(),
                   codeOf(day.disturbance, JournalCodes::Disturbance),
                   codeOf(day.mucus, JournalCodes::Mucus), codeOf(day.pain, JournalCodes::Pain),
                   painPlacesOf(day.painPlaces), codeOf(day.mood, JournalCodes::Mood),
                   codeOf(day.sex, JournalCodes::Sex), day.note});
    }
    return csv;
}

void writeJournalCsv(const QString& path, Journal& journal) {
    // An unavailable journal reads as empty: a header alone would pass for a journal
    // without entries.
    if (const Journal::Status& status = journal.open();
        status.access == Journal::Access::Unavailable)
        throw Error(status.reason);
    const QByteArray csv = journalCsv(journal.days(QDate(1, 1, 1), QDate(9999, 12, 31)));
    if (!AtomicFile(path).replace(csv))
        throw unableToWrite(path);
}
