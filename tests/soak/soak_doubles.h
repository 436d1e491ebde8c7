#pragma once

#include "services/message_boxes.h"
#include "services/text_printer_output.h"
#include "tests/support/scripted_message_boxes.h"

#include <functional>
#include <random>

// Answers each box with one of its own buttons picked at random, queued on the scripted
// boxes just before they are asked, so they record every box and give that answer.
class RandomAnswers final : public MessageBoxes {
public:
    RandomAnswers(ScriptedMessageBoxes& script, std::mt19937& random)
        : m_script(script)
        , m_random(random) {}

    QMessageBox::StandardButton ask(const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override {
        const QList<QMessageBox::StandardButton> offered = offeredButtons(buttons);
        if (!offered.isEmpty()) {
            std::uniform_int_distribution<qsizetype> pick(0, offered.size() - 1);
            m_script.answerNext(offered[pick(m_random)]);
        }
        const QMessageBox::StandardButton answer = m_script.ask(title, text, icon, buttons);
        if (OnAnswered)
            OnAnswered(m_script.shown().last(), answer);
        return answer;
    }

    // Runs while the box is still "open", before the program sees the answer.
    std::function<void(const ScriptedMessageBoxes::Box&, QMessageBox::StandardButton)> OnAnswered;

private:
    ScriptedMessageBoxes& m_script;
    std::mt19937& m_random;
};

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
            throw PrinterIoError(u"printer went offline"_qs);
        }
    }

    PrintJob& m_job;
};
