#pragma once

#include "history/history_lines.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// History lines held as "key=value" texts, as the settings file would hand them over.
class ListedHistoryLines final : public HistoryLines {
public:
    explicit ListedHistoryLines(QStringList lines = {})
        : m_lines(std::move(lines)) {}

    const QStringList& lines() const { return m_lines; }

    qsizetype count() const override { return m_lines.size(); }
    QString key(qsizetype i) const override { return m_lines.at(i).section(u'=', 0, 0).trimmed(); }
    QString value(qsizetype i) const override { return m_lines.at(i).section(u'=', 1).trimmed(); }
    void remove(const QList<qsizetype>& lines) override {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            m_lines.removeAt(*line);
    }
    void insert(qsizetype i, const QString& key, const QString& value) override {
        m_lines.insert(i, key + u'=' + value);
    }

private:
    QStringList m_lines;
};

// "start=<date>" for each date.
inline QStringList startLines(const QList<QDate>& dates) {
    QStringList lines;
    for (const QDate date : dates)
        lines.append(u"start="_s + date.toString(Qt::ISODate));
    return lines;
}
