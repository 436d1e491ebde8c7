#include "export_dialog/export_target.h"
#include "tests/support/name_from_text.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void PrintTo(ExportFormat format, std::ostream* os) {
    *os << exportSuffix(format).toStdString();
}

namespace {

TEST(ExportTargetTest, FiltersAndTheProposedNameNameTheFormat) {
    EXPECT_EQ(exportFilters(), (QStringList{u"Calendar (*.ics)"_s, u"PDF document (*.pdf)"_s,
                                            u"Journal (*.csv)"_s}));
    EXPECT_EQ(proposedExportName(QDate(2010, 3, 1), ExportFormat::Calendar),
              u"zindara-2010-03-01.ics");
    EXPECT_EQ(proposedExportName(QDate(987, 12, 31), ExportFormat::Pdf), u"zindara-0987-12-31.pdf");
    EXPECT_EQ(proposedExportName(QDate(2010, 3, 1), ExportFormat::Journal),
              u"zindara-2010-03-01.csv");
}

TEST(ExportTargetTest, EachFilterIndexGivesItsFormatAndAnyOtherTheFirst) {
    const QStringList filters = exportFilters();
    for (int index = 0; index < filters.size(); ++index)
        EXPECT_TRUE(
            filters[index].endsWith(u"(*."_s + exportSuffix(exportFormatOfFilter(index)) + u')'))
            << filters[index].toStdString();
    EXPECT_EQ(exportFormatOfFilter(-1), ExportFormat::Calendar);
    EXPECT_EQ(exportFormatOfFilter(int(filters.size())), ExportFormat::Calendar);
}

struct TargetCase {
    const char* chosen;
    ExportFormat filter;
    const char* path;
    ExportFormat format;
    bool suffixAdded;

    // "/d/cycle.ics" chosen in the PDF filter: "d_cycle_ics_PdfFilter"
    std::string name() const {
        const char* const filters[] = {"_CalendarFilter", "_PdfFilter", "_JournalFilter"};
        return nameFromText(QString::fromUtf8(chosen).mid(1)) + filters[int(filter)];
    }
    friend void PrintTo(const TargetCase& c, std::ostream* os) {
        *os << '"' << c.chosen << "\" in the filter ";
        PrintTo(c.filter, os);
    }
};

class ExportTargetCaseTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ExportTargetCaseTest, NameDecidesTheFormatWhereItCanAndTheFilterElsewhere) {
    const TargetCase& c = GetParam();
    const ExportTarget target = exportTarget(QString::fromUtf8(c.chosen), c.filter);

    EXPECT_EQ(target.path, QString::fromUtf8(c.path));
    EXPECT_EQ(target.format, c.format);
    EXPECT_EQ(target.suffixAdded, c.suffixAdded);
}

constexpr auto Ics = ExportFormat::Calendar;
constexpr auto Pdf = ExportFormat::Pdf;
constexpr auto Csv = ExportFormat::Journal;

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportTargetCaseTest,
    ::testing::Values(TargetCase{"/d/cycle", Ics, "/d/cycle.ics", Ics, true},
                      TargetCase{"/d/cycle", Pdf, "/d/cycle.pdf", Pdf, true},
                      TargetCase{"/d/cycle.ics", Ics, "/d/cycle.ics", Ics, false},
                      TargetCase{"/d/cycle.ics", Pdf, "/d/cycle.ics", Ics, false},
                      TargetCase{"/d/cycle.PDF", Ics, "/d/cycle.PDF", Pdf, false},
                      TargetCase{"/d/cycle.Ics", Pdf, "/d/cycle.Ics", Ics, false},
                      TargetCase{"/d/journal", Csv, "/d/journal.csv", Csv, true},
                      TargetCase{"/d/journal.csv", Ics, "/d/journal.csv", Csv, false},
                      TargetCase{"/d/journal.CSV", Pdf, "/d/journal.CSV", Csv, false},
                      TargetCase{"/d/journal.pdf", Csv, "/d/journal.pdf", Pdf, false},
                      // Another suffix is the user's choice of name; the filter gives the format.
                      TargetCase{"/d/cycle.txt", Pdf, "/d/cycle.txt", Pdf, false},
                      TargetCase{"/d/cycle.2010", Ics, "/d/cycle.2010", Ics, false},
                      TargetCase{"/d/cycle.ics.txt", Pdf, "/d/cycle.ics.txt", Pdf, false},
                      TargetCase{"/d/journal.csv.txt", Csv, "/d/journal.csv.txt", Csv, false},
                      // Only the file's own name counts, not a dot in a folder above it.
                      TargetCase{"/d.v2/cycle", Pdf, "/d.v2/cycle.pdf", Pdf, true},
                      TargetCase{"/d/käse zwölf", Ics, "/d/käse zwölf.ics", Ics, true}),
    [](const auto& info) { return info.param.name(); });

} // namespace
