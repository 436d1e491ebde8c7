#pragma once

#include <ostream>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Readable failure messages for the Qt values the engine tests compare.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("invalid"));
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
    *os << '{' << list.join(u", "_qs).toStdString() << '}';
}
