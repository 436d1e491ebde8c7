#pragma once

#include <QString>
#include <string>

// `text` as part of a test's name, where GoogleTest allows only letters, digits and '_':
// every other character becomes '_', and no text at all reads "Empty".
inline std::string nameFromText(const QString& text) {
    if (text.isEmpty())
        return "Empty";
    std::string name;
    for (const QChar c : text)
        name += (c.isLetterOrNumber() && c.unicode() < 128) ? char(c.unicode()) : '_';
    return name;
}
