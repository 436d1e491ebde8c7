#include "journal/journal_words.h"

#include "journal/temperature.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString bleedingText(JournalDay::Bleeding bleeding) {
    switch (bleeding) {
    case JournalDay::Bleeding::None:
        return u"none"_s;
    case JournalDay::Bleeding::Spotting:
        return u"spotting"_s;
    case JournalDay::Bleeding::Light:
        return u"light"_s;
    case JournalDay::Bleeding::Medium:
        return u"medium"_s;
    case JournalDay::Bleeding::Heavy:
        return u"heavy"_s;
    }
    return {};
}

QString disturbanceText(JournalDay::Disturbance reason) {
    switch (reason) {
    case JournalDay::Disturbance::Illness:
        return u"illness"_s;
    case JournalDay::Disturbance::Alcohol:
        return u"alcohol"_s;
    case JournalDay::Disturbance::ShortSleep:
        return u"short or broken sleep"_s;
    case JournalDay::Disturbance::Other:
        return u"other"_s;
    }
    return {};
}

QString mucusText(JournalDay::Mucus mucus) {
    switch (mucus) {
    case JournalDay::Mucus::Dry:
        return u"dry"_s;
    case JournalDay::Mucus::NothingFelt:
        return u"nothing felt or seen"_s;
    case JournalDay::Mucus::Moist:
        return u"moist"_s;
    case JournalDay::Mucus::Creamy:
        return u"creamy"_s;
    case JournalDay::Mucus::ClearStretchy:
        return u"clear and stretchy"_s;
    }
    return {};
}

QString mucusSymbol(JournalDay::Mucus mucus) {
    switch (mucus) {
    case JournalDay::Mucus::Dry:
        return u"d"_s;
    case JournalDay::Mucus::NothingFelt:
        return u"∅"_s;
    case JournalDay::Mucus::Moist:
        return u"m"_s;
    case JournalDay::Mucus::Creamy:
        return u"S"_s;
    case JournalDay::Mucus::ClearStretchy:
        return u"S+"_s;
    }
    return {};
}

QString painText(JournalDay::Pain pain) {
    switch (pain) {
    case JournalDay::Pain::None:
        return u"none"_s;
    case JournalDay::Pain::Mild:
        return u"mild"_s;
    case JournalDay::Pain::Moderate:
        return u"moderate"_s;
    case JournalDay::Pain::Severe:
        return u"severe"_s;
    }
    return {};
}

QString painPlaceText(JournalDay::PainPlace place) {
    switch (place) {
    case JournalDay::PainPlace::Cramps:
        return u"cramps"_s;
    case JournalDay::PainPlace::Headache:
        return u"headache"_s;
    case JournalDay::PainPlace::Breasts:
        return u"breasts"_s;
    case JournalDay::PainPlace::Back:
        return u"back"_s;
    }
    return {};
}

QString moodText(JournalDay::Mood mood) {
    switch (mood) {
    case JournalDay::Mood::Good:
        return u"good"_s;
    case JournalDay::Mood::Calm:
        return u"calm"_s;
    case JournalDay::Mood::Tired:
        return u"tired"_s;
    case JournalDay::Mood::Irritable:
        return u"irritable"_s;
    case JournalDay::Mood::Sad:
        return u"sad"_s;
    case JournalDay::Mood::Anxious:
        return u"anxious"_s;
    }
    return {};
}

QString sexText(JournalDay::Sex sex) {
    switch (sex) {
    case JournalDay::Sex::None:
        return u"none"_s;
    case JournalDay::Sex::Protected:
        return u"protected"_s;
    case JournalDay::Sex::Unprotected:
        return u"unprotected"_s;
    }
    return {};
}

namespace {

QString bleedingPart(JournalDay::Bleeding bleeding) {
    switch (bleeding) {
    case JournalDay::Bleeding::None:
        return u"no bleeding"_s;
    case JournalDay::Bleeding::Spotting:
        return bleedingText(bleeding);
    default:
        return bleedingText(bleeding) + u" bleeding"_s;
    }
}

// "moderate pain (cramps, back)", "no pain", or the places alone: "pain (headache)".
QString painPart(const JournalDay& day) {
    QString part;
    if (day.pain)
        part =
            *day.pain == JournalDay::Pain::None ? u"no pain"_s : painText(*day.pain) + u" pain"_s;
    else
        part = u"pain"_s;
    QStringList places;
    for (const auto place : {JournalDay::PainPlace::Cramps, JournalDay::PainPlace::Headache,
                             JournalDay::PainPlace::Breasts, JournalDay::PainPlace::Back}) {
        if (day.painPlaces.testFlag(place))
            places.append(painPlaceText(place));
    }
    if (!places.isEmpty())
        part += u" ("_s + places.join(u", "_s) + u')';
    return part;
}

QString sexPart(JournalDay::Sex sex) {
    return sex == JournalDay::Sex::None ? u"no sex"_s : sexText(sex) + u" sex"_s;
}

} // namespace

QString journalSummary(const JournalDay& day, const QLocale& locale) {
    QStringList parts;
    if (day.bleeding)
        parts.append(bleedingPart(*day.bleeding));
    // The time a reading was taken belongs to it; one without its reading still shows.
    const QString time = day.temperatureTime
                             ? locale.toString(*day.temperatureTime, QLocale::ShortFormat)
                             : QString();
    if (day.temperature)
        parts.append(temperatureText(*day.temperature, locale) +
                     (time.isEmpty() ? QString() : u" at "_s + time));
    else if (!time.isEmpty())
        parts.append(u"taken at "_s + time);
    if (day.disturbance)
        parts.append(u"disturbed: "_s + disturbanceText(*day.disturbance));
    if (day.mucus)
        parts.append(u"mucus: "_s + mucusText(*day.mucus));
    if (day.pain || day.painPlaces)
        parts.append(painPart(day));
    if (day.mood)
        parts.append(u"mood: "_s + moodText(*day.mood));
    if (day.sex)
        parts.append(sexPart(*day.sex));
    if (!day.note.isEmpty())
        parts.append(u"note"_s);
    return parts.join(u", "_s);
}
