#pragma once

#include "engine/error.h"
#include "journal/journal.h"
#include "tests/support/tool_run.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The real sqlite3 tool on a journal's file: what another program sees of it.
inline ToolRun sqlite(const QString& path, const QString& sql) {
    return runTool(u"sqlite3"_s, {u"-batch"_s, path, sql});
}

// sqlite3's answer, which must have run: "" when it did not.
inline QString sqliteAnswer(const QString& path, const QString& sql) {
    const ToolRun run = sqlite(path, sql);
    EXPECT_EQ(run.exitCode, 0) << "sqlite3 " << sql.toStdString() << ": "
                               << run.errors.toStdString();
    return QString::fromUtf8(run.output).trimmed();
}

// Fails the test where the tool is missing, which the Quick start installs.
#define ASSERT_HAS_SQLITE3()                                                                       \
    ASSERT_TRUE(hasTool(u"sqlite3"_s)) << "the sqlite3 tool (Debian package sqlite3) is missing"

// Every name in a folder, hidden ones included: a stray -wal, -shm or half-made file shows.
inline QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permission bits, or -1 when nothing is there.
inline int modeOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// The text an Error carries, or "no error" when `write` throws none.
template <typename Write> QString errorOf(Write write) {
    try {
        write();
    } catch (const Error& error) {
        return error.text();
    }
    return u"no error"_s;
}
