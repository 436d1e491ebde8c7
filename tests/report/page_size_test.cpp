#include "report/page_size.h"

#include <gtest/gtest.h>

namespace {

struct PaperCase {
    const char* locale;
    QPageSize::PageSizeId paper;

    friend void PrintTo(const PaperCase& p, std::ostream* os) { *os << p.locale; }
};

class ReportPageSizeTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(ReportPageSizeTest, FollowsTheTerritory) {
    EXPECT_EQ(reportPageSize(QLocale(QString::fromLatin1(GetParam().locale))).id(),
              GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportPageSizeTest,
    ::testing::Values(PaperCase{"en_US", QPageSize::Letter}, PaperCase{"es_US", QPageSize::Letter},
                      PaperCase{"en_CA", QPageSize::Letter}, PaperCase{"fr_CA", QPageSize::Letter},
                      PaperCase{"es_MX", QPageSize::Letter}, PaperCase{"en_PH", QPageSize::Letter},
                      PaperCase{"es_CL", QPageSize::Letter}, PaperCase{"en_GB", QPageSize::A4},
                      PaperCase{"de_DE", QPageSize::A4}, PaperCase{"es_ES", QPageSize::A4},
                      PaperCase{"en_AU", QPageSize::A4}, PaperCase{"pt_BR", QPageSize::A4},
                      PaperCase{"ja_JP", QPageSize::A4}),
    [](const auto& info) { return std::string(info.param.locale); });

} // namespace
