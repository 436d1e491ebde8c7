#include "engine/settings_file.h"

#include "engine/clock.h"
#include "engine/date_text.h"
#include "engine/engine_text.h"
#include "engine/error.h"
#include "engine/settings_folder.h"

#include <optional>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using namespace SettingsKeys;

// The name the file records a locale by. bcp47Name() names every locale Qt knows but
// the C locale, which it calls "en".
QString localeName(const QLocale& locale) {
    return locale == QLocale::c() ? u"C"_s : locale.bcp47Name();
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
    return localeNamed(MDateLocale.read(text)).value_or(QLocale());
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
        throw Error(EngineText::tr("%1 is not a valid integer value").arg(quotedValue(text)));
    return value;
}

SettingsFile::SettingsFile(QString path, const Clock& clock)
    : m_file(std::move(path))
    , m_clock(clock) {}

StoredDate SettingsFile::LoadSettings(CycleSettings& settings) const {
    const ProfileText stored = text();
    const QDate today = m_clock.todayDate();
    const QLocale dateLocale = dateLocaleOf(stored);
    StoredDate date{MDate.read(stored, shortDateText(today, dateLocale)), dateLocale, today};
    // A number is kept as its low 16 bits, whatever its range.
    settings.CycleLength = static_cast<quint16>(toInteger(Period.read(stored)));
    settings.LutealLength = static_cast<quint16>(toInteger(LutealPhase.read(stored)));
    settings.MensesLength = static_cast<quint16>(toInteger(Menses.read(stored)));
    settings.GoalConceive = Pregnant.read(stored) == u"true";
    return date;
}

DateValue SettingsFile::ConvertDate(const StoredDate& date) {
    const std::optional<QDate> converted = readShortDate(date.text, date.today, date.locale);
    if (!converted)
        throw Error(EngineText::tr("%1 is not a valid date").arg(quotedValue(date.text)));
    return DateValue::fromDate(*converted);
}

void SettingsFile::WriteGoal(bool goalConceive) const {
    edit([goalConceive](ProfileText& text) {
        Pregnant.write(text, goalConceive ? u"true"_s : u"false"_s);
        return true;
    });
}

QDate SettingsFile::storedDate(const ProfileText& text, QDate today) {
    return readShortDate(MDate.read(text), today, dateLocaleOf(text)).value_or(QDate());
}

// The date in the locale's short format, and that locale, in one replacement with the
// lengths, so that the two never disagree.
void SettingsFile::setLastMenstruation(ProfileText& text, DateValue date,
                                       const std::optional<CycleLengths>& lengths) {
    const QLocale locale;
    MDate.write(text, shortDateText(date.date(), locale));
    MDateLocale.write(text, localeName(locale));
    if (!lengths)
        return;
    Menses.write(text, QString::number(lengths->menses));
    Period.write(text, QString::number(lengths->cycle));
    LutealPhase.write(text, QString::number(lengths->lutealPhase));
}

ProfileText SettingsFile::text() const {
    std::optional<ProfileText> text = m_file.read();
    if (!text)
        throw Error(tooLarge(Refused::Read));
    return std::move(*text);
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
        throw Error(tooLarge(Refused::Change));
    case ProfileFile::WriteResult::ForeignLock:
        throw foreignLock(m_file.path(), m_file.lockPath());
    case ProfileFile::WriteResult::Refused:
        break;
    }
    throw unableToWrite(m_file.path());
}

QString SettingsFile::tooLarge(Refused refused) const {
    const QString limit = QString::number(ProfileFile::SizeLimit / (1024 * 1024));
    //: %1 is the settings file, %2 its size limit in MiB.
    return (refused == Refused::Read
                ? EngineText::tr("The settings file %1 is too large (more than %2 MiB) and was "
                                 "not read")
                //: %1 is the settings file, %2 its size limit in MiB.
                : EngineText::tr("The settings file %1 is too large (more than %2 MiB) and was "
                                 "not changed"))
        .arg(m_file.path(), limit);
}
