#pragma once

#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "controls/shadow_label.h"
#include "tests/support/program_test.h"

#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The text of a printed PDF, laid out as on the page.
inline QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A word of a PDF where pdftotext finds it: the page (from 1) and its box's top left
// corner, in points from the page's top left corner.
struct PdfWord {
    int page = 0;
    double left = 0;
    double top = 0;
    QString text;
};

inline QList<PdfWord> pdfWords(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    pdftotext.waitForFinished();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression tag(
        u"<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"_s);
    QList<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        words.append(
            {page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
    }
    return words;
}

// The program on Monday 15 March 2010 with the main window's controls at hand.
class MainWindowTest : public ProgramTest {
protected:
    static QDate today() { return defaultToday(); }

    MonthCalendar& calendar() const { return mainControl<MonthCalendar>("Kalender"); }
    ListBox& listBox() const { return mainControl<ListBox>("ListBox1"); }
    PanelStatusBar& statusBar() const { return mainControl<PanelStatusBar>("StatusBar1"); }
    QPushButton& button(const char* name) const { return mainControl<QPushButton>(name); }
    RadioButton& radio(const char* name) const { return mainControl<RadioButton>(name); }

    // Days of the shown month whose mark is set.
    QList<int> markedDays() const {
        QList<int> days;
        for (int day = 1; day <= calendar().MonthDayCount(); ++day)
            if (calendar().DayMark(day))
                days.append(day);
        return days;
    }

    void clickCell(QDate date) const {
        QTest::mouseClick(&calendar(), Qt::LeftButton, {}, calendar().dayRect(date.day()).center());
    }
};
