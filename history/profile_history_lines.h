#pragma once

#include "engine/profile_text.h"
#include "history/history_lines.h"

// The history lines of a settings file's text, as one read or write of the file holds it.
class ProfileHistoryLines final : public HistoryLines {
public:
    explicit ProfileHistoryLines(ProfileText& text)
        : m_text(text)
        , m_lines(text.keyLines(HistoryKeys::Start.section)) {}

    qsizetype count() const override { return m_lines.size(); }
    QString key(qsizetype i) const override { return m_lines.at(i).key; }
    QString value(qsizetype i) const override { return m_lines.at(i).value; }

    void remove(const QList<qsizetype>& lines) override {
        m_text.removeKeyLines(HistoryKeys::Start.section, lines);
        QList<ProfileText::KeyLine> kept;
        kept.reserve(m_lines.size() - lines.size());
        auto removed = lines.begin();
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (removed != lines.end() && *removed == i)
                ++removed;
            else
                kept.append(m_lines.at(i));
        }
        m_lines = std::move(kept);
    }
    void insert(qsizetype i, const QString& key, const QString& value) override {
        m_text.insertKeyLine(HistoryKeys::Start.section, i, key, value);
        m_lines.insert(i, {key, value});
    }

private:
    ProfileText& m_text;
    QList<ProfileText::KeyLine> m_lines;
};
