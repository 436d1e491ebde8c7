#pragma once

#include <ostream>
#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>

using namespace Qt::StringLiterals;

// Readable failure messages for the Qt values the tests compare, which GoogleTest would
// show as bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("invalid"));
}

inline void PrintTo(const QLocale& locale, std::ostream* os) {
    *os << locale.name().toStdString();
}

inline void PrintTo(const QTime& time, std::ostream* os) {
    *os << (time.isValid() ? time.toString(u"HH:mm:ss.zzz").toStdString() : std::string("invalid"));
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << 'x' << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.width() << 'x' << rect.height() << " at ";
    PrintTo(rect.topLeft(), os);
}

// Line endings and other control bytes are shown escaped, so a lost '\r' is visible.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes) {
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else
            *os << c;
    }
    *os << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(u", "_s).toStdString() << '}';
}

// Colours only where the test links Qt GUI; the tests below the windows do not.
#ifdef QT_GUI_LIB
#include <QColor>

inline void PrintTo(const QColor& colour, std::ostream* os) {
    *os << (colour.isValid() ? colour.name(colour.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb)
                                   .toStdString()
                             : std::string("invalid"));
}
#endif
