#include "engine/profile_text.h"

#include <algorithm>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr QByteArrayView Utf8Bom("\xef\xbb\xbf");
constexpr QByteArrayView Utf16LittleEndianBom("\xff\xfe");
constexpr QByteArrayView Utf16BigEndianBom("\xfe\xff");
// UTF-32's marks begin like UTF-16's, so they are told apart first.
constexpr QByteArrayView Utf32LittleEndianBom("\xff\xfe\0\0", 4);
constexpr QByteArrayView Utf32BigEndianBom("\0\0\xfe\xff", 4);

// One line of the text, by its offsets.
struct Line {
    qsizetype start = 0;
    qsizetype contentEnd = 0; // where its line ending begins
    qsizetype end = 0;        // where the next line begins

    bool hasEnding() const { return end > contentEnd; }
};

// The line that begins at `start`. LF, CRLF and a lone CR (old Mac files) each end a
// line, so no value can hold a CR and a file saved with CR endings is not one long line.
Line lineAt(QByteArrayView text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    Line line{start, end, end};
    if (end < text.size()) {
        line.end = end + 1;
        if (text[end] == '\r' && line.end < text.size() && text[line.end] == '\n')
            ++line.end;
    }
    return line;
}

QByteArrayView contentOf(QByteArrayView text, const Line& line) {
    return text.sliced(line.start, line.contentEnd - line.start);
}

// The name between the brackets of a section header, not yet trimmed.
std::optional<QByteArrayView> sectionName(QByteArrayView content) {
    QByteArrayView trimmed = content.trimmed();
    // A byte order mark starting a line (a file appended to another) is ignored, as
    // QString::fromUtf8 ignores one before a key name or a value.
    if (trimmed.startsWith(Utf8Bom))
        trimmed = trimmed.sliced(Utf8Bom.size()).trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.sliced(1, close - 1);
}

// Whether the line can be a section header at all: its first non-blank byte opens one, or
// starts a byte order mark. Most lines are not, and are passed over at once.
bool mayBeSectionHeader(QByteArrayView content) {
    for (const char c : content) {
        if (c != ' ' && c != '\t' && c != '\v' && c != '\f')
            return c == '[' || c == Utf8Bom[0];
    }
    return false;
}

bool sameName(QByteArrayView raw, QStringView name) {
    // Plain ASCII, as names are, compares without decoding; trimming is then the same.
    const QByteArrayView trimmed = raw.trimmed();
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return uchar(c) < 0x80; }))
        return trimmed.size() == name.size() &&
               QLatin1StringView(trimmed).compare(name, Qt::CaseInsensitive) == 0;
    return QString::fromUtf8(raw).trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// The start of the line that holds `at`, looking back no further than `lineStart`, where
// a line is known to begin.
qsizetype lineStartOf(QByteArrayView text, qsizetype at, qsizetype lineStart) {
    while (at > lineStart && text[at - 1] != '\n' && text[at - 1] != '\r')
        --at;
    return at;
}

// Where a section and its key stand in the text.
struct Location {
    std::optional<Line> section; // the header of the first section of that name
    std::optional<Line> key;     // the first line of that key in it
    qsizetype equalsAt = -1;     // the offset of the key's '='
    Line lastContent;            // the section's last non-blank line
};

// A read needs no more than the key's line; a write needs the end of its section.
enum class Extent { UpToTheKey, WholeSection };

Location locate(QByteArrayView text, QStringView section, QStringView key, Extent extent) {
    Location location;
    bool inSection = false;
    for (qsizetype start = 0; start < text.size();) {
        // Until the section begins only headers count, and only a line with a bracket can
        // be one: the search goes straight to the next.
        if (!inSection) {
            const qsizetype bracket = text.indexOf('[', start);
            if (bracket < 0)
                break;
            start = lineStartOf(text, bracket, start);
        }
        const Line line = lineAt(text, start);
        start = line.end;
        const QByteArrayView content = contentOf(text, line);
        if (const auto name = mayBeSectionHeader(content) ? sectionName(content) : std::nullopt) {
            if (inSection)
                break;
            if (sameName(*name, section)) {
                inSection = true;
                location.section = line;
                location.lastContent = line;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!content.trimmed().isEmpty())
            location.lastContent = line;
        if (location.key)
            continue;
        const qsizetype equalsAt = content.indexOf('=');
        if (equalsAt >= 0 && sameName(content.first(equalsAt), key)) {
            location.key = line;
            location.equalsAt = line.start + equalsAt;
            if (extent == Extent::UpToTheKey)
                break;
        }
    }
    return location;
}

QString cleanValue(QByteArrayView raw) {
    QString value = QString::fromUtf8(raw).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    if (value.size() > ProfileText::MaxValueLength) {
        qsizetype length = ProfileText::MaxValueLength;
        // Half a character beyond the basic plane would be no character at all.
        if (value.at(length - 1).isHighSurrogate() && value.at(length).isLowSurrogate())
            --length;
        value.truncate(length);
    }
    return value;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// New lines take the ending of the first line that has one; a text without one gets LF.
QByteArray lineEndingOf(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return QByteArrayLiteral("\n");
        if (text[i] == '\r')
            return i + 1 < text.size() && text[i + 1] == '\n' ? QByteArrayLiteral("\r\n")
                                                              : QByteArrayLiteral("\r");
    }
    return QByteArrayLiteral("\n");
}

// Every key line of every section of the name, and the last non-blank line of the last
// of those sections.
struct SectionLines {
    QList<Line> keys;
    std::optional<Line> lastContent;
};

SectionLines sectionLines(QByteArrayView text, QStringView section) {
    SectionLines lines;
    bool inSection = false;
    for (qsizetype start = 0; start < text.size();) {
        const Line line = lineAt(text, start);
        start = line.end;
        const QByteArrayView content = contentOf(text, line);
        if (const auto name = sectionName(content)) {
            inSection = sameName(*name, section);
            if (inSection)
                lines.lastContent = line;
            continue;
        }
        if (!inSection)
            continue;
        if (!content.trimmed().isEmpty())
            lines.lastContent = line;
        if (content.contains('='))
            lines.keys.append(line);
    }
    return lines;
}

// A new key line after `lastContent`, the last non-blank line of its section, or with a
// new section at the end of the text when there is no such section.
void addKeyLine(QByteArray& text, QStringView section, const std::optional<Line>& lastContent,
                const QByteArray& keyLine, const QByteArray& eol) {
    if (lastContent) {
        text.insert(lastContent->end, lastContent->hasEnding() ? keyLine : eol + keyLine);
        return;
    }
    if (!text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r'))
        text += eol;
    text += '[' + section.toUtf8() + ']' + eol + keyLine;
}

QStringConverter::Encoding converterOf(bool littleEndian) {
    return littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

} // namespace

ProfileText::ProfileText(const QByteArray& fileBytes) {
    if (fileBytes.startsWith(Utf32LittleEndianBom) || fileBytes.startsWith(Utf32BigEndianBom)) {
        m_text = fileBytes;
        m_writable = false;
        return;
    }
    const bool littleEndian = fileBytes.startsWith(Utf16LittleEndianBom);
    if (!littleEndian && !fileBytes.startsWith(Utf16BigEndianBom)) {
        // Without a mark the text is the file's bytes themselves, shared, not copied.
        const bool marked = fileBytes.startsWith(Utf8Bom);
        m_byteOrderMark = marked ? Utf8Bom.toByteArray() : QByteArray();
        m_text = marked ? fileBytes.sliced(Utf8Bom.size()) : fileBytes;
        return;
    }
    m_encoding = littleEndian ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
    m_byteOrderMark = fileBytes.first(Utf16LittleEndianBom.size());
    const QByteArrayView body = QByteArrayView(fileBytes).sliced(m_byteOrderMark.size());
    // The mark is already gone; a second one belongs to the text.
    QStringDecoder decode(converterOf(littleEndian), QStringConverter::Flag::ConvertInitialBom);
    m_text = QString(decode(body)).toUtf8();
    // A broken character, half a pair or an odd last byte, reads as U+FFFD, which would
    // not write back as it stood.
    m_writable = this->fileBytes() == fileBytes;
}

QString ProfileText::value(QStringView section, QStringView key,
                           const QString& defaultValue) const {
    const Location where = locate(m_text, section, key, Extent::UpToTheKey);
    if (!where.key)
        return defaultValue;
    const qsizetype valueStart = where.equalsAt + 1;
    return cleanValue(
        QByteArrayView(m_text).sliced(valueStart, where.key->contentEnd - valueStart));
}

void ProfileText::setValue(QStringView section, QStringView key, const QString& value) {
    if (!accepts(value))
        return;
    const Location where = locate(m_text, section, key, Extent::WholeSection);
    const QByteArray eol = lineEndingOf(m_text);
    if (where.key) {
        // The blanks around the old value stay: "menses = 4" becomes "menses = 5".
        qsizetype start = where.equalsAt + 1;
        qsizetype end = where.key->contentEnd;
        while (start < end && isBlank(m_text.at(start)))
            ++start;
        while (end > start && isBlank(m_text.at(end - 1)))
            --end;
        m_text.replace(start, end - start, value.toUtf8());
        return;
    }
    addKeyLine(m_text, section, where.section ? std::optional(where.lastContent) : std::nullopt,
               key.toUtf8() + '=' + value.toUtf8() + eol, eol);
}

QList<ProfileText::KeyLine> ProfileText::keyLines(QStringView section) const {
    QList<KeyLine> lines;
    const SectionLines found = sectionLines(m_text, section);
    for (const Line& line : found.keys) {
        const QByteArrayView content = contentOf(m_text, line);
        const qsizetype equalsAt = content.indexOf('=');
        lines.append({QString::fromUtf8(content.first(equalsAt)).trimmed(),
                      cleanValue(content.sliced(equalsAt + 1))});
    }
    return lines;
}

void ProfileText::removeKeyLines(QStringView section, const QList<qsizetype>& indices) {
    if (m_refusedValue)
        return;
    const QList<Line> keys = sectionLines(m_text, section).keys;
    const QByteArrayView text(m_text);
    QByteArray kept;
    kept.reserve(m_text.size());
    qsizetype from = 0;
    for (const qsizetype index : indices) {
        const Line& line = keys.at(index);
        kept += text.sliced(from, line.start - from);
        from = line.end;
    }
    kept += text.sliced(from);
    m_text = std::move(kept);
}

void ProfileText::insertKeyLine(QStringView section, qsizetype index, QStringView key,
                                QStringView value) {
    if (!accepts(value))
        return;
    const SectionLines lines = sectionLines(m_text, section);
    const QByteArray eol = lineEndingOf(m_text);
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8() + eol;
    if (index < lines.keys.size())
        m_text.insert(lines.keys.at(index).start, keyLine);
    else
        addKeyLine(m_text, section, lines.lastContent, keyLine, eol);
}

bool ProfileText::accepts(QStringView value) {
    if (!m_refusedValue && std::any_of(value.begin(), value.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        }))
        m_refusedValue = value.toString();
    return !m_refusedValue;
}

std::optional<QByteArray> ProfileText::fileBytes() const {
    if (!m_writable || m_refusedValue)
        return std::nullopt;
    if (m_encoding == Encoding::Utf8)
        return m_byteOrderMark + m_text;
    QStringEncoder encode(converterOf(m_encoding == Encoding::Utf16LittleEndian));
    return m_byteOrderMark + QByteArray(encode(QString::fromUtf8(m_text)));
}
