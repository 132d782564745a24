/*
 * Tests the review text as it is shown, copied and printed, and loading the review data from the
 * program folder's files. pupilBlock builds one pupil's CRLF block from the ticked parts,
 * displayBody joins the blocks of the counted pupils, and displayText puts the school header in
 * front. printedReviewText then reworks a display text's school line for print. ReviewDataTest
 * writes the base, name and store files and checks that texts are filled by slot, whatever names
 * the store holds, and that missing or damaged files are reported while the rest is still read.
 */
#include "core/ReviewData.h"
#include "core/ReviewText.h"
#include "ProgramFolderTest.h"
#include <QFile>
#include <algorithm>
#include <initializer_list>

using namespace zt;

namespace {

// Sixty-five underscores and CRLF close the header and every pupil block.
const QString Line = QString(65, QLatin1Char('_')) + QStringLiteral("\r\n");

ReviewTicks ticks(std::initializer_list<ReviewPart> parts)
{
    // Value-initialised, so every part not listed stays unticked.
    ReviewTicks t{};
    for (ReviewPart p : parts)
        t[p] = true;
    return t;
}

StudentRecord pupil(const QString& surname, const QString& firstName)
{
    StudentRecord p;
    p.Surname = surname;
    p.FirstName = firstName;
    return p;
}

const StudentRecord Anna = pupil(QStringLiteral("Meier"), QStringLiteral("Anna"));

ReviewTexts annasTexts()
{
    ReviewTexts t;
    // The entries follow ReviewPart order, with support and clubs last at index 10. The remarks
    // text holds a CRLF to show that a multi-line text passes through unchanged.
    const QString texts[ReviewPartCount] = {
        QStringLiteral("AV"), QStringLiteral("SV"), QStringLiteral("IN"), QStringLiteral("SP"),
        QStringLiteral("LE"), QStringLiteral("SC"), QStringLiteral("ZA"), QStringLiteral("GR"),
        QStringLiteral("RA"), QStringLiteral("BE\r\nzweite Zeile"), QStringLiteral("FA")};
    std::copy(std::begin(texts), std::end(texts), t.begin());
    return t;
}

TEST(ReviewText, PupilBlockShowsTheTickedPartsInBlockOrder)
{
    // The interests heading depends on the grade: 2 gives the grades 1 and 2 title, 3 the grades 3
    // and 4 title.
    const QString interests12 = interestsHeading(2);
    const QString interests34 = interestsHeading(3);
    EXPECT_EQ(interests12, QStringLiteral("Interessen und Fertigkeiten:"));
    EXPECT_EQ(interests34, QStringLiteral("Besondere Interessen:"));

    struct Case { ReviewTicks ticked; QString heading; QString block; };
    // The name line comes first; each ticked part adds its heading line and its text. A blank line
    // goes before every part except Work, which follows the name directly. With nothing ticked
    // only the name and the closing line remain.
    const Case cases[] = {
        {ticks({}), interests12, QStringLiteral("Meier, Anna\r\n") + Line},
        {ticks({RemarksPart}), interests12,
         QStringLiteral("Meier, Anna\r\n\r\nBemerkungen:\r\nBE\r\nzweite Zeile\r\n") + Line},
        {ticks({WorkPart, SocialPart}), interests12,
         QStringLiteral("Meier, Anna\r\nArbeitsverhalten:\r\nAV\r\n\r\nSozialverhalten:\r\nSV\r\n") + Line},
        // Support and clubs before the remarks, although its box comes last.
        {ticks({RemarksPart, SupportClubPart, InterestsPart}), interests34,
         QStringLiteral("Meier, Anna\r\n\r\nBesondere Interessen:\r\nIN\r\n\r\nFörder und Arbeitsgemeinschaften:\r\nFA\r\n"
                        "\r\nBemerkungen:\r\nBE\r\nzweite Zeile\r\n")
             + Line},
        {ticks({WorkPart, SocialPart, InterestsPart, SpeakingPart, ReadingPart, WritingPart, NumbersPart, MeasuresPart,
                SpacePart, RemarksPart}),
         interests12,
         QStringLiteral("Meier, Anna\r\nArbeitsverhalten:\r\nAV\r\n\r\nSozialverhalten:\r\nSV\r\n"
                        "\r\nInteressen und Fertigkeiten:\r\nIN\r\n\r\nSprechen und Zuhören:\r\nSP\r\n"
                        "\r\nLesen und mit Texten umgehen:\r\nLE\r\n\r\nSchreiben, Texte verfassen:\r\nSC\r\n"
                        "\r\nZahlen und Operationen:\r\nZA\r\n\r\nGrößen und Messen:\r\nGR\r\n\r\nRaum und Form:\r\nRA\r\n"
                        "\r\nBemerkungen:\r\nBE\r\nzweite Zeile\r\n")
             + Line},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pupilBlock(Anna, annasTexts(), c.ticked, c.heading), c.block);

    // A pupil without texts still shows the headings of the ticked parts.
    EXPECT_EQ(pupilBlock(pupil(QStringLiteral("Roth"), QStringLiteral("Ida")), ReviewTexts{}, ticks({WorkPart, RemarksPart}), interests12),
              QStringLiteral("Roth, Ida\r\nArbeitsverhalten:\r\n\r\n\r\nBemerkungen:\r\n\r\n") + Line);
}

TEST(ReviewText, TheDisplayIsTheHeaderAndTheBlocksOfTheListedPupils)
{
    ReviewData data;
    data.Grade = 3;
    data.Pupils.Count = 2;
    data.Pupils.Slots[0] = Anna;
    data.Texts[0] = annasTexts();
    data.Pupils.Slots[1] = pupil(QStringLiteral("Kaya"), QStringLiteral("Emre"));
    data.Pupils.Slots[2].Surname = QStringLiteral("Nicht in der Liste");
    // Only the two counted pupils get a block; the surname in slot 2 lies past Count and is left
    // out. Grade 3 uses the grades 3 and 4 interests heading.
    const QString body = displayBody(data, ticks({InterestsPart}));
    EXPECT_EQ(body, QStringLiteral("Meier, Anna\r\n\r\nBesondere Interessen:\r\nIN\r\n") + Line
                        + QStringLiteral("Kaya, Emre\r\n\r\nBesondere Interessen:\r\n\r\n") + Line);

    // Two blanks between name and addition, also without an addition.
    BaseDataRecord school;
    school.SchoolName = QStringLiteral("Grundschule am Lindenhof");
    school.SchoolYear = QStringLiteral("2026/2027");
    school.HalfYear = QStringLiteral("1");
    // The header holds the school line, a line with the class, year and half-year, and the title,
    // followed by the closing line. The body ends with three CRLF.
    EXPECT_EQ(displayText(school, QStringLiteral("3a"), QStringLiteral("BODY")),
              QStringLiteral("Grundschule am Lindenhof  \r\nKlasse: 3a   Schuljahr: 2026/2027  1. Halbjahr\r\n"
                             "Bisherige Einträge im Zeugnisprogramm\r\n")
                  + Line + QStringLiteral("BODY\r\n\r\n\r\n"));
}

// The clipboard keeps the display's school line; the print sets the addition apart from the name, and
// leaves a text that is no review of this school as it is.
TEST(PrintedReviewText, TheSchoolsAdditionStandsBelowItsName)
{
    BaseDataRecord school;
    school.SchoolName = QStringLiteral("Grundschule am Lindenhof");
    school.SchoolNameAddition = QStringLiteral("Offene Ganztagsschule");
    school.SchoolYear = QStringLiteral("2026/2027");
    school.HalfYear = QStringLiteral("1");
    // Everything below the school line is shared by the display and the print, so the cases differ
    // only in the school line.
    const QString below = QStringLiteral("Klasse: 3a   Schuljahr: 2026/2027  1. Halbjahr\r\nBisherige Einträge im Zeugnisprogramm\r\n")
                        + Line + QStringLiteral("BODY\r\n\r\n\r\n");
    const QString review = displayText(school, QStringLiteral("3a"), QStringLiteral("BODY"));
    ASSERT_EQ(review, QStringLiteral("Grundschule am Lindenhof  Offene Ganztagsschule\r\n") + below);

    BaseDataRecord noAddition = school;
    noAddition.SchoolNameAddition.clear();
    BaseDataRecord doubledBlank = school;
    doubledBlank.SchoolName = QStringLiteral("Grundschule  am Lindenhof");
    BaseDataRecord renamed = school;
    renamed.SchoolName = QStringLiteral("Grundschule am Park");
    // A school line is split only when it is exactly the given school's name, two blanks and its
    // addition. A name with its own double blank is still split after the full name. A renamed
    // school, a foreign text or an empty text is returned unchanged.
    const struct {
        const char* name;
        QString review;
        BaseDataRecord school;
        QString printed;
    } cases[] = {
        {"name and addition", review, school,
         QStringLiteral("Grundschule am Lindenhof\r\nOffene Ganztagsschule\r\n") + below},
        {"no addition", displayText(noAddition, QStringLiteral("3a"), QStringLiteral("BODY")), noAddition,
         QStringLiteral("Grundschule am Lindenhof\r\n") + below},
        {"two blanks in the name", displayText(doubledBlank, QStringLiteral("3a"), QStringLiteral("BODY")), doubledBlank,
         QStringLiteral("Grundschule  am Lindenhof\r\nOffene Ganztagsschule\r\n") + below},
        {"school renamed since", review, renamed, review},
        {"another text on the clipboard", QStringLiteral("Grundschule am Lindenhof  Offene Ganztagsschule"), school,
         QStringLiteral("Grundschule am Lindenhof  Offene Ganztagsschule")},
        {"empty clipboard", QString(), school, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedReviewText(c.review, c.school), c.printed) << c.name;
}

// writeClass writes one base record with half-year "2", and two pupils of the given class. It also
// writes an AV/SV store whose name fields differ from the pupils', so only the slot can link a
// text to a pupil.
class ReviewDataTest : public test::ProgramFolderTest {
protected:
    void writeClass(const QString& className)
    {
        // The record also holds the conference date and class teacher, which the plain review load
        // leaves unread.
        writeFile(QStringLiteral("Daten/Basisdaten.txt"),
                  QStringLiteral("\"Schule\",\"Zusatz\",\"Weg 1\",\"Ort\",\"29.01.2027\",\"2026/2027\",\"2\",\"2027/2028\","
                                 "\"21.01.2027\",\"Frau Sommer\"\r\n"));
        writeFile(QStringLiteral("Daten/Namen.Txt"),
                  QStringLiteral("1,\"%1\",\"Meier\",\"Anna\",\"w\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                 "2,\"%1\",\"Kaya\",\"Emre\",\"m\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n")
                      .arg(className));
        writeFile(QStringLiteral("Daten/AVSVspeicher.txt"),
                  QStringLiteral("1,\"x\",\"Anders\",\"Name\",\"av1\",\"sv1\"\r\n2,\"x\",\"\",\"\",\"av2\",\"sv2\"\r\n"));
    }
};

// The grade picks the store: 12Speicher.txt for grade 2 with eight parts after the name, and
// 34Speicher.txt for grade 4 with support, interests and remarks. Parts the store lacks stay
// empty.
TEST_F(ReviewDataTest, TheStoreOfTheGradeFillsItsPartsBySlot)
{
    writeClass(QStringLiteral("2b"));
    writeFile(QStringLiteral("Daten/12Speicher.txt"),
              QStringLiteral("1,\"2b\",\"Meier\",\"Anna\",\"in\",\"sp\",\"le\",\"sc\",\"za\",\"gr\",\"ra\",\"be\"\r\n"));
    ReviewData data = loadReviewData();
    EXPECT_EQ(data.ClassName, QStringLiteral("2b"));
    EXPECT_EQ(data.Grade, 2);
    EXPECT_EQ(data.Pupils.Count, 2);
    EXPECT_EQ(data.BaseData.SchoolNameAddition, QStringLiteral("Zusatz"));
    EXPECT_EQ(data.BaseData.NextSchoolYear, QStringLiteral("2027/2028"));
    EXPECT_TRUE(data.BaseData.ConferenceDate.isEmpty());
    EXPECT_EQ(data.Pupils.Slots[1].Surname, QStringLiteral("Kaya"));
    // Matched by slot, whatever name the store holds.
    EXPECT_EQ(data.Texts[0][WorkPart], QStringLiteral("av1"));
    EXPECT_EQ(data.Texts[1][SocialPart], QStringLiteral("sv2"));
    const QString expected[] = {QStringLiteral("in"), QStringLiteral("sp"), QStringLiteral("le"), QStringLiteral("sc"),
                                QStringLiteral("za"), QStringLiteral("gr"), QStringLiteral("ra"), QStringLiteral("be")};
    const ReviewPart parts[] = {InterestsPart, SpeakingPart, ReadingPart, WritingPart,
                                NumbersPart,   MeasuresPart, SpacePart,   RemarksPart};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(data.Texts[0][parts[i]], expected[i]);
    EXPECT_TRUE(data.Texts[0][SupportClubPart].isEmpty());

    writeClass(QStringLiteral("4c"));
    writeFile(QStringLiteral("Daten/34Speicher.txt"), QStringLiteral("1,\"4c\",\"Meier\",\"Anna\",\"fa\",\"in\",\"be\"\r\n"));
    // After the class changes to grade 4, the load reads the other store, so the grades 1 and 2
    // parts are empty again.
    data = loadReviewData();
    EXPECT_EQ(data.Texts[0][SupportClubPart], QStringLiteral("fa"));
    EXPECT_EQ(data.Texts[0][InterestsPart], QStringLiteral("in"));
    EXPECT_EQ(data.Texts[0][RemarksPart], QStringLiteral("be"));
    EXPECT_TRUE(data.Texts[0][SpeakingPart].isEmpty());
}

// A missing store is reported as Missing under its backslash path, yet the AV/SV texts are still
// read.
TEST_F(ReviewDataTest, MissingFilesAndRecordsBeyondTheSlotsAreReportedAndTheRestIsRead)
{
    writeClass(QStringLiteral("3a"));
    ReviewData data = loadReviewData();
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\34Speicher.txt"));
    EXPECT_EQ(data.Texts[1][WorkPart], QStringLiteral("av2"));

    // The record after number 40 would land in slot 39.
    writeFile(QStringLiteral("Daten/34Speicher.txt"), QStringLiteral("1,\"3a\",\"Meier\",\"Anna\",\"fa1\",\"\",\"\"\r\n"
                                                                     "40,\"3a\",\"Kaya\",\"Emre\",\"fa2\",\"\",\"\"\r\n"
                                                                     "3,\"3a\",\"Roth\",\"Ida\",\"fa3\",\"\",\"\"\r\n"));
    data = loadReviewData();
    // The file is reported as Damaged, yet its first two records still fill slots 0 and 1.
    expectProblem(FileProblem::Damaged, QStringLiteral("Daten\\34Speicher.txt"));
    EXPECT_EQ(data.Texts[0][SupportClubPart], QStringLiteral("fa1"));
    EXPECT_EQ(data.Texts[1][SupportClubPart], QStringLiteral("fa2"));

    // With the base, name and AV/SV files removed, each is reported missing and so is
    // 12Speicher.txt, and no pupil is counted.
    for (const char* file : {"Daten/Basisdaten.txt", "Daten/Namen.Txt", "Daten/AVSVspeicher.txt"})
        QFile::remove(path(QString::fromLatin1(file)));
    data = loadReviewData();
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Basisdaten.txt"));
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Namen.Txt"));
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\AVSVspeicher.txt"));
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\12Speicher.txt"));
    EXPECT_EQ(data.Pupils.Count, 0);
}

} // namespace
