/*
 * Tests the master-data rules and files: school-year arithmetic, the reading of optional files,
 * the cutting of an overlong club list, the writing of pupil and photo lists, the class of a
 * damaged pupil list, failed writes, the grade of a class name, and the checks on school year,
 * half year and class. The file tests run in the ProgramFolderTest fixture. They write input files
 * with writeFile, read results back with readBytes, and check each reported problem with
 * expectProblem.
 */
#include "core/ClassData.h"
#include "core/MasterData.h"
#include "core/ProgramFolder.h"
#include "ProgramFolderTest.h"
#include <QFile>

using namespace zt;

namespace {

TEST(NextSchoolYear, OnlyFourLeadingDigitsGiveTheNextYear)
{
    // Only four leading digits count, and what follows them is ignored. "2026" gives "2027/2028",
    // and in "2099/3000" the second year is dropped, so the result is 2100/2101. Fewer digits, a
    // letter, a sign or a leading blank gives no value.
    const std::pair<const char*, const char*> cases[] = {
        {"2005/2006", "2006/2007"}, {"2026", "2027/2028"}, {"2099/3000", "2100/2101"},
        {"2", nullptr},             {"205/2006", nullptr}, {"20a5/2006", nullptr},
        {" 2005/2006", nullptr},    {"-200/2006", nullptr}, {"", nullptr},
    };
    // A null next means the case must yield no value at all.
    for (const auto& [year, next] : cases) {
        const std::optional<QString> got = NextSchoolYear(QString::fromUtf8(year));
        if (next)
            EXPECT_EQ(got, QString::fromUtf8(next)) << year;
        else
            EXPECT_FALSE(got.has_value()) << year;
    }
}

class MasterDataFileTest : public test::ProgramFolderTest {};

// These files are absent at first, so each loader returns empty fields. Once written, each file is
// read as quoted, comma-separated fields ending in CR LF.
TEST_F(MasterDataFileTest, FilesTheTeacherMayNotHaveYetAreReadAsEmptyWithoutAMessage)
{
    EXPECT_TRUE(loadClubList().isEmpty());
    EXPECT_TRUE(loadSibankPath().ExportPath.isEmpty());
    const SibankDefaultsRecord defaults = loadSibankDefaults();
    EXPECT_TRUE(defaults.SibankPlusPath.isEmpty());
    EXPECT_TRUE(defaults.SibwinPath.isEmpty());

    writeFile(QStringLiteral("Daten/sib1undsib2.txt"), QStringLiteral("\"C:\\Plus\\s.txt\",\"C:\\Win\\s.txt\"\r\n"));
    writeFile(QStringLiteral("Daten/SIBANKPFAD.TXT"), QStringLiteral("\"D:\\Export\\schüler.txt\"\r\n"));
    // Of the two quoted fields in sib1undsib2.txt, only the second, the Sibwin path, is checked
    // here.
    EXPECT_EQ(loadSibankDefaults().SibwinPath, QStringLiteral("C:\\Win\\s.txt"));
    EXPECT_EQ(loadSibankPath().ExportPath, QStringLiteral("D:\\Export\\schüler.txt"));
}

TEST_F(MasterDataFileTest, AClubListLongerThanItsPlacesIsReportedAndCut)
{
    // The list begins with an empty record. The 27 clubs follow it, two more than the 25 places.
    QString text = QStringLiteral("\"\"\r\n");
    for (int i = 1; i <= 27; ++i)
        text += QStringLiteral("\"AG %1\"\r\n").arg(i);
    writeFile(QStringLiteral("Daten/AGListe.Txt"), text);
    const QStringList clubs = loadClubList();
    expectProblem(FileProblem::TooManyRecords, QStringLiteral("AGListe.txt"));
    ASSERT_EQ(clubs.size(), 25);
    // The first club is "AG 1", so the empty first record took no place. The last is "AG 25", so
    // clubs 26 and 27 were cut.
    EXPECT_EQ(clubs.front(), QStringLiteral("AG 1"));
    EXPECT_EQ(clubs.back(), QStringLiteral("AG 25"));
}

TEST_F(MasterDataFileTest, PupilListAndPhotoListAreWrittenFromTheSlotsWithTheClassOfTheList)
{
    // Count is 2, so only slots 0 and 1 are written, even though slot 2 holds a surname.
    StudentList list;
    list.ClassName = QStringLiteral("2b");
    list.Count = 2;
    // Each slot gives the class and then nine fields. In the record, the 1-based slot number comes
    // before the class, and the class is the list's "2b", not the slot's "2a".
    list.Slots[0] = {QStringLiteral("2a"), QStringLiteral("Özdemir"), QStringLiteral("Can"), QStringLiteral("m"),
                     QStringLiteral("05.03.2018"), QStringLiteral("Chor"), {}, {}, QStringLiteral("Schach"), QStringLiteral("Köln")};
    list.Slots[1].Surname = QStringLiteral("Roth");
    // A slot beyond the count is no pupil.
    list.Slots[2].Surname = QStringLiteral("Alt");
    RecordWriter names;
    writeStudents(names, list);
    // Empty fields are still written as "", so every pupil record has eleven fields.
    EXPECT_EQ(names.text(), QStringLiteral("1,\"2b\",\"Özdemir\",\"Can\",\"m\",\"05.03.2018\",\"Chor\",\"\",\"\",\"Schach\",\"Köln\"\r\n"
                                           "2,\"2b\",\"Roth\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    // Photo names are indexed by slot. A photo record holds number, class, surname, first name and
    // photo name.
    std::array<QString, PupilSlots> pictures;
    pictures[0] = QStringLiteral("Özdemir_Can_05032018");
    pictures[1] = QStringLiteral("Roth__");
    RecordWriter photos;
    writePictureList(photos, list, pictures);
    EXPECT_EQ(photos.text(), QStringLiteral("1,\"2b\",\"Özdemir\",\"Can\",\"Özdemir_Can_05032018\"\r\n"
                                            "2,\"2b\",\"Roth\",\"\",\"Roth__\"\r\n"));
}

TEST_F(MasterDataFileTest, TheClassOfAListReadDamagedComesFromItsLastWholeRecord)
{
    // The base data give school year 2026/2027 and half year 1, so loadClassData has a valid
    // school record for every case.
    writeFile(QStringLiteral("Daten/Basisdaten.txt"), QStringLiteral("\"S\",\"\",\"\",\"\",\"\",\"2026/2027\",\"1\",\"\",\"\",\"\"\r\n"));
    const QString whole = QStringLiteral("1,\"3a\",\"Becker\",\"Lea\",\"w\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                         "2,\"3a\",\"Roth\",\"Ida\",\"w\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    struct Case { QString text; QString className; int count; int wholeRecords; };
    // Count follows the number of the last record begun, WholeRecords those read whole. A cut
    // third record keeps the class "3a" of record 2, even when it names "4b". "1,\"3" has no whole
    // record and so no class.
    const Case cases[] = {
        {whole, QStringLiteral("3a"), 2, 2},
        {whole + QStringLiteral("3,\"3"), QStringLiteral("3a"), 3, 2},
        {whole + QStringLiteral("3,"), QStringLiteral("3a"), 3, 2},
        {whole + QStringLiteral("3,\"4b\",\"Ko"), QStringLiteral("3a"), 3, 2},
        {QStringLiteral("1,\"3"), QString(), 1, 0},
        // The records after a damaged one are not trusted with the class either.
        {QString(whole).replace(QStringLiteral("2,\"3a\""), QStringLiteral("zwei,\"3a\"")) + QStringLiteral("3,\"4b\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"),
         QStringLiteral("3a"), 3, 1},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("Daten/Namen.Txt"), c.text);
        const StudentList list = loadStudents();
        EXPECT_EQ(list.ClassName, c.className) << c.text.toStdString();
        EXPECT_EQ(list.Count, c.count) << c.text.toStdString();
        EXPECT_EQ(list.WholeRecords, c.wholeRecords) << c.text.toStdString();
        // The list counts as damaged exactly when fewer records were whole than were begun.
        EXPECT_EQ(list.Damaged, c.wholeRecords < c.count) << c.text.toStdString();
        EXPECT_EQ(loadClassData().ClassName, c.className) << c.text.toStdString();
        // Both loadStudents and loadClassData ran on the damaged file above, so two Damaged
        // reports for Namen.Txt are expected.
        if (list.Damaged) {
            expectProblem(FileProblem::Damaged, QStringLiteral("Namen.Txt"));
            expectProblem(FileProblem::Damaged, QStringLiteral("Namen.Txt"));
        }
    }
}

TEST_F(MasterDataFileTest, AFailedWriteIsReportedAndKeepsThePreviousFile)
{
    writeFile(QStringLiteral("Daten/AGListe.txt"), QStringLiteral("\"Chor\"\r\n"));
    // From here on, every write to a path ending in AGListe.txt fails.
    Files::setWriteFailure([](const QString& absolutePath) { return absolutePath.endsWith(QStringLiteral("AGListe.txt")); });
    RecordWriter w;
    writeClubList(w, {QStringLiteral("Tanz")});
    // saveMasterFile reports the failure with the relative path in backslash form. The bytes
    // written before stay unchanged.
    EXPECT_FALSE(saveMasterFile(ClubListFile, w));
    expectProblem(FileProblem::WriteFailed, QStringLiteral("Daten\\AGListe.txt"));
    EXPECT_EQ(readBytes(QStringLiteral("Daten/AGListe.txt")), QByteArray("\"Chor\"\r\n"));
}

// The grade is one of the digits the teacher is told to type; a digit of another script or another
// width, though Unicode gives it the value, names no grade.
TEST(GradeOfClass, OnlyTheAsciiDigitsOneToFourAreAGrade)
{
    // A grade needs an ASCII '1' to '4' as the very first character. A leading blank, an empty
    // name, 0, 5, 9 or a letter first all give 0.
    const std::pair<const char16_t*, int> cases[] = {
        {u"1b", 1}, {u"2", 2}, {u"3a", 3}, {u"4 Ganztag", 4},
        {u"٣a", 0}, // Arabic-Indic three
        {u"۳a", 0}, // Extended Arabic-Indic three
        {u"３a", 0}, // fullwidth three
        {u"³a", 0}, // superscript three
        {u"३a", 0}, // Devanagari three
        {u"5a", 0}, {u"0a", 0}, {u"9", 0}, {u"a3", 0}, {u" 3a", 0}, {u"", 0},
    };
    for (const auto& [className, grade] : cases)
        EXPECT_EQ(gradeOfClass(QString::fromUtf16(className)), grade) << QString::fromUtf16(className).toStdString();
}

// Every sentence names the value and sends the teacher to the master data.
TEST(ClassValueProblem, NamesTheValueThatNoDocumentNameOrWindowCanUse)
{
    // An empty problem means the values must pass. Otherwise the message must begin with the given
    // sentence.
    struct Case { QString schoolYear; QString halfYear; QString className; QString problem; };
    const QString year = QStringLiteral("2026/2027");
    const QString one = QStringLiteral("1");
    const QString badClass = QStringLiteral("Die Klasse '%1' enthält ein Zeichen, das in keinem Dateinamen stehen kann");
    // The two good cases show that text after the grade digit, as in "4b Ganztag", is allowed.
    const Case cases[] = {
        {year, one, QStringLiteral("3a"), {}},
        {year, QStringLiteral("2"), QStringLiteral("4b Ganztag"), {}},
        {QStringLiteral("20a5/2006"), one, QStringLiteral("3a"), QStringLiteral("Das Schuljahr '20a5/2006' beginnt nicht mit einer vierstelligen Jahreszahl")},
        // A stray quote in the school record moves the school year into the half-year.
        {year, year, QStringLiteral("3a"), QStringLiteral("Das Halbjahr '2026/2027' ist weder 1 noch 2.")},
        {year, QString(), QStringLiteral("3a"), QStringLiteral("Das Halbjahr '' ist weder 1 noch 2.")},
        {year, one, QStringLiteral("x3"), QStringLiteral("Die Klasse 'x3' beginnt nicht mit einer der Ziffern 1 bis 4.")},
        {year, one, QStringLiteral("\u0663a"), QStringLiteral("Die Klasse '\u0663a' beginnt nicht mit einer der Ziffern 1 bis 4.")},
        {year, one, QStringLiteral("\uFF13a"), QStringLiteral("Die Klasse '\uFF13a' beginnt nicht mit einer der Ziffern 1 bis 4.")},
        {year, one, QString(), QStringLiteral("Die Klasse '' beginnt nicht mit einer der Ziffern 1 bis 4.")},
        {year, one, QStringLiteral("3/a"), badClass.arg(QStringLiteral("3/a"))},
        {year, one, QStringLiteral("3\\a"), badClass.arg(QStringLiteral("3\\a"))},
        {year, one, QStringLiteral("3a:"), badClass.arg(QStringLiteral("3a:"))},
        {year, one, QStringLiteral("3a*"), badClass.arg(QStringLiteral("3a*"))},
        {year, one, QStringLiteral("3a?"), badClass.arg(QStringLiteral("3a?"))},
        {year, one, QStringLiteral("3\"a\""), badClass.arg(QStringLiteral("3\"a\""))},
        {year, one, QStringLiteral("3<a>"), badClass.arg(QStringLiteral("3<a>"))},
        {year, one, QStringLiteral("3a|b"), badClass.arg(QStringLiteral("3a|b"))},
        {year, one, QStringLiteral("3a\r\n"), badClass.arg(QStringLiteral("3a\r\n"))},
        {year, one, QStringLiteral("3a\tb"), badClass.arg(QStringLiteral("3a\tb"))},
        {year, one, QStringLiteral("3a\u2028"), badClass.arg(QStringLiteral("3a\u2028"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schoolYear.toStdString() + " " + c.halfYear.toStdString() + " " + c.className.toStdString());
        const std::optional<QString> problem = classValueProblem(c.schoolYear, c.halfYear, c.className);
        if (c.problem.isEmpty()) {
            EXPECT_FALSE(problem.has_value());
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        // The check uses startsWith because each message goes on with the reference to the
        // master-data window, which the next line checks.
        EXPECT_TRUE(problem->startsWith(c.problem)) << problem->toStdString();
        EXPECT_TRUE(problem->contains(QStringLiteral(" im Fenster der Schul- und Schülerdaten "))) << problem->toStdString();
    }
}

} // namespace
