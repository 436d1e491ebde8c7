#pragma once

#include <QString>

// Makes the folder that is to hold `filePath`, and every missing folder above it, for its
// owner only (0700), as a per-user configuration folder should be. A folder that exists
// keeps its mode; one that cannot be made is left for the write that follows to report.
void createMissingFolder(const QString& filePath);
