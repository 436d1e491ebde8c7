#pragma once

#include <optional>
#include <QHelpEngineCore>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// One compiled help file (.qch), opened read-only through a help collection of its own in a
// temporary directory, so nothing is written beside the program. Topic numbers reach their
// pages through the keyword identifiers "topic-<n>"; the default page is "contents".
class HelpFile {
public:
    explicit HelpFile(const QString& path);

    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    const QString& path() const { return m_path; }
    // False when the file is missing or is no compiled help file.
    bool isOpen() const { return !m_namespace.isEmpty(); }

    std::optional<QUrl> topicPage(int topic) const;
    std::optional<QUrl> defaultPage() const;
    // The index, sorted as the help file holds it.
    QStringList keywords() const;
    std::optional<QUrl> keywordPage(const QString& keyword) const;

    // A page, picture or style sheet of the file; empty when the file has none at `url`.
    QByteArray fileData(const QUrl& url) const;

private:
    std::optional<QUrl> identifierPage(const QString& id) const;

    QString m_path;
    QTemporaryDir m_collectionDirectory;
    QHelpEngineCore m_engine;
    QString m_namespace;
};
