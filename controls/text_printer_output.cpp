#include "controls/text_printer_output.h"

#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QTextLayout>

void DefaultPrinterOutput::open() {
    if (m_pdfFile.isEmpty()) {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (printer.isNull())
            throw Error(u"No default printer is installed"_qs);
        m_printer = std::make_unique<QPrinter>(printer);
        if (!m_printer->isValid())
            throw Error(u"Printer selected is not valid"_qs);
    } else {
        m_printer = std::make_unique<QPrinter>();
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfFile);
    }
    m_printer->setDocName(u"Zindara"_qs);
    if (!m_painter.begin(m_printer.get()))
        throw PrinterIoError(u"Error Printing text."_qs);
    m_y = 0;
}

void DefaultPrinterOutput::writeLine(const QString& line) {
    if (!m_painter.isActive())
        throw PrinterIoError(u"Error Printing text."_qs);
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
            throw PrinterIoError(u"Error Printing text."_qs);
        m_y = 0;
    }
    m_painter.drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
}

void DefaultPrinterOutput::close() {
    if (m_painter.isActive() && !m_painter.end())
        throw PrinterIoError(u"Error Printing text."_qs);
}
