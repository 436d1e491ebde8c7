#pragma once

#include "engine/engine_text.h"

#include <exception>
#include <QString>

// The one exception type of the program. Its text is shown to the user as it stands,
// so it is always the exact user-facing message.
class Error : public std::exception {
public:
    explicit Error(QString text)
        : m_text(std::move(text))
        , m_utf8(m_text.toUtf8()) {}

    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// A value as an error text quotes it: in single quotes, on one line that every reader
// shows whole. Control characters and line or paragraph separators are written as
// escapes ("\0", "\n", "\x1B", "\u2028"); a value longer than QuotedValueLength
// characters keeps its start and its end around "…".
inline constexpr qsizetype QuotedValueLength = 64;
QString quotedValue(QStringView value);

// What every refused write of a file says, the settings file's and an export's alike.
inline Error unableToWrite(const QString& path) {
    return Error(EngineText::tr("Unable to write to %1").arg(path));
}

// A write refused by another user's lock beside the file, which this user can neither
// check nor take over: the refusal as every other one reads in its box, then why, and
// what the user can do.
inline Error foreignLock(const QString& path, const QString& lockPath) {
    //: %1 is the file that was not written, %2 the lock file beside it.
    return Error(EngineText::tr("Unable to write to %1. Its lock file %2 belongs to another user "
                                "and cannot be taken over; removing that file lets the program "
                                "save.")
                     .arg(path, lockPath));
}

// A write refused for a value that would break its line of the file, or hide in it.
Error unableToWriteValue(const QString& path, QStringView value);
