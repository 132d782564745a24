#include "ReportClass.h"

using namespace zt;

namespace {

// Classes with texts as long as teachers write them (600 to 1500 characters an area): the reports
// run onto further pages and break there as a printed report does.
class ReportPagesTest : public test::ReportClassTest {
protected:
    // Every page of a report as a picture under build/screens, for a person to judge.
    void render(const test::PrintedDocument& printed, const std::vector<PrintedReport>& reports, int pupil, const QString& stem)
    {
        int first = 1;
        for (int r = 0; r < pupil; ++r)
            first += int(reports[r].pages.size());
        for (int p = 0; p < reports[pupil].pages.size(); ++p)
            test::renderPage(printed, first + p, QStringLiteral("%1-Seite%2.png").arg(stem).arg(p + 1));
    }
};

TEST_F(ReportPagesTest, AGradeFourClassOf33WithTeachersTextsBreaksLikePrintedReports)
{
    useClass(QStringLiteral("4a"), 33, TeachersLength);
    const test::PrintedDocument printed = makeAndPrint(test::ReportsMacro, QStringLiteral("4aZeugnisse41.odt"));
    const std::vector<PrintedReport> reports = expectReports(printed, test::Grade34Headings, {0, 1, 3, 2, 4});
    ASSERT_EQ(reports.size(), 33u);
    // The pupil without texts keeps to one page.
    EXPECT_EQ(reports.back().pages.size(), 1);
    render(printed, reports, 1, QStringLiteral("Zeugnis-4a-Sahin"));
    render(printed, reports, 23, QStringLiteral("Zeugnis-4a-Doppelname"));
    render(printed, reports, 32, QStringLiteral("Zeugnis-4a-ohneTexte"));
}

TEST_F(ReportPagesTest, AGradeTwoClassOf22WithEveryAreaFilledBreaksLikePrintedReports)
{
    useClass(QStringLiteral("2b"), 22, TeachersLength);
    const test::PrintedDocument printed = makeAndPrint(test::ReportsMacro, QStringLiteral("2bZeugnisse21.odt"));
    const std::vector<PrintedReport> reports = expectReports(printed, test::Grade12Headings, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(reports.size(), 22u);
    render(printed, reports, 0, QStringLiteral("Zeugnis-2b-Becker"));
}

} // namespace
