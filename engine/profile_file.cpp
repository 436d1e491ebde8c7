#include "engine/profile_file.h"

#include "engine/atomic_file.h"

#include <optional>
#include <QFile>

namespace {

constexpr QByteArrayView Utf8Bom("\xef\xbb\xbf");

// One line of the file as it stands, its line ending included.
struct Line {
    QByteArray bytes;
    qsizetype contentSize = 0;

    QByteArrayView content() const { return QByteArrayView(bytes).first(contentSize); }
    bool hasEnding() const { return bytes.size() > contentSize; }
};

struct KeyLine {
    QString key;
    QByteArrayView rawValue; // the text after the first '=', not trimmed
    qsizetype equalsAt = 0;
};

// The file as lines. A byte order mark that an editor put at the start is no part of
// the first line, so the first section is found after it; it is written back as it was.
struct Text {
    QByteArray bom;
    QList<Line> lines;
};

// LF, CRLF and a lone CR (old Mac files) each end a line, so no value can hold a CR and
// a file saved with CR endings is not one long line.
Text splitLines(const QByteArray& data) {
    Text text;
    const qsizetype bomSize = data.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    text.bom = data.first(bomSize);
    qsizetype start = bomSize;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data.at(end) != '\n' && data.at(end) != '\r')
            ++end;
        qsizetype next = end;
        if (end < data.size()) {
            next = end + 1;
            if (data.at(end) == '\r' && next < data.size() && data.at(next) == '\n')
                ++next;
        }
        text.lines.append(Line{data.sliced(start, next - start), end - start});
        start = next;
    }
    return text;
}

std::optional<QString> sectionName(QByteArrayView content) {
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
    return QString::fromUtf8(trimmed.sliced(1, close - 1)).trimmed();
}

std::optional<KeyLine> keyLine(QByteArrayView content) {
    const qsizetype equalsAt = content.indexOf('=');
    if (equalsAt < 0)
        return std::nullopt;
    return KeyLine{QString::fromUtf8(content.first(equalsAt)).trimmed(),
                   content.sliced(equalsAt + 1), equalsAt};
}

bool sameName(const QString& a, QStringView b) {
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and its key stand among the lines.
struct Location {
    qsizetype sectionLine = -1;     // the header of the first section of that name
    qsizetype keyLine = -1;         // the first line of that key in it
    qsizetype lastContentLine = -1; // the section's last non-blank line
};

Location locate(const QList<Line>& lines, QStringView section, QStringView key) {
    Location location;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView content = lines.at(i).content();
        if (const auto name = sectionName(content)) {
            if (inSection)
                break;
            if (sameName(*name, section)) {
                inSection = true;
                location.sectionLine = i;
                location.lastContentLine = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!content.trimmed().isEmpty())
            location.lastContentLine = i;
        if (location.keyLine < 0) {
            if (const auto parsed = keyLine(content); parsed && sameName(parsed->key, key))
                location.keyLine = i;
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
    if (value.size() > ProfileFile::MaxValueLength) {
        qsizetype length = ProfileFile::MaxValueLength;
        // Half a character beyond the basic plane would be no character at all.
        if (value.at(length - 1).isHighSurrogate() && value.at(length).isLowSurrogate())
            --length;
        value.truncate(length);
    }
    return value;
}

// New lines take the ending of the file's first line; a file without one gets LF.
QByteArray lineEndingOf(const QList<Line>& lines) {
    for (const Line& line : lines) {
        if (line.hasEnding())
            return line.bytes.sliced(line.contentSize);
    }
    return QByteArrayLiteral("\n");
}

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QString ProfileFile::readString(QStringView section, QStringView key,
                                const QString& defaultValue) const {
    const std::optional<QByteArray> data = readAll(m_path);
    if (!data)
        return defaultValue;
    const QList<Line> lines = splitLines(*data).lines;
    const Location location = locate(lines, section, key);
    if (location.keyLine < 0)
        return defaultValue;
    return cleanValue(keyLine(lines.at(location.keyLine).content())->rawValue);
}

bool ProfileFile::writeString(QStringView section, QStringView key, const QString& value) const {
    const std::optional<QByteArray> data = readAll(m_path);
    if (!data)
        return false;

    Text text = splitLines(*data);
    QList<Line>& lines = text.lines;
    const QByteArray eol = lineEndingOf(lines);
    const QByteArray keyValue = key.toUtf8() + '=' + value.toUtf8();

    const Location location = locate(lines, section, key);
    if (location.keyLine >= 0) {
        Line& line = lines[location.keyLine];
        const QByteArray ending = line.bytes.sliced(line.contentSize);
        const qsizetype equalsAt = keyLine(line.content())->equalsAt;
        const QByteArray content = line.bytes.left(equalsAt + 1) + value.toUtf8();
        line = Line{content + ending, content.size()};
    } else if (location.sectionLine >= 0) {
        Line& last = lines[location.lastContentLine];
        if (!last.hasEnding())
            last.bytes += eol;
        lines.insert(location.lastContentLine + 1, Line{keyValue + eol, keyValue.size()});
    } else {
        if (!lines.isEmpty() && !lines.last().hasEnding())
            lines.last().bytes += eol;
        const QByteArray header = '[' + section.toUtf8() + ']';
        lines.append(Line{header + eol, header.size()});
        lines.append(Line{keyValue + eol, keyValue.size()});
    }

    QByteArray bytes = text.bom;
    for (const Line& line : std::as_const(lines))
        bytes += line.bytes;
    return AtomicFile(m_path).replace(bytes);
}
