#pragma once

#include "tests/support/temporary_directory.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Puts the help file the build compiled into `folder`, where a portable copy looks for it.
inline bool copyBuiltHelpFile(const TemporaryDirectory& folder) {
    return QFile::copy(QString::fromUtf8(ZINDARA_HELP_FILE), folder.filePath(u"Zindara.qch"_s));
}
