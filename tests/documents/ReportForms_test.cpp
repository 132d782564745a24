/*
 * Checks the two forms the word commands make for a class besides the reports: the attachment
 * pages of recommendations and the blank report form. Each case picks a class with useClass, has
 * makeAndPrint run the command and print the document it writes, renders the first page as a
 * picture, and then searches the printed text for the expected words. expectInOrder returns a
 * position that a later call takes as its starting point, so words checked later must stand after
 * those checked earlier.
 */
#include "ReportClass.h"

using namespace zt;

namespace {

// Command lines passed to makeAndPrint together with the file name of the document the command
// makes.
const QString AttachmentsMacro = QStringLiteral("Winword.exe ZeugnisseAnlagen.doc /mZeugnisseAnlagen");
const QString BlankFormMacro = QStringLiteral("Winword.exe Leerformular.doc /mLeerformular");

class ReportFormsTest : public test::ReportClassTest {
protected:
    // One page per pupil in list order: the pupil's name, the class and the school year, and a box
    // for each recommendation and for the agreements; not one of the pupil's report texts.
    void expectAttachments(const test::PrintedDocument& printed, const QStringList& boxes)
    {
        ASSERT_TRUE(printed.converted);
        // One page per pupil must hold first, so that pageTexts[i] below is pupil i's page; a
        // pupil whose page ran onto a second one would shift every later pupil's page.
        ASSERT_EQ(printed.pages, classSize());
        EXPECT_FALSE(printed.text().contains(QLatin1Char('<')));
        for (int i = 0; i < classSize(); ++i) {
            SCOPED_TRACE(fullName(i).toStdString());
            const QString page = flat(printed.pageTexts[i]);
            // The position after the heading block is where the search for the boxes and the
            // signature lines starts, so a box printed above the pupil's name fails.
            const qsizetype at = expectInOrder(page, {QStringLiteral("Grundschule am Lindenhof"), QStringLiteral("Anlage zum Halbjahreszeugnis"),
                                                      classLine(), QStringLiteral("Name: ") + fullName(i), QStringLiteral("Lern- und Förderempfehlungen")});
            expectInOrder(page, boxes + QStringList{QStringLiteral("Musterstadt, den 29.01.2027"), QStringLiteral("Klassenlehrerin Frau Sommer"),
                                                    QStringLiteral("Kenntnis genommen:"), QStringLiteral("Unterschrift der Erziehungsberechtigten")},
                          at);
            // Each report text is cut at every full stop. Pieces of 20 characters or fewer after
            // trimming are skipped, since such short pieces could match the form's own words by
            // chance; both sides go through comparable before the search.
            for (const QString& text : expectedTexts(i)) {
                for (const QString& sentence : text.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
                    if (sentence.trimmed().size() > 20) {
                        EXPECT_FALSE(comparable(page).contains(comparable(sentence))) << sentence.toStdString();
                    }
                }
            }
            EXPECT_FALSE(page.contains(QStringLiteral("Arbeitsverhalten")));
        }
    }
};

TEST_F(ReportFormsTest, AttachmentsGiveEveryPupilAPageOfRecommendationsWithNoTextOfTheReport)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"2b", {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"),
                QStringLiteral("Vereinbarungen zwischen Schule und Elternhaus")}},
        {"4a", {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"), QStringLiteral("Englisch"),
                QStringLiteral("Vereinbarungen zwischen Schule und Elternhaus")}},
    };
    for (const auto& [className, boxes] : cases) {
        SCOPED_TRACE(className);
        useClass(QString::fromLatin1(className), 22, TeachersLength);
        const test::PrintedDocument printed = makeAndPrint(AttachmentsMacro, QStringLiteral("ZeugnisseAnlagen.odt"));
        // left(1) keeps only the grade digit: "2b" gives ZeugnisseAnlagen-Klasse2.png and "4a"
        // gives ZeugnisseAnlagen-Klasse4.png.
        test::renderFirstPage(printed, QStringLiteral("ZeugnisseAnlagen-Klasse%1.png").arg(QString::fromLatin1(className).left(1)));
        expectAttachments(printed, boxes);
    }
}

// The blank form is the report of the class's grade with the class filled in, the rest left to write
// by hand on lines enough for long texts, and the report's places; its further pages leave the name
// to write and count the pages.
TEST_F(ReportFormsTest, TheBlankFormIsTheReportOfTheGradeWithNoPupil)
{
    struct Case {
        const char* className;
        QStringList headings;
        QStringList marks;
        QString absent;
        const char* png;
    };
    const Case cases[] = {
        {"2b", test::Grade12Headings, {}, QStringLiteral("Förder"), "Leerformular-Klasse2.png"},
        {"4a", test::Grade34Headings, QStringList{QStringLiteral("Leistungen in den Fächern")} + test::Subjects,
         QStringLiteral("Sprechen und Zuhören"), "Leerformular-Klasse4.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        useClass(QString::fromLatin1(c.className));
        const test::PrintedDocument printed = makeAndPrint(BlankFormMacro, QStringLiteral("Leerformular.odt"));
        test::renderFirstPage(printed, QString::fromLatin1(c.png));
        ASSERT_TRUE(printed.converted);
        const std::vector<PrintedReport> reports = reportsOf(printed);
        // The blank form belongs to no pupil, so reportsOf must find exactly one report in the
        // whole document.
        ASSERT_EQ(reports.size(), 1u);
        // The name line is "Name: " followed by 24 underscores, left to be filled in by hand.
        expectPagesOfReports(reports, {QStringLiteral("Name: ") + QString(24, QLatin1Char('_'))}, c.headings, test::ClosingStart, true);
        const QString text = reports.front().text();
        // All headings but the last follow the head of the form. The marks and then the last
        // heading come after them: in 4a, "Leistungen in den Fächern" and the subjects stand
        // between the second-to-last heading and the last; in 2b, with no marks, only the last
        // heading follows.
        qsizetype at = expectInOrder(text, QStringList{QStringLiteral("Grundschule am Lindenhof"), QStringLiteral("Halbjahreszeugnis"), classLine(),
                                                       QStringLiteral("Name:"), QStringLiteral("Geboren:")}
                                               + c.headings.mid(0, c.headings.size() - 1));
        at = expectInOrder(text, c.marks + c.headings.mid(c.headings.size() - 1), at);
        expectInOrder(text, {test::ClosingStart, QStringLiteral("Musterstadt, den 29.01.2027"), QStringLiteral("Siegel"),
                             QStringLiteral("Klassenlehrerin Frau Sommer"), QStringLiteral("Kenntnis genommen:")},
                      at);
        EXPECT_FALSE(text.contains(c.absent));
        // No surname of any pupil of the class may appear on the form.
        for (const Pupil& p : pupils)
            EXPECT_FALSE(text.contains(p.surname)) << p.surname.toStdString();
    }
}

} // namespace
