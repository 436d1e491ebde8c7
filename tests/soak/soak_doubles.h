#pragma once

#include "services/text_printer_output.h"

using namespace Qt::StringLiterals;

// One print job as the printer saw it.
struct PrintJob {
    // Where the printer fails: -1 never, 0 on opening, n on writing the n-th line, and
    // one past the last line on closing. It fails there once.
    int failAt = -1;
    bool failed = false;
    bool opened = false;
    int closeCalls = 0;
    QStringList lines;
};

// Records a job, and fails at the job's chosen point with an input/output error.
class RecordingPrinter final : public TextPrinterOutput {
public:
    explicit RecordingPrinter(PrintJob& job)
        : m_job(job) {}

    void open() override {
        failAt(0);
        m_job.opened = true;
    }
    void writeLine(const QString& line) override {
        failAt(static_cast<int>(m_job.lines.size()) + 1);
        m_job.lines.append(line);
    }
    void close() override {
        ++m_job.closeCalls;
        failAt(static_cast<int>(m_job.lines.size()) + 1);
    }

private:
    void failAt(int point) {
        if (!m_job.failed && m_job.failAt == point) {
            m_job.failed = true;
            throw PrinterIoError(u"printer went offline"_s);
        }
    }

    PrintJob& m_job;
};
