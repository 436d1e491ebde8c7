#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What an outside program printed, for tests that read the program's files with real tools.
struct ToolRun {
    int exitCode = -1; // -1: it did not start, crashed or hung
    QByteArray output;
    QString errors;

    QStringList lines() const {
        QStringList lines = QString::fromUtf8(output).split(u'\n');
        lines.removeAll(QString());
        return lines;
    }
};

inline bool hasTool(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

inline ToolRun
runTool(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    ToolRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
