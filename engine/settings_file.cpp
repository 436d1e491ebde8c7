#include "engine/settings_file.h"

#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/settings_folder.h"

#include <limits>
#include <optional>
#include <QLocale>

namespace {

const QString LastMenstruationSection = u"LAST_MENSTRUATION"_qs;
const QString CycleSection = u"CYCLE"_qs;
const QString GoalSection = u"GOAL"_qs;
// The locale the date was written in, beside it; readers that do not know it ignore it.
const QString DateLocaleKey = u"MDateLocale"_qs;

// The name the file records a locale by. bcp47Name() names every locale Qt knows but
// the C locale, which it calls "en".
QString localeName(const QLocale& locale) {
    return locale == QLocale::c() ? u"C"_qs : locale.bcp47Name();
}

// The locale a recorded name stands for; nothing for a name Qt does not know, which it
// would read as the C locale.
std::optional<QLocale> localeNamed(const QString& name) {
    if (name == u"C")
        return QLocale::c();
    const QLocale locale(name);
    if (locale == QLocale::c())
        return std::nullopt;
    return locale;
}

// A date is read as it was written: in the locale the file names beside it, else in the
// user's own, which a hand edit uses too.
QLocale dateLocaleOf(const ProfileText& text) {
    return localeNamed(text.value(LastMenstruationSection, DateLocaleKey, QString()))
        .value_or(QLocale());
}

// The date the file holds; invalid when it holds none that reads.
QDate storedDate(const ProfileText& text, QDate today) {
    return readShortDate(text.value(LastMenstruationSection, u"MDate", QString()), today,
                         dateLocaleOf(text))
        .value_or(QDate());
}

const QString ExportSection = u"EXPORT"_qs;
const QString ExportFolderKey = u"folder"_qs;
const QString ReminderKey = u"reminder_days"_qs;
const QString NoReminder = u"none"_qs;
const QString CalendarIdKey = u"calendar_id"_qs;
const QString CalendarSequenceKey = u"calendar_sequence"_qs;
const QString CalendarDigestKey = u"calendar_digest"_qs;

QString reminderText(const MenstruationReminder& reminder) {
    return reminder.daysBefore ? QString::number(*reminder.daysBefore) : NoReminder;
}

std::optional<MenstruationReminder> readReminder(const QString& text) {
    if (text.compare(NoReminder, Qt::CaseInsensitive) == 0)
        return MenstruationReminder{std::nullopt};
    bool ok = false;
    const int days = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return MenstruationReminder{days};
}

// A sequence that can still grow; anything else starts again from 0.
int readSequence(const QString& text) {
    bool ok = false;
    const int sequence = text.toInt(&ok, 10);
    return ok && sequence >= 0 && sequence < std::numeric_limits<int>::max() ? sequence : 0;
}

ExportChoices exportChoicesIn(const ProfileText& text) {
    ExportChoices choices;
    choices.folder = text.value(ExportSection, ExportFolderKey, QString());
    if (const std::optional<MenstruationReminder> reminder =
            readReminder(text.value(ExportSection, ReminderKey, QString())))
        choices.reminder = *reminder;
    choices.calendar = {text.value(ExportSection, CalendarIdKey, QString()),
                        readSequence(text.value(ExportSection, CalendarSequenceKey, QString())),
                        text.value(ExportSection, CalendarDigestKey, QString())};
    return choices;
}

// The date in the locale's short format, and that locale, in one replacement with
// whatever else is written, so that the two never disagree.
QList<ProfileFile::Entry> dateEntries(DateValue date) {
    const QLocale locale;
    return {{LastMenstruationSection, u"MDate"_qs, shortDateText(date.date(), locale)},
            {LastMenstruationSection, DateLocaleKey, localeName(locale)}};
}

void setEntries(ProfileText& text, const QList<ProfileFile::Entry>& entries) {
    for (const ProfileFile::Entry& entry : entries)
        text.setValue(entry.section, entry.key, entry.value);
}

// The keys of `choices` that differ from `stored`. A stored calendar id is never replaced:
// that would orphan every event imported so far.
QList<ProfileFile::Entry> changedExportEntries(const ExportChoices& stored,
                                               const ExportChoices& choices) {
    QList<ProfileFile::Entry> changed;
    const auto change = [&changed](bool differs, const QString& key, const QString& value) {
        if (differs)
            changed.append({ExportSection, key, value});
    };
    change(stored.folder != choices.folder, ExportFolderKey, choices.folder);
    change(stored.reminder != choices.reminder, ReminderKey, reminderText(choices.reminder));
    change(stored.calendar.copyId.isEmpty() && !choices.calendar.copyId.isEmpty(), CalendarIdKey,
           choices.calendar.copyId);
    change(stored.calendar.sequence != choices.calendar.sequence, CalendarSequenceKey,
           QString::number(choices.calendar.sequence));
    change(stored.calendar.digest != choices.calendar.digest, CalendarDigestKey,
           choices.calendar.digest);
    return changed;
}

} // namespace

int toInteger(const QString& text) {
    const QStringView digits = QStringView(text).sliced(
        !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0);
    bool allDigits = !digits.isEmpty();
    for (const QChar c : digits)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    bool ok = false;
    const int value = allDigits ? text.toInt(&ok, 10) : 0;
    if (!ok)
        throw Error(QStringLiteral("%1 is not a valid integer value").arg(quotedValue(text)));
    return value;
}

SettingsFile::SettingsFile(QString path, const Clock& clock, DateReplaced dateReplaced)
    : m_file(std::move(path))
    , m_clock(clock)
    , m_dateReplaced(std::move(dateReplaced)) {}

StoredDate SettingsFile::LoadSettings(CycleSettings& settings) const {
    const ProfileText stored = text();
    const QDate today = m_clock.todayDate();
    const QLocale dateLocale = dateLocaleOf(stored);
    StoredDate date{
        stored.value(LastMenstruationSection, u"MDate", shortDateText(today, dateLocale)),
        dateLocale, today};
    // A number is kept as its low 16 bits, whatever its range.
    settings.CycleLength = static_cast<quint16>(
        toInteger(stored.value(CycleSection, u"period", QString::number(CycleLimits.byDefault))));
    settings.LutealLength = static_cast<quint16>(toInteger(
        stored.value(CycleSection, u"luteal_phase", QString::number(LutealLimits.byDefault))));
    settings.MensesLength = static_cast<quint16>(
        toInteger(stored.value(CycleSection, u"menses", QString::number(MensesLimits.byDefault))));
    settings.GoalConceive = stored.value(GoalSection, u"pregnant", u"true"_qs) == u"true";
    return date;
}

DateValue SettingsFile::ConvertDate(const StoredDate& date) {
    const std::optional<QDate> converted = readShortDate(date.text, date.today, date.locale);
    if (!converted)
        throw Error(QStringLiteral("%1 is not a valid date").arg(quotedValue(date.text)));
    return DateValue::fromDate(*converted);
}

void SettingsFile::WriteLastMenstruation(DateValue date) const {
    writeDate(date, {});
}

void SettingsFile::WriteCycleParameters(DateValue date, CycleLengths lengths) const {
    writeDate(date, {{CycleSection, u"menses"_qs, QString::number(lengths.menses)},
                     {CycleSection, u"period"_qs, QString::number(lengths.cycle)},
                     {CycleSection, u"luteal_phase"_qs, QString::number(lengths.lutealPhase)}});
}

void SettingsFile::WriteGoal(bool goalConceive) const {
    edit([goalConceive](ProfileText& text) {
        text.setValue(GoalSection, u"pregnant"_qs, goalConceive ? u"true"_qs : u"false"_qs);
        return true;
    });
}

ProfileText SettingsFile::text() const {
    std::optional<ProfileText> text = m_file.read();
    if (!text)
        throw Error(tooLarge(u"was not read"_qs));
    return std::move(*text);
}

void SettingsFile::writeDate(DateValue date, const QList<ProfileFile::Entry>& others) const {
    edit([&](ProfileText& text) {
        if (m_dateReplaced) {
            const QDate today = m_clock.todayDate();
            m_dateReplaced(text, storedDate(text, today), date.date(), today);
        }
        setEntries(text, dateEntries(date) + others);
        return true;
    });
}

ExportChoices SettingsFile::LoadExportChoices() const {
    const std::optional<ProfileText> text = m_file.read();
    return text ? exportChoicesIn(*text) : ExportChoices();
}

void SettingsFile::WriteExportChoices(const ExportChoices& choices) const {
    if (changedExportEntries(LoadExportChoices(), choices).isEmpty())
        return;
    edit([&choices](ProfileText& text) {
        // Compared again with the file as the lock holds it, which may have changed since.
        const QList<ProfileFile::Entry> changed =
            changedExportEntries(exportChoicesIn(text), choices);
        setEntries(text, changed);
        return !changed.isEmpty();
    });
}

void SettingsFile::edit(const ProfileFile::Change& change) const {
    createMissingFolder(m_file.path());
    std::optional<QString> refusedValue;
    const ProfileFile::WriteResult result = m_file.edit([&](ProfileText& text) {
        const bool changed = change(text);
        refusedValue = text.refusedValue();
        return changed;
    });
    if (refusedValue)
        throw unableToWriteValue(m_file.path(), *refusedValue);
    switch (result) {
    case ProfileFile::WriteResult::Written:
    case ProfileFile::WriteResult::Unchanged:
        return;
    case ProfileFile::WriteResult::TooLarge:
        throw Error(tooLarge(u"was not changed"_qs));
    case ProfileFile::WriteResult::Refused:
        break;
    }
    throw unableToWrite(m_file.path());
}

QString SettingsFile::tooLarge(const QString& consequence) const {
    return QStringLiteral("The settings file %1 is too large (more than %2 MiB) and %3")
        .arg(m_file.path(), QString::number(ProfileFile::SizeLimit / (1024 * 1024)), consequence);
}
