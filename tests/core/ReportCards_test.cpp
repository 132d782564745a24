/*
 * Tests that turn a class's review data into printed report cards, and the helpers behind them:
 * the sections of each grade, the report's kind, the teacher caption, the issue and conference
 * lines, and placeholder replacement in a pupil's texts. It also checks the full report, the
 * attachment, the blank form, and loading the school fields the reports need from the program
 * folder. The fixtures build one complete school record and a two-pupil class in which only the
 * first pupil has texts. Helper functions pull the headings and texts out of a card's areas so
 * that whole lists are compared at once.
 */
#include "core/ReportCards.h"
#include "core/ReviewText.h"
#include "ProgramFolderTest.h"

using namespace zt;

namespace {

// Every school field the report reads is filled, so a test can clear one field and see only the
// line that depends on it change.
BaseDataRecord school()
{
    BaseDataRecord b;
    b.SchoolName = QStringLiteral("Grundschule am Lindenhof");
    b.SchoolNameAddition = QStringLiteral("Offene Ganztagsschule");
    b.Address = QStringLiteral("Lindenhofweg 12, 12345 Musterstadt");
    b.IssuePlace = QStringLiteral("Musterstadt");
    b.IssueDate = QStringLiteral("29.01.2027");
    b.SchoolYear = QStringLiteral("2026/2027");
    b.HalfYear = QStringLiteral("1");
    b.NextSchoolYear = QStringLiteral("2027/2028");
    b.ConferenceDate = QStringLiteral("21.01.2027");
    b.ClassTeacher = QStringLiteral("Frau Sommer");
    return b;
}

// Two pupils: Paul with a text in every part, Lena with none.
ReviewData classOf(const QString& className)
{
    ReviewData data;
    data.BaseData = school();
    data.ClassName = className;
    // The grade comes from the class name through gradeOfClass, so the cases "1a", "2b", "3a" and
    // "4a" pick their heading set by name alone.
    data.Grade = gradeOfClass(className);
    data.Pupils.ClassName = className;
    // Only the first two slots count as pupils; classReports and the list tests rely on this
    // count, not on which slots are filled.
    data.Pupils.Count = 2;
    // The first pupil is male, with a birth place as the last field; the second pupil is female
    // with an empty birth place, so the tests can check both forms of the birth line and of the
    // gendered placeholders.
    data.Pupils.Slots[0] = {className, QStringLiteral("Weber"), QStringLiteral("Paul"), QStringLiteral("m"),
                              QStringLiteral("03.12.2017"), {}, {}, {}, {}, QStringLiteral("Essen")};
    data.Pupils.Slots[1] = {className, QStringLiteral("Kaya"), QStringLiteral("Lena"), QStringLiteral("w"),
                              QStringLiteral("11.02.2018"), {}, {}, {}, {}, QString()};
    // Only slot 0 gets texts. Each text carries its part number, so after replacement part 3 reads
    // "T3 " plus the first name, which shows both the order of the areas and that <Vorname> was
    // replaced.
    for (int part = 0; part < ReviewPartCount; ++part)
        data.Texts[0][part] = QStringLiteral("T%1 <Vorname>.").arg(part);
    return data;
}

// The headings of a card's areas in print order, for comparison with an expected list.
QStringList headingsOf(const ReportCard& card)
{
    QStringList headings;
    for (const ReportArea& a : card.areas)
        headings << a.heading;
    return headings;
}

// The text of each area in print order; a pupil without texts gives one empty string per area.
QStringList textsOf(const ReportCard& card)
{
    QStringList texts;
    for (const ReportArea& a : card.areas)
        texts << a.text;
    return texts;
}

// The ten review headings of grades 1 and 2, in block order and with the review's trailing colon.
const QStringList Grade12Headings = {
    QStringLiteral("Arbeitsverhalten:"),         QStringLiteral("Sozialverhalten:"),
    QStringLiteral("Interessen und Fertigkeiten:"), QStringLiteral("Sprechen und Zuhören:"),
    QStringLiteral("Lesen und mit Texten umgehen:"), QStringLiteral("Schreiben, Texte verfassen:"),
    QStringLiteral("Zahlen und Operationen:"),   QStringLiteral("Größen und Messen:"),
    QStringLiteral("Raum und Form:"),            QStringLiteral("Bemerkungen:")};
// The five review headings of grades 3 and 4; the support heading is the shortened review form.
const QStringList Grade34Headings = {QStringLiteral("Arbeitsverhalten:"), QStringLiteral("Sozialverhalten:"),
                                     QStringLiteral("Besondere Interessen:"), QStringLiteral("Förder und Arbeitsgemeinschaften:"),
                                     QStringLiteral("Bemerkungen:")};

// The printed report's headings: without the review's colon, written out.
QStringList documentHeadings(const QStringList& reviewHeadings)
{
    QStringList headings;
    for (const QString& h : reviewHeadings)
        headings << documentHeading(h);
    return headings;
}

// The subjects a grade 3 or 4 report and blank form mark; grades 1 and 2 mark none.
const QStringList Subjects = {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"),
                              QStringLiteral("Englisch"), QStringLiteral("Musik"),      QStringLiteral("Kunst"),
                              QStringLiteral("Sport"),   QStringLiteral("Religion")};

// Grades 0 to 2 get the ten-part layout and grades 3 and 4 the five-part one. Grade 0 shows that a
// grade below 1 falls to the first layout. Parts and headings are collected separately so that a
// wrong pairing of part and heading fails too.
TEST(ReportCards, TheSectionsOfAGradeAreTheReviewsPartsInBlockOrder)
{
    struct Case { int grade; std::vector<ReviewPart> parts; QStringList headings; };
    const std::vector<ReviewPart> parts12 = {WorkPart,    SocialPart,  InterestsPart, SpeakingPart, ReadingPart,
                                             WritingPart, NumbersPart, MeasuresPart,  SpacePart,    RemarksPart};
    const std::vector<ReviewPart> parts34 = {WorkPart, SocialPart, InterestsPart, SupportClubPart, RemarksPart};
    const Case cases[] = {{0, parts12, Grade12Headings}, {1, parts12, Grade12Headings}, {2, parts12, Grade12Headings},
                          {3, parts34, Grade34Headings}, {4, parts34, Grade34Headings}};
    for (const Case& c : cases) {
        std::vector<ReviewPart> parts;
        QStringList headings;
        for (const ReviewSection& s : sectionsOfGrade(c.grade)) {
            parts.push_back(s.part);
            headings << s.heading;
        }
        EXPECT_EQ(parts, c.parts) << c.grade;
        EXPECT_EQ(headings, c.headings) << c.grade;
    }
}

// The half-year "1" gives the half-year report and "2" the year's report; any other value, empty
// or "3", gives the plain "Zeugnis".
TEST(ReportCards, KindCaptionAndLinesOfTheReport)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"1", "Halbjahreszeugnis"}, {"2", "Jahreszeugnis"}, {"", "Zeugnis"}, {"3", "Zeugnis"}};
    for (const auto& [halfYear, kind] : kinds)
        EXPECT_EQ(reportKind(QString::fromUtf8(halfYear)), QString::fromUtf8(kind)) << halfYear;

    // The name is trimmed first. A leading "Frau" or "Herr" picks the female or male title, but
    // "Frauke" does not count as "Frau". Any other name, like an initial, gets the neutral title,
    // and an empty name leaves the neutral title alone.
    const std::pair<const char*, const char*> teachers[] = {
        {"Frau Sommer", "Klassenlehrerin Frau Sommer"}, {"Herr Kurz", "Klassenlehrer Herr Kurz"},
        {" Frau Sommer ", "Klassenlehrerin Frau Sommer"}, {"A. Sommer", "Klassenleitung A. Sommer"},
        {"Frauke Sommer", "Klassenleitung Frauke Sommer"}, {"", "Klassenleitung"}};
    for (const auto& [teacher, caption] : teachers)
        EXPECT_EQ(classTeacherCaption(QString::fromUtf8(teacher)), QString::fromUtf8(caption)) << teacher;

    // Without a place, the place and comma are dropped; without a date, WriteOnLine follows "den"
    // so the date can be written by hand.
    EXPECT_EQ(issueLine(QStringLiteral("Musterstadt"), QStringLiteral("29.01.2027")), QStringLiteral("Musterstadt, den 29.01.2027"));
    EXPECT_EQ(issueLine(QString(), QStringLiteral("29.01.2027")), QStringLiteral("den 29.01.2027"));
    EXPECT_EQ(issueLine(QStringLiteral("Musterstadt"), QString()), QStringLiteral("Musterstadt, den ") + WriteOnLine);
    EXPECT_EQ(conferenceLine(QStringLiteral("21.01.2027")), QStringLiteral("Beschluss der Zeugniskonferenz vom 21.01.2027"));
    // An empty conference date gives an empty line, which a report card then leaves out.
    EXPECT_EQ(conferenceLine(QString()), QString());

    // The printed headings lose the colon, and the shortened support heading is written out in
    // full.
    EXPECT_EQ(documentHeadings(Grade34Headings),
              (QStringList{QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"), QStringLiteral("Besondere Interessen"),
                           QStringLiteral("Förderunterricht und Arbeitsgemeinschaften"), QStringLiteral("Bemerkungen")}));
}

// Each gendered pair picks the pupil's form whichever side it stands on. For example, male gives
// "ihm" from "<ihr/ihm>" and "Sein" from "<Sein/Ihr>", female gives "Ihr". "Schüler<in>" keeps
// "in" only for female. <Nextschj>, <Schuljahr> and <Konferenz> come from the school data.
// areas.back() is the remarks area, the last section in both layouts.
TEST(ReportCards, AReportReplacesEveryPlaceholderWithThePupilsAndTheSchoolDatasValues)
{
    ReviewData data = classOf(QStringLiteral("3a"));
    data.Texts[0][RemarksPart] =
        QStringLiteral("<Vorname> hilft <ihr/ihm>. <Sein/Ihr> Heft ist sauber. <Ihm/Ihr> gelingt viel, <sie/er> ist Schüler<in>. "
                       "<Er/Sie> kommt im Schuljahr <Nextschj> in Klasse 4 (Schuljahr <Schuljahr>, Konferenz vom <Konferenz>), <ihr/sein> Ziel.");
    data.Texts[1][RemarksPart] = QStringLiteral("<Vorname> ist Schüler<in>; <Sein/Ihr> Heft, <ihr/sein> Buch.");
    EXPECT_EQ(pupilReport(data, 0).areas.back().text,
              QStringLiteral("Paul hilft ihm. Sein Heft ist sauber. Ihm gelingt viel, er ist Schüler. Er kommt im Schuljahr "
                             "2027/2028 in Klasse 4 (Schuljahr 2026/2027, Konferenz vom 21.01.2027), sein Ziel."));
    EXPECT_EQ(pupilReport(data, 1).areas.back().text, QStringLiteral("Lena ist Schülerin; Ihr Heft, ihr Buch."));

    // School data that were never saved again keep no next school year: it follows from the year.
    data.BaseData.NextSchoolYear.clear();
    // With no next school year stored, it is derived from "2026/2027" as "2027/2028", both years
    // moved on by one.
    data.Texts[0][RemarksPart] = QStringLiteral("ab <Nextschj>");
    EXPECT_EQ(pupilReport(data, 0).areas.back().text, QStringLiteral("ab 2027/2028"));
}

// The class line joins the class, the school year and, for a half-year report, "1. Halbjahr" with
// en dashes. Only grade 4 marks subjects. The closing keeps the absence, seal and acknowledgement
// parts in every case.
TEST(ReportCards, AReportHoldsTheSchoolThePupilEveryAreaOfTheGradeAndWhoSigns)
{
    struct Case { const char* className; QStringList headings; std::vector<ReviewPart> parts; QString kind; QString classLine; QStringList marks; };
    const Case cases[] = {
        {"2b", Grade12Headings, {WorkPart, SocialPart, InterestsPart, SpeakingPart, ReadingPart, WritingPart, NumbersPart, MeasuresPart, SpacePart, RemarksPart},
         QStringLiteral("Halbjahreszeugnis"), QStringLiteral("Klasse 2b – Schuljahr 2026/2027 – 1. Halbjahr"), {}},
        {"4a", Grade34Headings, {WorkPart, SocialPart, InterestsPart, SupportClubPart, RemarksPart},
         QStringLiteral("Halbjahreszeugnis"), QStringLiteral("Klasse 4a – Schuljahr 2026/2027 – 1. Halbjahr"), Subjects},
        // Grade 1 has no first half-year; a year's report names no half-year.
        {"1a", Grade12Headings, {WorkPart, SocialPart, InterestsPart, SpeakingPart, ReadingPart, WritingPart, NumbersPart, MeasuresPart, SpacePart, RemarksPart},
         QStringLiteral("Jahreszeugnis"), QStringLiteral("Klasse 1a – Schuljahr 2026/2027"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const ReviewData data = classOf(QString::fromLatin1(c.className));
        // One card for each counted pupil, in slot order.
        const std::vector<ReportCard> cards = classReports(data);
        ASSERT_EQ(cards.size(), 2u);
        const ReportCard& paul = cards[0];
        EXPECT_EQ(paul.schoolName, QStringLiteral("Grundschule am Lindenhof"));
        // The addition comes first, then the address; both appear under the school name.
        EXPECT_EQ(paul.schoolLines, (QStringList{QStringLiteral("Offene Ganztagsschule"), QStringLiteral("Lindenhofweg 12, 12345 Musterstadt")}));
        EXPECT_EQ(paul.kind, c.kind);
        EXPECT_EQ(paul.classLine, c.classLine);
        ASSERT_EQ(paul.pupil.size(), 2u);
        // The name reads first name then surname; the birth line joins the date and "in" with the
        // birth place.
        EXPECT_EQ(paul.pupil[0].label + QLatin1Char('=') + paul.pupil[0].value, QStringLiteral("Name=Paul Weber"));
        EXPECT_EQ(paul.pupil[1].label + QLatin1Char('=') + paul.pupil[1].value, QStringLiteral("Geboren=03.12.2017 in Essen"));
        EXPECT_EQ(headingsOf(paul), documentHeadings(c.headings));
        EXPECT_EQ(paul.headerName, QStringLiteral("Paul Weber"));
        EXPECT_EQ(paul.markedSubjects, c.marks);
        EXPECT_TRUE(paul.closing.absence);
        EXPECT_TRUE(paul.closing.seal);
        EXPECT_TRUE(paul.closing.acknowledgement);
        QStringList texts;
        // The expected texts follow the grade's part order, built from the numbered pattern used
        // in classOf.
        for (ReviewPart p : c.parts)
            texts << QStringLiteral("T%1 Paul.").arg(p);
        EXPECT_EQ(textsOf(paul), texts);
        EXPECT_EQ(paul.closing.conference, QStringLiteral("Beschluss der Zeugniskonferenz vom 21.01.2027"));
        EXPECT_EQ(paul.closing.issue, QStringLiteral("Musterstadt, den 29.01.2027"));
        // The class teacher's caption signs first, then the school leadership.
        EXPECT_EQ(paul.closing.signatures, (QStringList{QStringLiteral("Klassenlehrerin Frau Sommer"), QStringLiteral("Schulleitung")}));

        // A pupil without texts gets every area, empty; without a birth place the date stands alone.
        const ReportCard& lena = cards[1];
        EXPECT_EQ(lena.pupil[0].value, QStringLiteral("Lena Kaya"));
        EXPECT_EQ(lena.pupil[1].value, QStringLiteral("11.02.2018"));
        EXPECT_EQ(headingsOf(lena), documentHeadings(c.headings));
        EXPECT_EQ(textsOf(lena), QStringList(c.headings.size(), QString()));
        for (const ReportArea& a : lena.areas)
            EXPECT_EQ(a.room, ReportArea::Written);
    }
}

// Each cleared field removes only its own line, and a missing birth date leaves "in" with the
// place. A default ReviewData counts no pupils, so it yields no cards.
TEST(ReportCards, WithoutAConferenceDateOrSchoolAdditionTheirLinesAreLeftOut)
{
    ReviewData data = classOf(QStringLiteral("3a"));
    data.BaseData.ConferenceDate.clear();
    data.BaseData.SchoolNameAddition.clear();
    data.Pupils.Slots[0].BirthDate.clear();
    const ReportCard card = pupilReport(data, 0);
    EXPECT_EQ(card.closing.conference, QString());
    EXPECT_EQ(card.schoolLines, QStringList{QStringLiteral("Lindenhofweg 12, 12345 Musterstadt")});
    EXPECT_EQ(card.pupil[1].value, QStringLiteral("in Essen"));
    EXPECT_TRUE(classReports(ReviewData{}).empty());
}

// The attachment adds what the report does not hold: boxes for the recommendations in the main
// subjects and the agreements with the parents. None of the pupil's texts stands on it.
TEST(ReportCards, AnAttachmentLeavesTheRecommendationsToTheTeacherAndRepeatsNoText)
{
    // The attachment has boxes for German, mathematics and science, adds English in grade 4, and
    // ends with the box for agreements with the parents.
    const std::pair<const char*, QStringList> cases[] = {
        {"2b", {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"),
                QStringLiteral("Vereinbarungen zwischen Schule und Elternhaus")}},
        {"4a", {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht"), QStringLiteral("Englisch"),
                QStringLiteral("Vereinbarungen zwischen Schule und Elternhaus")}},
    };
    for (const auto& [className, headings] : cases) {
        SCOPED_TRACE(className);
        const ReviewData data = classOf(QString::fromLatin1(className));
        const std::vector<ReportCard> cards = classReportAttachments(data);
        ASSERT_EQ(cards.size(), 2u);
        const ReportCard& paul = cards[0];
        // The attachment's kind is the report's kind with "Anlage zum" in front; the class line
        // stays the same.
        EXPECT_EQ(paul.kind, QStringLiteral("Anlage zum Halbjahreszeugnis"));
        EXPECT_EQ(paul.classLine, QStringLiteral("Klasse %1 – Schuljahr 2026/2027 – 1. Halbjahr").arg(QString::fromLatin1(className)));
        EXPECT_EQ(paul.pupil[0].value, QStringLiteral("Paul Weber"));
        EXPECT_EQ(paul.headerName, QStringLiteral("Paul Weber"));
        EXPECT_EQ(headingsOf(paul), headings);
        // Every area is an empty box to fill in by hand.
        for (const ReportArea& a : paul.areas) {
            EXPECT_EQ(a.room, ReportArea::Box);
            EXPECT_TRUE(a.text.isEmpty());
        }
        // No heading of the pupil's report comes back on the attachment, so no text is repeated.
        const ReportCard report = pupilReport(data, 0);
        for (const ReportArea& a : report.areas)
            EXPECT_FALSE(headingsOf(paul).contains(a.heading)) << a.heading.toStdString();
        // The attachment marks no subjects and has no absence part or conference line. Only the
        // class teacher signs, and the parents' acknowledgement stays.
        EXPECT_TRUE(paul.markedSubjects.isEmpty());
        EXPECT_FALSE(paul.closing.absence);
        EXPECT_TRUE(paul.closing.conference.isEmpty());
        EXPECT_EQ(paul.closing.signatures, QStringList{QStringLiteral("Klassenlehrerin Frau Sommer")});
        EXPECT_TRUE(paul.closing.acknowledgement);
        EXPECT_EQ(cards[1].pupil[0].value, QStringLiteral("Lena Kaya"));
    }
}

// The blank form is built from ClassData alone, with no pupils or texts; the grade still picks the
// headings and the marked subjects.
TEST(ReportCards, TheBlankFormLeavesThePupilAndEveryAreaToWriteByHand)
{
    const std::tuple<const char*, QStringList, QStringList> cases[] = {{"2b", Grade12Headings, {}}, {"4a", Grade34Headings, Subjects}};
    for (const auto& [className, headings, marks] : cases) {
        SCOPED_TRACE(className);
        ClassData data;
        data.BaseData = school();
        data.ClassName = QString::fromLatin1(className);
        data.Grade = gradeOfClass(data.ClassName);
        data.HalfYear = QStringLiteral("1");
        const ReportCard blank = blankReport(data);
        EXPECT_EQ(blank.kind, QStringLiteral("Halbjahreszeugnis"));
        EXPECT_EQ(blank.classLine, QStringLiteral("Klasse %1 – Schuljahr 2026/2027 – 1. Halbjahr").arg(data.ClassName));
        ASSERT_EQ(blank.pupil.size(), 2u);
        // The pupil rows stay, so their labels print, but their values are empty for writing in.
        EXPECT_TRUE(blank.pupil[0].value.isEmpty());
        EXPECT_TRUE(blank.pupil[1].value.isEmpty());
        EXPECT_EQ(headingsOf(blank), documentHeadings(headings));
        for (const ReportArea& a : blank.areas) {
            EXPECT_TRUE(a.text.isEmpty());
            EXPECT_EQ(a.room, ReportArea::WritingLines);
            // About 1000 characters of handwriting, some 70 to a line across the page.
            EXPECT_GE(a.lines * 70, 1000);
        }
        EXPECT_EQ(blank.markedSubjects, marks);
        // The closing keeps the absence, seal and acknowledgement parts, and the issue line and
        // teacher caption are filled as on a pupil's report.
        EXPECT_TRUE(blank.closing.absence && blank.closing.seal && blank.closing.acknowledgement);
        EXPECT_EQ(blank.closing.issue, QStringLiteral("Musterstadt, den 29.01.2027"));
        EXPECT_EQ(blank.closing.signatures.front(), QStringLiteral("Klassenlehrerin Frau Sommer"));
    }
}

// The review reads eight fields of the school data; the reports need the conference date and the
// class teacher too, and every field of the pupils.
class ReportDataTest : public test::ProgramFolderTest {};

TEST_F(ReportDataTest, TheReportsReadTheWholeSchoolRecordAndThePupilsRecords)
{
    // The program folder gets the shipped data; a load without fields reads only the review's
    // school fields, so the conference date stays empty.
    installShippedData();
    const ReviewData review = loadReviewData();
    EXPECT_TRUE(review.BaseData.ConferenceDate.isEmpty());
    // With ReportBaseDataFields the conference date and class teacher are read too, and so are the
    // pupils' gender and birth place, which the birth line and signatures of slot 1 then show.
    const ReviewData reports = loadReviewData(ReportBaseDataFields);
    EXPECT_EQ(reports.BaseData.ConferenceDate, QStringLiteral("21.01.2027"));
    EXPECT_EQ(reports.BaseData.ClassTeacher, QStringLiteral("Frau Sommer"));
    ASSERT_EQ(reports.Pupils.Count, 12);
    EXPECT_EQ(reports.Pupils.Slots[1].Gender, QStringLiteral("m"));
    EXPECT_EQ(reports.Pupils.Slots[1].BirthPlace, QStringLiteral("Dortmund"));
    const ReportCard emir = pupilReport(reports, 1);
    EXPECT_EQ(emir.pupil[1].value, QStringLiteral("14.11.2017 in Dortmund"));
    EXPECT_EQ(emir.closing.signatures.front(), QStringLiteral("Klassenlehrerin Frau Sommer"));
}

} // namespace
