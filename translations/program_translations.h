#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts, and Qt's own for its standard dialogs and buttons, in the first of
// the user's languages the program speaks. English, the language of the texts in the code,
// needs no translation: a user whose first such language is English, or who asks for none
// the program speaks, sees the texts as they are written.
class ProgramTranslations {
public:
    // Installs the translations for the first of `uiLanguages` (BCP 47 names in the order
    // the user prefers them, as QLocale gives them from LANGUAGE and the locale) that the
    // program speaks, until destroyed. Needs the Qt application object.
    explicit ProgramTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
    ~ProgramTranslations();

    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // The language installed, as its translation file names it ("de", "pt_BR"); empty for
    // English.
    const QString& language() const { return m_language; }

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};
