#pragma once

// The readable codes of a day's parts, in the order of JournalDay's enumerations: the
// journal's table holds them, and the CSV export writes them, so that a file reads the
// same in every language the program is shown in.
namespace JournalCodes {

inline constexpr const char* Bleeding[] = {"none", "spotting", "light", "medium", "heavy"};
inline constexpr const char* Disturbance[] = {"illness", "alcohol", "short_sleep", "other"};
inline constexpr const char* Mucus[] = {"dry", "nothing_felt", "moist", "creamy", "clear_stretchy"};
inline constexpr const char* Pain[] = {"none", "mild", "moderate", "severe"};
// The pain places by their bits, lowest first; the table keeps the bits as one number.
inline constexpr const char* PainPlaces[] = {"cramps", "headache", "breasts", "back"};
inline constexpr const char* Mood[] = {"good", "calm", "tired", "irritable", "sad", "anxious"};
inline constexpr const char* Sex[] = {"none", "protected", "unprotected"};

// A reading's time as the table and the export hold it.
inline constexpr char16_t TimeFormat[] = u"hh:mm";

} // namespace JournalCodes
