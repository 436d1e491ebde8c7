#include "engine/profile_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

// One line of the file as it stands, its line ending included.
struct Line {
    QByteArray bytes;

    QByteArrayView content() const
    {
        QByteArrayView view(bytes);
        if (view.endsWith('\n'))
            view.chop(1);
        if (view.endsWith('\r'))
            view.chop(1);
        return view;
    }
};

struct KeyLine {
    QString key;
    QByteArrayView rawValue; // the text after the first '=', not trimmed
    qsizetype equalsAt = 0;
};

QList<Line> splitLines(const QByteArray& data)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        lines.append(Line{data.mid(start, next - start)});
        start = next;
    }
    return lines;
}

std::optional<QString> sectionName(QByteArrayView content)
{
    const QByteArrayView trimmed = content.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return QString::fromUtf8(trimmed.sliced(1, close - 1)).trimmed();
}

std::optional<KeyLine> keyLine(QByteArrayView content)
{
    const qsizetype equalsAt = content.indexOf('=');
    if (equalsAt < 0)
        return std::nullopt;
    return KeyLine{QString::fromUtf8(content.first(equalsAt)).trimmed(),
                   content.sliced(equalsAt + 1), equalsAt};
}

bool sameName(const QString& a, QStringView b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and its key stand among the lines.
struct Location {
    qsizetype sectionLine = -1; // the header of the first section of that name
    qsizetype keyLine = -1;     // the first line of that key in it
    qsizetype lastContentLine = -1; // the section's last non-blank line
};

Location locate(const QList<Line>& lines, QStringView section, QStringView key)
{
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

QString cleanValue(QByteArrayView raw)
{
    QString value = QString::fromUtf8(raw).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    value.truncate(ProfileFile::MaxValueLength);
    return value;
}

QByteArray lineEndingOf(const QByteArray& data)
{
    return data.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QString ProfileFile::readString(QStringView section, QStringView key,
                                const QString& defaultValue) const
{
    const std::optional<QByteArray> data = readAll(m_path);
    if (!data)
        return defaultValue;
    const QList<Line> lines = splitLines(*data);
    const Location location = locate(lines, section, key);
    if (location.keyLine < 0)
        return defaultValue;
    return cleanValue(keyLine(lines.at(location.keyLine).content())->rawValue);
}

bool ProfileFile::writeString(QStringView section, QStringView key, const QString& value) const
{
    if (QFileInfo(m_path).isDir())
        return false;
    const std::optional<QByteArray> data = readAll(m_path);
    if (!data)
        return false;

    const QByteArray eol = lineEndingOf(*data);
    QList<Line> lines = splitLines(*data);
    const QByteArray keyValue = key.toUtf8() + '=' + value.toUtf8() + eol;

    const Location location = locate(lines, section, key);
    if (location.keyLine >= 0) {
        Line& line = lines[location.keyLine];
        const QByteArray ending = line.bytes.mid(line.content().size());
        const qsizetype equalsAt = keyLine(line.content())->equalsAt;
        line.bytes = line.bytes.left(equalsAt + 1) + value.toUtf8() + ending;
    } else if (location.sectionLine >= 0) {
        Line& last = lines[location.lastContentLine];
        if (!last.bytes.endsWith('\n'))
            last.bytes += eol;
        lines.insert(location.lastContentLine + 1, Line{keyValue});
    } else {
        if (!lines.isEmpty() && !lines.last().bytes.endsWith('\n'))
            lines.last().bytes += eol;
        lines.append(Line{'[' + section.toUtf8() + ']' + eol});
        lines.append(Line{keyValue});
    }

    QSaveFile file(m_path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const Line& line : std::as_const(lines)) {
        if (file.write(line.bytes) != line.bytes.size()) {
            file.cancelWriting();
            return false;
        }
    }
    // commit() does not notice when the buffered bytes fail to reach the disk (a full
    // disk) and would put the short file in place of the old one.
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
