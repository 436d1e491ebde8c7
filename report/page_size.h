#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

// What the user and the system say about paper, as Debian's libpaper and the C library
// read it. An empty field is one that is not set.
struct PaperPreferences {
    QString paperSize;  // PAPERSIZE: a paper's name, "a4" or "letter"
    QString paperConf;  // PAPERCONF: a file in papersize(5)'s form
    QString lcAll;      // LC_ALL, which overrides LC_PAPER
    QString lcPaper;    // LC_PAPER, a locale name such as "en_US.UTF-8"
    QString systemFile; // /etc/papersize

    // This process's environment and the system's file.
    static PaperPreferences ofSystem();
};

// The report's paper: the first of PAPERSIZE, the PAPERCONF file, the territory of the
// paper locale (LC_ALL, else LC_PAPER) and the system file that names A4 or Letter; a
// name the report does not know, a locale without a territory and a file that cannot be
// read are passed over. Failing all of them, the paper of the locale's territory: Letter
// in the Americas' Letter countries and the Philippines, A4 everywhere else.
QPageSize reportPageSize(const PaperPreferences& preferences, const QLocale& locale);

// The same with this system's preferences.
QPageSize reportPageSize(const QLocale& locale);
