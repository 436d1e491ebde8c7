#include "journal/journal_words.h"

#include "journal/journal_text.h"
#include "journal/temperature.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString bleedingText(JournalDay::Bleeding bleeding) {
    switch (bleeding) {
    case JournalDay::Bleeding::None:
        return JournalText::tr("none", "a day's bleeding");
    case JournalDay::Bleeding::Spotting:
        return JournalText::tr("spotting");
    case JournalDay::Bleeding::Light:
        return JournalText::tr("light");
    case JournalDay::Bleeding::Medium:
        return JournalText::tr("medium");
    case JournalDay::Bleeding::Heavy:
        return JournalText::tr("heavy");
    }
    return {};
}

QString disturbanceText(JournalDay::Disturbance reason) {
    switch (reason) {
    case JournalDay::Disturbance::Illness:
        return JournalText::tr("illness");
    case JournalDay::Disturbance::Alcohol:
        return JournalText::tr("alcohol");
    case JournalDay::Disturbance::ShortSleep:
        return JournalText::tr("short or broken sleep");
    case JournalDay::Disturbance::Other:
        return JournalText::tr("other");
    }
    return {};
}

QString mucusText(JournalDay::Mucus mucus) {
    switch (mucus) {
    case JournalDay::Mucus::Dry:
        return JournalText::tr("dry");
    case JournalDay::Mucus::NothingFelt:
        return JournalText::tr("nothing felt or seen");
    case JournalDay::Mucus::Moist:
        return JournalText::tr("moist");
    case JournalDay::Mucus::Creamy:
        return JournalText::tr("creamy");
    case JournalDay::Mucus::ClearStretchy:
        return JournalText::tr("clear and stretchy");
    }
    return {};
}

QString mucusSymbol(JournalDay::Mucus mucus) {
    switch (mucus) {
    case JournalDay::Mucus::Dry:
        return JournalText::tr("d", "mucus symbol of the chart");
    case JournalDay::Mucus::NothingFelt:
        return JournalText::tr("∅", "mucus symbol of the chart");
    case JournalDay::Mucus::Moist:
        return JournalText::tr("m", "mucus symbol of the chart");
    case JournalDay::Mucus::Creamy:
        return JournalText::tr("S", "mucus symbol of the chart");
    case JournalDay::Mucus::ClearStretchy:
        return JournalText::tr("S+", "mucus symbol of the chart");
    }
    return {};
}

QString painText(JournalDay::Pain pain) {
    switch (pain) {
    case JournalDay::Pain::None:
        return JournalText::tr("none", "a day's pain");
    case JournalDay::Pain::Mild:
        return JournalText::tr("mild");
    case JournalDay::Pain::Moderate:
        return JournalText::tr("moderate");
    case JournalDay::Pain::Severe:
        return JournalText::tr("severe");
    }
    return {};
}

QString painPlaceText(JournalDay::PainPlace place) {
    switch (place) {
    case JournalDay::PainPlace::Cramps:
        return JournalText::tr("cramps");
    case JournalDay::PainPlace::Headache:
        return JournalText::tr("headache");
    case JournalDay::PainPlace::Breasts:
        return JournalText::tr("breasts");
    case JournalDay::PainPlace::Back:
        return JournalText::tr("back");
    }
    return {};
}

QString moodText(JournalDay::Mood mood) {
    switch (mood) {
    case JournalDay::Mood::Good:
        return JournalText::tr("good");
    case JournalDay::Mood::Calm:
        return JournalText::tr("calm");
    case JournalDay::Mood::Tired:
        return JournalText::tr("tired");
    case JournalDay::Mood::Irritable:
        return JournalText::tr("irritable");
    case JournalDay::Mood::Sad:
        return JournalText::tr("sad");
    case JournalDay::Mood::Anxious:
        return JournalText::tr("anxious");
    }
    return {};
}

QString sexText(JournalDay::Sex sex) {
    switch (sex) {
    case JournalDay::Sex::None:
        return JournalText::tr("none", "a day's sex");
    case JournalDay::Sex::Protected:
        return JournalText::tr("protected");
    case JournalDay::Sex::Unprotected:
        return JournalText::tr("unprotected");
    }
    return {};
}

namespace {

QString bleedingPart(JournalDay::Bleeding bleeding) {
    switch (bleeding) {
    case JournalDay::Bleeding::None:
        return JournalText::tr("no bleeding");
    case JournalDay::Bleeding::Spotting:
        return bleedingText(bleeding);
    case JournalDay::Bleeding::Light:
        return JournalText::tr("light bleeding");
    case JournalDay::Bleeding::Medium:
        return JournalText::tr("medium bleeding");
    case JournalDay::Bleeding::Heavy:
        return JournalText::tr("heavy bleeding");
    }
    return {};
}

QString painWords(const std::optional<JournalDay::Pain>& pain) {
    if (!pain)
        return JournalText::tr("pain");
    switch (*pain) {
    case JournalDay::Pain::None:
        return JournalText::tr("no pain");
    case JournalDay::Pain::Mild:
        return JournalText::tr("mild pain");
    case JournalDay::Pain::Moderate:
        return JournalText::tr("moderate pain");
    case JournalDay::Pain::Severe:
        return JournalText::tr("severe pain");
    }
    return {};
}

// "moderate pain (cramps, back)", "no pain", or the places alone: "pain (headache)".
QString painPart(const JournalDay& day) {
    QStringList places;
    for (const auto place : {JournalDay::PainPlace::Cramps, JournalDay::PainPlace::Headache,
                             JournalDay::PainPlace::Breasts, JournalDay::PainPlace::Back}) {
        if (day.painPlaces.testFlag(place))
            places.append(painPlaceText(place));
    }
    if (places.isEmpty())
        return painWords(day.pain);
    //: %1 is the pain, such as mild pain; %2 its places, such as cramps, back.
    return JournalText::tr("%1 (%2)", "pain and its places")
        .arg(painWords(day.pain), places.join(u", "_s));
}

QString sexPart(JournalDay::Sex sex) {
    switch (sex) {
    case JournalDay::Sex::None:
        return JournalText::tr("no sex");
    case JournalDay::Sex::Protected:
        return JournalText::tr("protected sex");
    case JournalDay::Sex::Unprotected:
        return JournalText::tr("unprotected sex");
    }
    return {};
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
    if (day.temperature) {
        const QString reading = temperatureText(*day.temperature, locale);
        //: %1 is a temperature reading, %2 the time it was taken.
        parts.append(time.isEmpty() ? reading : JournalText::tr("%1 at %2").arg(reading, time));
    } else if (!time.isEmpty()) {
        //: %1 is the time a temperature was taken; its reading is missing.
        parts.append(JournalText::tr("taken at %1").arg(time));
    }
    if (day.disturbance)
        //: %1 is what disturbed the temperature reading, such as alcohol.
        parts.append(JournalText::tr("disturbed: %1").arg(disturbanceText(*day.disturbance)));
    if (day.mucus)
        parts.append(JournalText::tr("mucus: %1").arg(mucusText(*day.mucus)));
    if (day.pain || day.painPlaces)
        parts.append(painPart(day));
    if (day.mood)
        parts.append(JournalText::tr("mood: %1").arg(moodText(*day.mood)));
    if (day.sex)
        parts.append(sexPart(*day.sex));
    if (!day.note.isEmpty())
        parts.append(JournalText::tr("note", "the day has a note"));
    return parts.join(u", "_s);
}
