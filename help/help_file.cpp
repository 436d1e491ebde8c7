#include "help/help_file.h"

#include <QFileInfo>
#include <QHelpFilterEngine>
#include <QHelpLink>

using namespace Qt::StringLiterals;

namespace {

std::optional<QUrl> firstPage(const QList<QHelpLink>& links) {
    if (links.isEmpty())
        return std::nullopt;
    return links.first().url;
}

} // namespace

HelpFile::HelpFile(const QString& path)
    : m_path(path)
    , m_engine(m_collectionDirectory.filePath(u"zindara.qhc"_s)) {
    if (!m_collectionDirectory.isValid() || !QFileInfo(path).isFile())
        return;
    m_engine.setReadOnly(false);
    m_engine.setUsesFilterEngine(true);
    if (!m_engine.setupData() || !m_engine.registerDocumentation(path))
        return;
    m_namespace = QHelpEngineCore::namespaceName(path);
}

std::optional<QUrl> HelpFile::topicPage(int topic) const {
    return identifierPage(u"topic-%1"_s.arg(topic));
}

std::optional<QUrl> HelpFile::defaultPage() const {
    return identifierPage(u"contents"_s);
}

QStringList HelpFile::keywords() const {
    if (!isOpen())
        return {};
    return m_engine.filterEngine()->indices();
}

std::optional<QUrl> HelpFile::keywordPage(const QString& keyword) const {
    if (!isOpen())
        return std::nullopt;
    return firstPage(m_engine.documentsForKeyword(keyword));
}

QByteArray HelpFile::fileData(const QUrl& url) const {
    if (!isOpen())
        return {};
    return m_engine.fileData(url);
}

std::optional<QUrl> HelpFile::identifierPage(const QString& id) const {
    if (!isOpen())
        return std::nullopt;
    return firstPage(m_engine.documentsForIdentifier(id));
}
