#pragma once

#include "engine/cycle_timeline.h"
#include "engine/design_colours.h"
#include "engine/mark_group.h"

#include <QColor>
#include <QFont>

// The report's fonts and colours: the calendar's mark colours on white, dark text.
namespace report_style {

inline QFont font(qreal points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QColor mark(MarkGroup group) {
    return QColor::fromRgb(markColour(group));
}

inline const QColor Text(32, 32, 32);
inline const QColor QuietText(96, 96, 96);
inline const QColor OutsideText(176, 176, 176);
inline const QColor Sunday = QColor::fromRgb(design_colours::Weekend);
inline const QColor GridLine(200, 200, 200);
inline const QColor OnMark(255, 255, 255);

// The journal's cycle charts: a blue temperature line that no mark colour is mistaken for,
// the cover line and the confirmed rise in grey and green, and the bleeding in four reds
// from the calendar's journal corner, palest for spotting.
inline const QColor TemperatureLine(0, 84, 166);
inline const QColor CoverLine(120, 120, 120);
inline const QColor RiseConfirmed = QColor::fromRgb(design_colours::FertileMark);
inline const QColor ChartFrame(150, 150, 150);
inline const QColor Bleeding[] = {
    QColor(246, 196, 196),                                // spotting
    QColor(236, 128, 128),                                // light
    QColor(222, 56, 56),                                  // medium
    QColor::fromRgb(design_colours::JournalBleedingMark), // heavy
};

} // namespace report_style
