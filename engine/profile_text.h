#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

// The text of a profile (INI) file as one read found it, looked up and changed in memory
// without copying its lines: every lookup walks the text by offsets.
//
// Section and key names match without regard to case; for a key's value only the first
// section of a name and the first key in it count. Lines end at LF, CRLF or CR. The text is UTF-8
// (any bytes are kept as they are); a byte order mark at its start is no part of the first line. A
// file that starts with UTF-16's byte order mark, little or big endian, is read as UTF-16 and
// written back as UTF-16 with the same mark and line endings.
//
// No value written changes the lines: one holding a control character, CR and LF among
// them, is refused (see setValue).
class ProfileText {
public:
    static constexpr qsizetype MaxValueLength = 2047;

    // The empty text, as a missing file reads.
    ProfileText() = default;
    explicit ProfileText(const QByteArray& fileBytes);

    // The value trimmed, without a pair of enclosing quotes and cut at MaxValueLength
    // UTF-16 units (never inside a pair). A missing section or key gives `defaultValue`;
    // a present empty value gives "".
    QString value(QStringView section, QStringView key, const QString& defaultValue) const;

    // Replaces the key's value where it stands, keeping the blanks around it; a missing
    // key goes to the end of its section, a missing section to the end of the text. New
    // lines take the ending of the first line (LF when no line has one).
    //
    // A value holding a control character (Unicode's category Cc: C0, DEL and C1) is
    // refused: CR and LF would end its line and start one the reader takes for the
    // user's, the others would stand in it unseen. The text stays as it was and takes no
    // further change; refusedValue() names the value and fileBytes() gives nothing, so
    // the whole change is refused, not a part of it. Unicode's line and paragraph
    // separators end no line here and are written as they are.
    void setValue(QStringView section, QStringView key, const QString& value);

    struct KeyLine {
        QString key;   // trimmed
        QString value; // as value() reads it
    };

    // The key lines of every section of the name, in the order they stand, for a section
    // whose lines are a list rather than keys: a second section of the name continues it.
    QList<KeyLine> keyLines(QStringView section) const;

    // Takes out those lines at `indices`, given in ascending order, with their line
    // endings, in one pass over the text however many they are; nothing after a refused value.
    void removeKeyLines(QStringView section, const QList<qsizetype>& indices);

    // A new line "key=value" before the `index`th of them. At their count it follows the
    // last non-blank line of the last section of the name, or opens the section at the end
    // of the text. A value is refused as setValue refuses it.
    void insertKeyLine(QStringView section, qsizetype index, QStringView key, QStringView value);

    // The first value refused, if any.
    const std::optional<QString>& refusedValue() const { return m_refusedValue; }

    // The file's bytes with the changes, in the encoding the file came in. Nothing when
    // that encoding cannot give back every other byte as it was (UTF-16 with a broken
    // character, UTF-32), since a write would then damage what it does not change, and
    // nothing after a value was refused.
    std::optional<QByteArray> fileBytes() const;

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    // Whether `value` may be written; records it as refused when not.
    bool accepts(QStringView value);

    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_byteOrderMark;
    QByteArray m_text; // UTF-8, or the file's own bytes
    bool m_writable = true;
    std::optional<QString> m_refusedValue;
};
