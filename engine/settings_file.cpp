#include "engine/settings_file.h"

#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/error.h"
#include "engine/settings_folder.h"

namespace {

constexpr auto LastMenstruationSection = u"LAST_MENSTRUATION";
constexpr auto CycleSection = u"CYCLE";
constexpr auto GoalSection = u"GOAL";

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
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

SettingsFile::SettingsFile(QString path, const Clock& clock)
    : m_file(std::move(path))
    , m_clock(clock) {}

void SettingsFile::LoadSettings(CycleSettings& settings,
                                const std::function<void()>& beforeDate) const {
    const QDate today = m_clock.todayDate();
    const QString dateText =
        m_file.readString(LastMenstruationSection, u"MDate", shortDateText(today));
    // A number is kept as its low 16 bits, whatever its range.
    settings.CycleLength =
        static_cast<quint16>(toInteger(m_file.readString(CycleSection, u"period", u"28"_qs)));
    settings.LutealLength =
        static_cast<quint16>(toInteger(m_file.readString(CycleSection, u"luteal_phase", u"14"_qs)));
    settings.MensesLength =
        static_cast<quint16>(toInteger(m_file.readString(CycleSection, u"menses", u"1"_qs)));
    settings.GoalConceive = m_file.readString(GoalSection, u"pregnant", u"true"_qs) == u"true";
    if (beforeDate)
        beforeDate();
    const std::optional<QDate> date = readShortDate(dateText, today);
    if (!date)
        throw Error(QStringLiteral("'%1' is not a valid date").arg(dateText));
    settings.MDate = DateValue::fromDate(*date);
}

void SettingsFile::WriteLastMenstruation(DateValue date) const {
    write(LastMenstruationSection, u"MDate", shortDateText(date.date()));
}

void SettingsFile::WriteCycleParameters(DateValue date, int menses, int cycle,
                                        int lutealPhase) const {
    WriteLastMenstruation(date);
    write(CycleSection, u"menses", QString::number(menses));
    write(CycleSection, u"period", QString::number(cycle));
    write(CycleSection, u"luteal_phase", QString::number(lutealPhase));
}

void SettingsFile::WriteGoal(bool goalConceive) const {
    write(GoalSection, u"pregnant", goalConceive ? u"true"_qs : u"false"_qs);
}

void SettingsFile::write(QStringView section, QStringView key, const QString& value) const {
    createMissingFolder(m_file.path());
    if (!m_file.writeString(section, key, value))
        throw Error(QStringLiteral("Unable to write to %1").arg(m_file.path()));
}
