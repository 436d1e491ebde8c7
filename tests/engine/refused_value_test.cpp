// No value the settings file's writers set may change the file's lines: every writer,
// with every kind of control character, is refused as a whole and leaves the file as
// it was; what the reader keeps on one line is written and reads back as it was given.
#include "calendar_export/export_choices_file.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr auto FileName = "Zindara.INI";
const QString HistorySection = u"PERIOD_HISTORY"_s;

// The five keys, a history, a comment and a section of someone else's, with Windows line
// endings, so that a write which touches anything at all shows.
const QByteArray Stored = "; Zindara\r\n"
                          "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n"
                          "[CYCLE]\r\nmenses=4\r\nperiod=30\r\nluteal_phase=13\r\n"
                          "[GOAL]\r\npregnant=true\r\n"
                          "[PERIOD_HISTORY]\r\nstart=2010-02-01\r\n"
                          "[Notes]\r\nmood = 'fine'\r\n";

// One of the settings file's writers, made to carry `value`, and what the file reads back
// in its place.
struct Writer {
    const char* name;
    std::function<void(const QString& path, const Clock& clock, const QString& value)> write;
    std::function<QString(const SettingsFile& file)> readBack;

    friend void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
};

const DateValue March15 = DateValue::fromDate(QDate(2010, 3, 15));

// A last menstruation date's write as the history's takes part in it: the value goes
// into a history line added in the same replacement.
void writeDateWithLine(const QString& path, const Clock& clock, const QString& value,
                       const std::optional<CycleLengths>& lengths) {
    SettingsFile(path, clock).edit([&](ProfileText& text) {
        text.insertKeyLine(HistorySection, text.keyLines(HistorySection).size(), u"start", value);
        SettingsFile::setLastMenstruation(text, March15, lengths);
        return true;
    });
}

QString lastHistoryLine(const SettingsFile& file) {
    return file.text().keyLines(HistorySection).constLast().value;
}

QString exportFolder(const SettingsFile& file) {
    return ExportChoicesFile(file).read().folder;
}

const Writer Writers[] = {
    {"ExportFolder",
     [](const QString& path, const Clock& clock, const QString& value) {
         ExportChoicesFile(SettingsFile(path, clock)).write({value, {2}});
     },
     exportFolder},
    // The reminder would be written after the folder: it is not remembered either.
    {"ExportFolderAndReminder",
     [](const QString& path, const Clock& clock, const QString& value) {
         ExportChoicesFile(SettingsFile(path, clock)).write({value, {5}});
     },
     exportFolder},
    {"HistoryLineOfTheLastMenstruationDate",
     [](const QString& path, const Clock& clock, const QString& value) {
         writeDateWithLine(path, clock, value, std::nullopt);
     },
     lastHistoryLine},
    {"HistoryLineOfTheCycleParameters",
     [](const QString& path, const Clock& clock, const QString& value) {
         writeDateWithLine(path, clock, value, CycleLengths{5, 29, 12});
     },
     lastHistoryLine},
    // The goal's and the date's way: a key's value replaced where it stands.
    {"KeyOfAnEdit",
     [](const QString& path, const Clock& clock, const QString& value) {
         SettingsFile(path, clock).edit([&value](ProfileText& text) {
             text.setValue(u"GOAL", u"pregnant", value);
             return true;
         });
     },
     [](const SettingsFile& file) { return file.text().value(u"GOAL", u"pregnant", QString()); }},
    // The history file's way: a line of its own.
    {"LineOfAnEdit",
     [](const QString& path, const Clock& clock, const QString& value) {
         SettingsFile(path, clock).edit([&value](ProfileText& text) {
             text.insertKeyLine(HistorySection, 0, u"start", value);
             return true;
         });
     },
     [](const SettingsFile& file) { return file.text().keyLines(HistorySection).at(0).value; }},
};

struct Value {
    const char* name;
    QString text;
    const char* shown; // as the refusal quotes it; nullptr: the value is written
};

void PrintTo(const Value& v, std::ostream* os) {
    *os << v.name;
}

// The reader ends a line at LF and CR only; every other control character is refused
// too, since it would stand in the file unseen. Unicode's line and paragraph separators
// end no line of the reader's and are no control characters.
const Value Values[] = {
    {"Lf", u"/home/me/a\nb"_s, "'/home/me/a\\nb'"},
    {"Cr", u"/home/me/a\rb"_s, "'/home/me/a\\rb'"},
    {"CrLf", u"/home/me/a\r\nb"_s, "'/home/me/a\\r\\nb'"},
    {"ForgedSections",
     u"/tmp/x\n[PERIOD_HISTORY]\nstart=2009-01-01\n[LAST_MENSTRUATION]\nMDate=1/1/2000"_s,
     // Long enough to be quoted by its two ends.
     "'/tmp/x\\n[PERIOD_HISTORY]\\nstart=20\xe2\x80\xa6ST_MENSTRUATION]\\nMDate=1/1/2000'"},
    {"Nul", u"/home/me/a"_s + QChar(u'\0') + u"b"_s, "'/home/me/a\\0b'"},
    {"Tab", u"/home/me/a\tb"_s, "'/home/me/a\\tb'"},
    {"Escape", u"/home/me/a\x1b[2Jb"_s, "'/home/me/a\\x1B[2Jb'"},
    {"UnitSeparator", u"/home/me/a\x1f"_s, "'/home/me/a\\x1F'"},
    {"Delete", u"/home/me/a\x7f"_s, "'/home/me/a\\x7F'"},
    {"NextLine", u"/home/me/a\u0085b"_s, "'/home/me/a\\u0085b'"},
    {"LastC1Control", u"/home/me/a\u009fb"_s, "'/home/me/a\\u009Fb'"},
    {"LineSeparator", u"/home/me/a\u2028b"_s, nullptr},
    {"ParagraphSeparator", u"/home/me/a\u2029b"_s, nullptr},
    {"BackslashAndN", u"C:\\new\\"_s, nullptr},
    {"Plain", u"/home/me/Documents"_s, nullptr},
};

class RefusedValueTest : public ::testing::TestWithParam<std::tuple<Writer, Value>> {
protected:
    QString path() const { return dir.filePath(FileName); }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TemporaryDirectory dir;
    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
};

TEST_P(RefusedValueTest, IsRefusedWholeAndLeavesTheFileAsItWas) {
    const auto& [writer, value] = GetParam();
    dir.write(FileName, Stored);

    if (!value.shown) {
        writer.write(path(), clock, value.text);
        EXPECT_EQ(writer.readBack(SettingsFile(path(), clock)), value.text);
        return;
    }
    try {
        writer.write(path(), clock, value.text);
        ADD_FAILURE() << "the value was written";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_s + path() + u": the value "_s +
                                    QString::fromUtf8(value.shown) +
                                    u" holds a line break or another control character"_s);
    }
    EXPECT_EQ(dir.read(FileName), Stored);
    EXPECT_EQ(entries(), QStringList{FileName}) << "no lock or temporary file stays behind";
}

INSTANTIATE_TEST_SUITE_P(Writers, RefusedValueTest,
                         ::testing::Combine(::testing::ValuesIn(Writers),
                                            ::testing::ValuesIn(Values)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + '_' +
                                    std::get<1>(info.param).name;
                         });

// A refused first write creates no file.
TEST(RefusedValueWithoutAFileTest, CreatesNoFile) {
    const TemporaryDirectory dir;
    const FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_THROW(writer.write(dir.filePath(FileName), clock, u"a\nb"_s), Error);
        EXPECT_TRUE(
            QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

} // namespace
