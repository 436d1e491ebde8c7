#pragma once

#include "controls/month_calendar.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/help_topic_printer.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <memory>
#include <QProcess>
#include <QTest>

// The text of a printed PDF, laid out as on the page.
inline QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The main window on a fixed day (Monday 15 March 2010, 10:30), in a scratch program
// directory, with scripted message boxes.
class MainWindowTest : public ::testing::Test {
protected:
    static QDate today() { return QDate(2010, 3, 15); }

    MainWindowTest() { app.setTitle(u"Zindara"_qs); }

    void writeSettings(const QByteArray& bytes) { directory.write(u"Zindara.INI"_qs, bytes); }
    QByteArray settingsBytes() const { return directory.read(u"Zindara.INI"_qs); }
    QString settingsPath() const { return directory.filePath(u"Zindara.INI"_qs); }

    TForm1& start() {
        form = std::make_unique<TForm1>(app);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // Days of the shown month whose mark is set.
    QList<int> markedDays() const {
        QList<int> days;
        for (int day = 1; day <= form->Kalender->MonthDayCount(); ++day)
            if (form->Kalender->DayMark(day))
                days.append(day);
        return days;
    }

    void clickCell(QDate date) const {
        QTest::mouseClick(form->Kalender, Qt::LeftButton, {},
                          form->Kalender->dayRect(date.day()).center());
    }

    FixedClock clock{QDateTime(today(), QTime(10, 30))};
    ScriptedMessageBoxes boxes;
    TemporaryDirectory directory;
    Application app{clock, boxes, directory.path()};
    std::unique_ptr<TForm1> form;
};
