#pragma once

#include <QtGlobal>

// The colours of the program's design, as 0xRRGGBB, named once for the windows and the
// report. Colours that follow the desktop come from the palette instead; the report's
// inks for paper stay with the report, and drawn pictures and faces keep theirs.
namespace design_colours {

// The marked calendar days: red for the menstruation days, green for the fertile days. The
// help pages' style sheet shows the same two as samples.
inline constexpr quint32 MenstruationMark = 0xFF0000;
inline constexpr quint32 FertileMark = 0x008000;
// The corner of a calendar day with a journal entry: red where bleeding was noted, purple
// for any other entry.
inline constexpr quint32 JournalBleedingMark = 0xD00000;
inline constexpr quint32 JournalEntryMark = 0x8000C0;
// Sundays' numbers and names in the calendar and the report.
inline constexpr quint32 Weekend = 0x800000;

// Blue text: the dialogs' headings, the main window's day texts, today in the calendar and
// the about box's links.
inline constexpr quint32 Emphasis = 0x0000FF;
// The program's name in large letters, in the main window and the about box.
inline constexpr quint32 Title = 0xFF6800;
// The month caption above the calendar.
inline constexpr quint32 MonthCaption = 0x3068FF;

// The end of the main window's gradient before a day is shown, and for each kind of day.
inline constexpr quint32 MainGradientEnd = 0xFF66FF;
inline constexpr quint32 MenstruationDay = 0xFF4500;
inline constexpr quint32 FurtherMenstruationDay = 0xEE5C42;
inline constexpr quint32 GirlDay = 0xFF69B4;
inline constexpr quint32 BoyDay = 0x87CEEB;
inline constexpr quint32 UnknownDay = 0xC0C0C0;

// The dialogs' gradient. The desktop offers no colour for the gradient of an active
// caption; its end is the usual one.
inline constexpr quint32 DialogGradientStart = 0xFF98D0;
inline constexpr quint32 DialogGradientEnd = 0xB9D1EA;
// The drop-down calendar of the settings dialog's date field.
inline constexpr quint32 DateCalendar = 0xF0CAA6;

// The about box: its gradient's end, the line saying what the program is (also the links
// under the mouse), and the version and credit lines.
inline constexpr quint32 AboutGradientEnd = 0xFF9800;
inline constexpr quint32 AboutTagline = 0x903000;
inline constexpr quint32 AboutNote = 0x000080;

} // namespace design_colours
