#include "translations/program_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

namespace {

// The program's translations, compiled in.
constexpr auto ProgramFolder = ":/translations";

// The names a translation of `uiLanguage` may have, the closest first: "pt_BR", then "pt".
QStringList translationNames(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names{name};
    if (const qsizetype cut = name.indexOf(u'_'); cut > 0)
        names.append(name.left(cut));
    return names;
}

bool isEnglish(const QString& name) {
    return name == u"en"_s || name == u"C"_s;
}

} // namespace

ProgramTranslations::ProgramTranslations(const QStringList& uiLanguages) {
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& name : translationNames(uiLanguage)) {
            if (isEnglish(name))
                return;
            // By its whole name: QTranslator would also take a shorter name's file.
            const QString file =
                QString::fromLatin1(ProgramFolder) + u"/zindara_"_s + name + u".qm"_s;
            if (QFile::exists(file) && m_program.load(file)) {
                m_language = name;
                QCoreApplication::installTranslator(&m_program);
                // Without Qt's own, the standard buttons stay English beside translated texts.
                if (m_qt.load(u"qt_"_s + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                    QCoreApplication::installTranslator(&m_qt);
                return;
            }
        }
    }
}

ProgramTranslations::~ProgramTranslations() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}
