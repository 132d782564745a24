/*
 * Checks sortStudents and saveSortedStudents on lists built in memory. listOf fills a StudentList
 * and stamps each pupil's starting index into BirthPlace, so after a sort the tests can see where
 * each pupil came from. order reads the pupils back as "Surname FirstName" lines for comparison.
 * The sort tests cover letter case, German umlauts, other marks on letters and ties settled by the
 * remaining fields. The file test checks the nine quoted fields per pupil that go to
 * Daten/Namen1.txt.
 */
#include "core/StudentSort.h"
#include "ProgramFolderTest.h"
#include <ostream>

// Lets failure messages show QString values as quoted text instead of raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// Appends each pair at the slot Count points to, so the list must start with Count at zero for the
// pupils to land in slots 0, 1, 2 and so on.
StudentList listOf(const std::vector<std::pair<QString, QString>>& names)
{
    StudentList list;
    list.ClassName = QStringLiteral("3a");
    for (const auto& [surname, first] : names) {
        list.Slots[list.Count].Surname = surname;
        list.Slots[list.Count].FirstName = first;
        // The starting index as text, for example "2" for the third pair, marks each pupil so the
        // tests can follow it through the sort.
        list.Slots[list.Count].BirthPlace = QString::number(list.Count);
        ++list.Count;
    }
    return list;
}

// Reads only the first Count slots, so slots beyond the count never show up in the compared order.
QStringList order(const StudentList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count; ++i)
        names << list.Slots[i].Surname + QLatin1Char(' ') + list.Slots[i].FirstName;
    return names;
}

TEST(sortStudents, AsAGermanReaderExpectsWithoutRegardToCase)
{
    struct Case { std::vector<std::pair<QString, QString>> names; QStringList sorted; };
    const Case cases[] = {
        {{{"Zimmer", "Ina"}, {"adam", "Tom"}, {"Berg", "Ole"}}, {"adam Tom", "Berg Ole", "Zimmer Ina"}},
        {{{"Peters", "Jan"}, {"Özdemir", "Can"}, {"Bauer", "Mia"}, {"Ärger", "Eva"}, {"Zorn", "Lu"}, {"Übel", "Kai"}},
         {"Ärger Eva", "Bauer Mia", "Özdemir Can", "Peters Jan", "Übel Kai", "Zorn Lu"}},
        // The same surname is ordered by first name, also across letter case and umlauts.
        {{{"Berg", "ole"}, {"Berg", "Anna"}, {"berg", "Ärne"}, {"Bergmann", "Al"}}, {"Berg Anna", "berg Ärne", "Berg ole", "Bergmann Al"}},
    };
    for (const Case& c : cases) {
        StudentList list = listOf(c.names);
        sortStudents(list);
        EXPECT_EQ(order(list), c.sorted);
    }
}

// Surnames that differ only by an umlaut, an accent, a stroke or ß are the same surname to the
// reader until the first names have spoken; only pupils equal in every base letter are then ordered
// by those marks.
TEST(sortStudents, MarksOnLettersOnlyBreakTiesAfterEveryFieldAtBaseLetters)
{
    struct Case { std::vector<std::pair<QString, QString>> names; QStringList sorted; };
    const Case cases[] = {
        {{{"Müller", "Carl"}, {"Muller", "Ben"}, {"Müller", "Anna"}}, {"Müller Anna", "Muller Ben", "Müller Carl"}},
        {{{"Strauß", "Tim"}, {"Strauss", "Ole"}, {"Strauß", "Ada"}}, {"Strauß Ada", "Strauss Ole", "Strauß Tim"}},
        {{{"Łukaszewski", "Zoe"}, {"Lukaszewski", "Eva"}}, {"Lukaszewski Eva", "Łukaszewski Zoe"}},
        {{{"Şahin", "Deniz"}, {"Sahin", "Emre"}, {"Saß", "Can"}}, {"Şahin Deniz", "Sahin Emre", "Saß Can"}},
        {{{"Sørensen", "Mia"}, {"Sorensen", "Lars"}, {"Æbelø", "Ida"}, {"Aebel", "Jan"}},
         {"Aebel Jan", "Æbelø Ida", "Sorensen Lars", "Sørensen Mia"}},
    };
    for (const Case& c : cases) {
        StudentList list = listOf(c.names);
        sortStudents(list);
        EXPECT_EQ(order(list), c.sorted);
    }
    // Equal in every field at base letters: the marks decide, the unmarked first.
    StudentList list = listOf({{"Müller", "Jörg"}, {"Muller", "Jorg"}, {"Müller", "Jorg"}});
    // All three pupils get the same BirthPlace; otherwise the indexes "0", "1" and "2" from listOf
    // would settle the tie before the marks on the letters could.
    for (int i = 0; i < list.Count; ++i)
        list.Slots[i].BirthPlace = QStringLiteral("Köln");
    sortStudents(list);
    EXPECT_EQ(order(list), (QStringList{"Muller Jorg", "Müller Jorg", "Müller Jörg"}));
}

TEST(sortStudents, TheOtherFieldsTravelWithTheirPupilAndSettleTies)
{
    // The two Kaya Emre pupils differ only in BirthDate and BirthPlace, so the later fields have
    // to settle their order.
    StudentList list = listOf({{"Kaya", "Emre"}, {"Kaya", "Emre"}, {"Adam", "Li"}});
    list.Slots[0].BirthDate = QStringLiteral("02.01.2018");
    list.Slots[1].BirthDate = QStringLiteral("01.01.2018");
    // Slot 3 lies past Count 3 and is given a surname that would sort first, to show the sort
    // leaves it alone.
    list.Slots[3].Surname = QStringLiteral("Aaa");
    sortStudents(list);
    // Adam Li, who started at index 2, comes first; the Kaya Emre with 01.01.2018, who started at
    // index 1, comes second.
    EXPECT_EQ(list.Slots[0].BirthPlace, QStringLiteral("2"));
    EXPECT_EQ(list.Slots[1].BirthDate, QStringLiteral("01.01.2018"));
    EXPECT_EQ(list.Slots[1].BirthPlace, QStringLiteral("1"));
    EXPECT_EQ(list.Slots[2].BirthPlace, QStringLiteral("0"));
    // Slots beyond the count are no pupils and stay where they are.
    EXPECT_EQ(list.Slots[3].Surname, QStringLiteral("Aaa"));
}

class SortedFileTest : public test::ProgramFolderTest {};

TEST_F(SortedFileTest, TheIntermediateFileHoldsNineFieldsPerPupil)
{
    StudentList list = listOf({{"Berg", "Ole"}, {"Kaya", "Emre"}});
    list.Slots[0].Gender = QStringLiteral("m");
    list.Slots[1].Club2 = QStringLiteral("Chor");
    ASSERT_TRUE(saveSortedStudents(list));
    // Each line holds nine quoted fields ending in CRLF. Gender is the third field, Club2 the
    // sixth and BirthPlace, here the index from listOf, the ninth.
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen1.txt")),
              QByteArray("\"Berg\",\"Ole\",\"m\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n"
                         "\"Kaya\",\"Emre\",\"\",\"\",\"\",\"Chor\",\"\",\"\",\"1\"\r\n"));
}

} // namespace
