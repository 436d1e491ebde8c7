// Printing the list on a real print queue, one that prints, one that is stopped and
// one that refuses jobs.
#include "controls/list_box.h"
#include "main_window_fixture.h"
#include "tests/main_window/private_print_server.h"

#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

struct QueueCase {
    const char* name;
    PrivatePrintServer::Queue queue;
    bool prints;
};

void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class PrintQueueTest : public MainWindowTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(PrintQueueTest, PrintListSaysWhetherTheQueueTookTheJob) {
    const QueueCase& c = GetParam();
    PrivatePrintServer server(c.queue);
    ASSERT_EQ(server.startError().toStdString(), "");
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n");
    TForm1& window = start();
    window.ListBtnClick();
    boxes.clear();
    boxes.answerNext(QMessageBox::Ok);

    QTest::mouseClick(&button("BitBtn4"), Qt::LeftButton);

    const ScriptedMessageBoxes::Box question{
        u"Print listbox. Prepare printer."_s, u"You are about to print the list. Continue?..."_s,
        QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel};
    if (c.prints) {
        EXPECT_EQ(boxes.shown(), QList<ScriptedMessageBoxes::Box>{question});
        ASSERT_TRUE(server.waitUntilIdle()) << "the job did not finish";
        const QString printed = pdfText(server.printedFile());
        EXPECT_TRUE(printed.contains(u"Mon 01 Mar last menstruation"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(listBox().lines().last())) << printed.toStdString();
    } else {
        EXPECT_EQ(boxes.shown(),
                  (QList<ScriptedMessageBoxes::Box>{question,
                                                    {u"Error"_s, u"Error Printing text."_s,
                                                     QMessageBox::Critical, QMessageBox::Ok}}));
        // Nothing waits in the queue to be printed behind the user's back.
        EXPECT_EQ(server.pendingJobs(), 0);
        EXPECT_FALSE(QFile::exists(server.printedFile()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintQueueTest,
    ::testing::Values(QueueCase{"Accepting", PrivatePrintServer::Queue::Accepting, true},
                      QueueCase{"Stopped", PrivatePrintServer::Queue::Stopped, false},
                      QueueCase{"Rejecting", PrivatePrintServer::Queue::Rejecting, false}),
    [](const auto& info) { return std::string(info.param.name); });
