#include "export_dialog/save_file_dialog.h"

#include <algorithm>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "ics" of "Calendar (*.ics)"; empty for a filter without one pattern of that form.
QString suffixOf(const QString& filter) {
    static const QRegularExpression pattern(uR"(\(\*\.(\w+)\))"_s);
    return pattern.match(filter).captured(1);
}

} // namespace

std::optional<SaveFileDialog::Answer> QtSaveFileDialog::ask(QWidget* parent,
                                                            const Request& request) {
    QFileDialog dialog(parent, request.caption);
    dialog.setOptions(m_options);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    const QString shown = request.filters.value(request.filter);
    dialog.selectNameFilter(shown);
    dialog.setDefaultSuffix(suffixOf(shown));
    const QFileInfo proposed(request.proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());

    // Qt's own dialog gives a proposed name the new filter's suffix; a name typed without
    // one gets it when saved.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Answer{dialog.selectedFiles().first(),
                  std::max<int>(0, request.filters.indexOf(dialog.selectedNameFilter()))};
}
