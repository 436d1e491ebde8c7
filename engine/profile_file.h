#pragma once

#include <QString>

// A profile (INI) text file read and written one key at a time. Every call opens the
// file, reads or writes, and closes it: nothing is cached. A write changes only the
// line of its key and replaces the file atomically, so every other byte survives.
class ProfileFile {
public:
    static constexpr qsizetype MaxValueLength = 2047;

    explicit ProfileFile(QString path)
        : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    // Section and key names match without regard to case. The value is trimmed, loses
    // a pair of enclosing quotes and is cut at MaxValueLength UTF-16 units (never inside
    // a pair). A missing file, section or key gives `defaultValue`; a present empty value
    // gives "". Only the first section of a name and the first key in it count. Lines
    // end at LF, CRLF or CR; a UTF-8 byte order mark at the start is not content.
    QString readString(QStringView section, QStringView key, const QString& defaultValue) const;

    // Replaces the key's value where it stands; a missing key goes to the end of its
    // section, a missing section to the end of the file, a missing file is created.
    // New lines take the ending of the file's first line (LF for a new file).
    // Returns false when the file system refuses the write; the file is then unchanged.
    bool writeString(QStringView section, QStringView key, const QString& value) const;

private:
    QString m_path;
};
