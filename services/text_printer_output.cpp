#include "services/text_printer_output.h"

#include "services/services_text.h"

#include <cups/cups.h>
#include <QDir>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

QString printingError() {
    return ServicesText::tr("Error Printing text.");
}

// Hands the finished job to the print queue. Qt's own hand-over ignores the queue's
// answer, so a refused job would pass for a printed one.
void submitJob(const QString& printerName, const QString& file, const QString& title) {
    const QByteArray queue = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(u'/', 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        throw PrinterIoError(printingError());
    // A stopped queue takes the job but prints nothing until someone starts it again.
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
    cupsFreeDests(1, dest);
    if (stopped ||
        cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(file).constData(),
                       title.toLocal8Bit().constData(), 0, nullptr) == 0)
        throw PrinterIoError(printingError());
}

} // namespace

DefaultPrinterOutput::DefaultPrinterOutput() = default;

DefaultPrinterOutput::DefaultPrinterOutput(QString pdfFile)
    : m_pdfFile(std::move(pdfFile)) {}

DefaultPrinterOutput::~DefaultPrinterOutput() = default;

void DefaultPrinterOutput::open() {
    if (m_pdfFile.isEmpty()) {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            throw Error(ServicesText::tr("No default printer is installed"));
        m_printer = std::make_unique<QPrinter>(printer);
        if (!m_printer->isValid())
            throw Error(ServicesText::tr("Printer selected is not valid"));
        // The printer's driver writes the job into a file of ours, which close() hands
        // to the queue itself.
        m_job = std::make_unique<QTemporaryFile>(QDir::temp().filePath(u"zindara-job-XXXXXX"_s));
        if (!m_job->open())
            throw PrinterIoError(printingError());
        m_printer->setOutputFileName(m_job->fileName());
        m_queue = printer.printerName();
    } else {
        m_printer = std::make_unique<QPrinter>();
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfFile);
    }
    m_printer->setDocName(u"Zindara"_s);
    if (!m_painter.begin(m_printer.get()))
        throw PrinterIoError(printingError());
    m_y = 0;
}

void DefaultPrinterOutput::writeLine(const QString& line) {
    if (!m_painter.isActive())
        throw PrinterIoError(printingError());
    if (line.isEmpty()) {
        writeRow(QString());
        return;
    }
    // Break the line where it meets the right edge of the printable area.
    const qreal width = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
    QTextLayout layout(line, m_painter.font(), m_printer.get());
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
        row.setLineWidth(width);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        writeRow(line.mid(row.textStart(), row.textLength()));
    }
}

void DefaultPrinterOutput::writeRow(const QString& text) {
    const QFontMetricsF metrics(m_painter.font(), m_printer.get());
    const qreal height = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    if (m_y + metrics.height() > height) {
        if (!m_printer->newPage())
            throw PrinterIoError(printingError());
        m_y = 0;
    }
    m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
}

void DefaultPrinterOutput::close() {
    if (m_painter.isActive() && !m_painter.end())
        throw PrinterIoError(printingError());
    if (const std::unique_ptr<QTemporaryFile> job = std::move(m_job))
        submitJob(m_queue, job->fileName(), m_printer->docName());
}
