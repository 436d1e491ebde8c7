#include "export_dialog/export_target.h"

#include "export_dialog/export_flow.h"

#include <iterator>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct FormatName {
    ExportFormat format;
    const char* filter; // translated where the dialog is asked
    const char16_t* suffix;
};

constexpr FormatName Formats[] = {
    //: A filter of the file dialog: the pattern in brackets stays as it is.
    {ExportFormat::Calendar, QT_TRANSLATE_NOOP("ExportFlow", "Calendar (*.ics)"), u"ics"},
    //: A filter of the file dialog: the pattern in brackets stays as it is.
    {ExportFormat::Pdf, QT_TRANSLATE_NOOP("ExportFlow", "PDF document (*.pdf)"), u"pdf"},
    //: A filter of the file dialog: the pattern in brackets stays as it is.
    {ExportFormat::Journal, QT_TRANSLATE_NOOP("ExportFlow", "Journal (*.csv)"), u"csv"},
};

const FormatName& nameOf(ExportFormat format) {
    return Formats[static_cast<int>(format)];
}

} // namespace

QStringList exportFilters() {
    QStringList filters;
    for (const FormatName& name : Formats)
        filters.append(ExportFlow::tr(name.filter));
    return filters;
}

QString exportSuffix(ExportFormat format) {
    return QString::fromUtf16(nameOf(format).suffix);
}

ExportFormat exportFormatOfFilter(int index) {
    return index > 0 && index < int(std::size(Formats)) ? Formats[index].format : Formats[0].format;
}

QString proposedExportName(QDate lastMenstruation, ExportFormat format) {
    return u"zindara-"_s + lastMenstruation.toString(u"yyyy-MM-dd") + u'.' + exportSuffix(format);
}

ExportTarget exportTarget(const QString& chosenPath, ExportFormat filter) {
    const QFileInfo chosen(chosenPath);
    // As the file dialog's default suffix does: only a name without any dot gets one.
    if (!chosen.fileName().contains(u'.'))
        return {chosenPath + u'.' + exportSuffix(filter), filter, true};
    for (const FormatName& name : Formats)
        if (chosen.suffix().compare(QString::fromUtf16(name.suffix), Qt::CaseInsensitive) == 0)
            return {chosenPath, name.format, false};
    return {chosenPath, filter, false};
}
