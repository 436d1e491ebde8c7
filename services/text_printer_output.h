#pragma once

#include "engine/error.h"

#include <memory>
#include <QFont>
#include <QPainter>
#include <QPrinter>

class QTemporaryFile;

// An input/output failure of the printer while a job is open.
class PrinterIoError : public Error {
public:
    using Error::Error;
};

// Plain text to a printer, a line at a time.
class TextPrinterOutput {
public:
    virtual ~TextPrinterOutput() = default;

    // Starts the job; a printer that is missing or invalid throws Error with its own text.
    virtual void open() = 0;
    virtual void writeLine(const QString& line) = 0;
    // Ends the job with what was written.
    virtual void close() = 0;
};

// Prints on the default printer, or into a PDF file, in the printer's default font.
// Long lines wrap at the edge of the printable area; a full page starts the next.
// The job goes to the print queue when the output is closed; a queue that is stopped or
// refuses the job is an input/output error of the printer.
class DefaultPrinterOutput final : public TextPrinterOutput {
public:
    DefaultPrinterOutput();
    explicit DefaultPrinterOutput(QString pdfFile);
    ~DefaultPrinterOutput() override;

    void open() override;
    void writeLine(const QString& line) override;
    void close() override;

private:
    void writeRow(const QString& text);

    QString m_pdfFile;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    qreal m_y = 0;
    // The job as the printer's driver laid it out, until the queue takes it.
    std::unique_ptr<QTemporaryFile> m_job;
    QString m_queue;
};
