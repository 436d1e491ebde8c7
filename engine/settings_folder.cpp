#include "engine/settings_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

void createMissingFolder(const QString& filePath) {
    QStringList missing;
    for (QString folder = QFileInfo(filePath).absolutePath(); !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString& folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
    }
}
