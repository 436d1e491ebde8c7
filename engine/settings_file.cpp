#include "engine/settings_file.h"

#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/error.h"

namespace {

const QString LastMenstruationSection = u"LAST_MENSTRUATION"_qs;
const QString CycleSection = u"CYCLE"_qs;
const QString GoalSection = u"GOAL"_qs;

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
    const std::optional<ProfileText> text = m_file.read();
    if (!text)
        throw Error(tooLarge(u"was not read"_qs));
    const QDate today = m_clock.todayDate();
    const QString dateText = text->value(LastMenstruationSection, u"MDate", shortDateText(today));
    // A number is kept as its low 16 bits, whatever its range.
    settings.CycleLength =
        static_cast<quint16>(toInteger(text->value(CycleSection, u"period", u"28"_qs)));
    settings.LutealLength =
        static_cast<quint16>(toInteger(text->value(CycleSection, u"luteal_phase", u"14"_qs)));
    settings.MensesLength =
        static_cast<quint16>(toInteger(text->value(CycleSection, u"menses", u"1"_qs)));
    settings.GoalConceive = text->value(GoalSection, u"pregnant", u"true"_qs) == u"true";
    if (beforeDate)
        beforeDate();
    const std::optional<QDate> date = readShortDate(dateText, today);
    if (!date)
        throw Error(QStringLiteral("'%1' is not a valid date").arg(dateText));
    settings.MDate = DateValue::fromDate(*date);
}

void SettingsFile::WriteLastMenstruation(DateValue date) const {
    write({{LastMenstruationSection, u"MDate"_qs, shortDateText(date.date())}});
}

void SettingsFile::WriteCycleParameters(DateValue date, int menses, int cycle,
                                        int lutealPhase) const {
    write({{LastMenstruationSection, u"MDate"_qs, shortDateText(date.date())},
           {CycleSection, u"menses"_qs, QString::number(menses)},
           {CycleSection, u"period"_qs, QString::number(cycle)},
           {CycleSection, u"luteal_phase"_qs, QString::number(lutealPhase)}});
}

void SettingsFile::WriteGoal(bool goalConceive) const {
    write({{GoalSection, u"pregnant"_qs, goalConceive ? u"true"_qs : u"false"_qs}});
}

void SettingsFile::write(const QList<ProfileFile::Entry>& entries) const {
    switch (m_file.write(entries)) {
    case ProfileFile::WriteResult::Written:
        return;
    case ProfileFile::WriteResult::TooLarge:
        throw Error(tooLarge(u"was not changed"_qs));
    case ProfileFile::WriteResult::Refused:
        break;
    }
    throw Error(QStringLiteral("Unable to write to %1").arg(m_file.path()));
}

QString SettingsFile::tooLarge(const QString& consequence) const {
    return QStringLiteral("The settings file %1 is too large (more than %2 MiB) and %3")
        .arg(m_file.path(), QString::number(ProfileFile::SizeLimit / (1024 * 1024)), consequence);
}
