#include "engine/error.h"

using namespace Qt::StringLiterals;

namespace {

// All of them lie in the basic plane, so a pair of surrogates is never one.
bool isShownAsEscape(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString escaped(QChar c) {
    switch (c.unicode()) {
    case u'\0':
        return u"\\0"_s;
    case u'\t':
        return u"\\t"_s;
    case u'\n':
        return u"\\n"_s;
    case u'\r':
        return u"\\r"_s;
    default:
        break;
    }
    const bool ascii = c.unicode() < 0x80;
    return (ascii ? u"\\x"_s : u"\\u"_s) +
           QString::number(c.unicode(), 16).toUpper().rightJustified(ascii ? 2 : 4, u'0');
}

// A backslash stays as it is: a path or a date reads as typed, and the escapes only
// stand for what would not show at all.
void appendVisibly(QString& text, QStringView part) {
    for (const QChar c : part) {
        if (isShownAsEscape(c))
            text += escaped(c);
        else
            text += c;
    }
}

// Where a cut at `at` falls without splitting a pair of surrogates.
qsizetype cutBefore(QStringView value, qsizetype at) {
    return at > 0 && at < value.size() && value.at(at).isLowSurrogate() &&
                   value.at(at - 1).isHighSurrogate()
               ? at - 1
               : at;
}

} // namespace

QString quotedValue(QStringView value) {
    QString text = u"'"_s;
    if (value.size() <= QuotedValueLength) {
        appendVisibly(text, value);
    } else {
        const qsizetype kept = QuotedValueLength - 1; // the ellipsis takes one
        const qsizetype headEnd = cutBefore(value, kept - kept / 2);
        const qsizetype tailStart = cutBefore(value, value.size() - kept / 2);
        appendVisibly(text, value.first(headEnd));
        text += u'\u2026';
        appendVisibly(text, value.sliced(tailStart));
    }
    return text + u'\'';
}

Error unableToWriteValue(const QString& path, QStringView value) {
    //: %1 is the file, %2 the value in quotes.
    return Error(EngineText::tr("Unable to write to %1: the value %2 holds a line break or "
                                "another control character")
                     .arg(path, quotedValue(value)));
}
