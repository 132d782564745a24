#include "PrintQueue.h"
#include "ReportClass.h"

using namespace zt;

namespace {

// What a printer gets from the documents a class's reports are made of: printed by the word processor
// with the settings the documents bring and its own defaults, through a queue that keeps every sheet,
// blank ones included. Each report starts again at page 1, for which the word processor inserts a
// blank page after a report of an odd number of pages.
class PrintedSheetsTest : public test::ReportClassTest {
protected:
    void SetUp() override
    {
        ReportClassTest::SetUp();
        const QString problem = test::PrintQueue::instance().problem();
        if (problem.isEmpty())
            return;
        static bool told = false;
        if (!std::exchange(told, true))
            GTEST_SKIP() << "Kein Drucker für die Tests: " << problem.toStdString();
        GTEST_SKIP();
    }

    struct Made {
        QString commandLine;
        QString document;
    };

    // Makes each document as the windows ask for it, then prints them all and converts them all (one
    // start of the word processor each): every document comes out on as many sheets as it has pages.
    // Returns the pages.
    QList<int> expectSheetsAsPages(const QList<Made>& documents)
    {
        QStringList paths;
        for (const Made& m : documents) {
            desktop->opened.clear();
            RunWordCommand(m.commandLine);
            EXPECT_EQ(desktop->opened, QStringList{path(m.document)});
            paths << path(m.document);
        }
        const QList<int> sheets = test::PrintQueue::instance().sheets(paths);
        const QList<test::PrintedDocument> printed = test::printDocuments(paths);
        QList<int> pages;
        for (qsizetype i = 0; i < documents.size(); ++i) {
            SCOPED_TRACE(documents[i].document.toStdString());
            EXPECT_TRUE(printed[i].converted);
            EXPECT_GT(printed[i].pages, 0);
            EXPECT_EQ(sheets[i], printed[i].pages) << "sheets printed, pages of the document";
            pages << printed[i].pages;
        }
        return pages;
    }
};

const QString AttachmentsMacro = QStringLiteral("Winword.exe ZeugnisseAnlagen.doc /mZeugnisseAnlagen");
const QString BlankFormMacro = QStringLiteral("Winword.exe Leerformular.doc /mLeerformular");
const QString ReportListMacro = QStringLiteral("Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu");

TEST_F(PrintedSheetsTest, TheShippedClassGetsOneSheetAReport)
{
    const QList<int> pages = expectSheetsAsPages({{test::ReportsMacro, QStringLiteral("3aZeugnisse31.odt")}});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], loadStudents().Count);
}

// Two-page reports and the last pupil's one-page report, the attachments, the blank form and the list.
TEST_F(PrintedSheetsTest, AGradeFourClassOf33PrintsNoBlankSheet)
{
    useClass(QStringLiteral("4a"), 33, TeachersLength);
    const QList<int> pages = expectSheetsAsPages({{test::ReportsMacro, QStringLiteral("4aZeugnisse41.odt")},
                                                  {AttachmentsMacro, QStringLiteral("ZeugnisseAnlagen.odt")},
                                                  {BlankFormMacro, QStringLiteral("Leerformular.odt")},
                                                  {ReportListMacro, QStringLiteral("4aZeugnisliste41.odt")}});
    ASSERT_EQ(pages.size(), 4);
    EXPECT_GT(pages[0], 33);
    EXPECT_EQ(pages[1], 33);
}

// Reports of three pages, each followed by a blank page unless the document says otherwise.
TEST_F(PrintedSheetsTest, AGradeTwoClassWithReportsOfThreePagesPrintsNoBlankSheet)
{
    useClass(QStringLiteral("2b"), 22, TeachersLength);
    const QList<int> pages = expectSheetsAsPages({{test::ReportsMacro, QStringLiteral("2bZeugnisse21.odt")},
                                                  {BlankFormMacro, QStringLiteral("Leerformular.odt")}});
    ASSERT_EQ(pages.size(), 2);
    EXPECT_GT(pages[0], 2 * 22);
}

} // namespace
