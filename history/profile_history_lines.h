#pragma once

#include "engine/profile_text.h"
#include "history/history_lines.h"

// The history lines of a settings file's text, as one read or write of the file holds it.
class ProfileHistoryLines final : public HistoryLines {
public:
    explicit ProfileHistoryLines(ProfileText& text)
        : m_text(text)
        , m_lines(text.keyLines(Section)) {}

    qsizetype count() const override { return m_lines.size(); }
    QString key(qsizetype i) const override { return m_lines.at(i).key; }
    QString value(qsizetype i) const override { return m_lines.at(i).value; }

    void remove(qsizetype i) override {
        m_text.removeKeyLine(Section, i);
        m_lines.removeAt(i);
    }
    void insert(qsizetype i, const QString& key, const QString& value) override {
        m_text.insertKeyLine(Section, i, key, value);
        m_lines.insert(i, {key, value});
    }

private:
    ProfileText& m_text;
    QList<ProfileText::KeyLine> m_lines;
};
