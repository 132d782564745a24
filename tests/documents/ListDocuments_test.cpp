/*
 * Tests the lists window end to end: a fixture writes a class of 33 pupils into the master data
 * files with some photo files, the test clicks the window's list buttons, and the documents that
 * were opened are printed and their text checked. Order matters in each test: the data are written
 * first, then the window is shown and clicked, and read or write failures are switched on only
 * around the click and off before anything else touches the files. firstOutOfOrder and lineWith
 * turn the printed text into checks of row order and of single rows.
 */
#include "common/WordLauncher.h"
#include "core/MasterData.h"
#include "core/PhotoNames.h"
#include "core/ProgramFolder.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"
#include "review/Listen.h"
#include "OfficeDocuments.h"
#include "TestProgram.h"
#include "User.h"
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <ostream>

// Lets googletest show a QString in a failure message as its text in quotes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// Thirty-three pupils as a school has them: long names, names with umlauts, pupils without clubs
// and with four, one without a gender.
struct Pupil {
    const char* surname;
    const char* firstName;
    const char* gender;
    const char* birthDate;
    const char* birthPlace;
    // Clubs are separated by commas with no blanks; up to four are taken, and an empty string
    // means none.
    const char* clubs;
};
// The order here is the order every printed list must repeat; the genders count 17 w, 15 m and one
// empty, the totals the class list must print.
const Pupil Class33[] = {
    {"Albers", "Noah", "m", "02.02.2018", "Musterstadt", "Chor"},
    {"Aydin", "Elif", "w", "17.06.2017", "Gelsenkirchen", ""},
    {"Bauer", "Mila", "w", "23.09.2017", "Musterstadt", "Tanz-AG,Kunst-AG"},
    {"Brandt", "Luis", "m", "11.11.2017", "Bochum", "Fußball-AG"},
    {"Dabrowski", "Jakub", "m", "30.01.2018", "Danzig", "Schach-AG,Computer-AG,Garten-AG,Chor"},
    {"Engel", "Hannah", "w", "05.05.2018", "Musterstadt", ""},
    {"Falk", "Theo", "m", "19.08.2017", "Recklinghausen", "Theater-AG"},
    {"Friedrichsen-Oberländer", "Marie-Charlotte", "w", "14.12.2017", "Mülheim an der Ruhr", "Chor,Theater-AG"},
    {"Gärtner", "Felix", "m", "08.03.2018", "Musterstadt", ""},
    {"Hahn", "Lina", "w", "27.07.2017", "Essen", "Kunst-AG"},
    {"Ivanova", "Sofia", "w", "03.10.2017", "Herne", "Schach-AG"},
    {"Jansen", "Ole", "m", "21.04.2018", "Musterstadt", "Fußball-AG,Garten-AG"},
    {"Keller", "Emma", "w", "12.01.2018", "Dortmund", ""},
    {"Krämer", "Paul", "m", "29.02.2016", "Musterstadt", "Computer-AG"},
    {"Lindqvist", "Frida", "w", "16.09.2017", "Oberhausen", "Tanz-AG"},
    {"Meier", "Ben", "m", "07.07.2018", "Musterstadt", ""},
    {"Nguyen", "An", "w", "25.05.2018", "Hanoi", "Chor"},
    {"Özdemir", "Can", "m", "13.02.2018", "Duisburg", "Fußball-AG"},
    {"Petersen", "Ida", "w", "01.12.2017", "Musterstadt", "Garten-AG"},
    {"Quast", "Jonas", "m", "18.10.2017", "Witten", ""},
    {"Richter", "Lea", "w", "09.06.2018", "Musterstadt", "Theater-AG,Tanz-AG"},
    {"Sahin", "Emre", "m", "22.03.2018", "Istanbul", "Schach-AG"},
    {"Schulte", "Clara", "w", "04.08.2017", "Musterstadt", ""},
    {"Schwarzenberger", "Maximilian", "m", "28.11.2017", "Castrop-Rauxel", "Computer-AG,Fußball-AG"},
    {"Tran", "Mai", "w", "15.04.2018", "Musterstadt", "Kunst-AG"},
    {"Ulrich", "Finn", "m", "10.01.2018", "Hagen", ""},
    {"Vogt", "Amelie", "w", "06.06.2017", "Musterstadt", "Chor"},
    {"Wagner", "Leon", "m", "31.07.2018", "Bottrop", "Garten-AG"},
    {"Weiß", "Johanna", "w", "20.02.2018", "Musterstadt", ""},
    {"Wójcik", "Zofia", "w", "24.09.2017", "Kraków", "Tanz-AG"},
    {"Yildiz", "Deniz", "", "12.12.2017", "Musterstadt", ""},
    {"Zimmermann", "Karl", "m", "03.03.2018", "Gladbeck", "Fußball-AG"},
    {"Zoric", "Nika", "w", "26.05.2018", "Zagreb", "Schach-AG"},
};
// Used to walk every pupil by index when checking each photo's state.
constexpr int PupilCount = static_cast<int>(std::size(Class33));
// The pupils whose photos lie in Bild, and the one whose photo is no picture.
const int WithPhoto[] = {0, 7, 21, 32};
// Index 10 is in no WithPhoto entry, so its file is written with text instead of image data and
// must be told apart from a missing photo.
constexpr int DamagedPhoto = 10;

// The literals hold umlauts and other letters as UTF-8, so each goes through here before it
// becomes a QString.
QString u(const char* text) { return QString::fromUtf8(text); }

class ListDocumentsTest : public test::TestProgram {
protected:
    // The base set-up runs first; the shipped data and the document launcher are installed on top
    // of it before any test writes its class.
    void SetUp() override
    {
        TestProgram::SetUp();
        installShippedData();
        Services::install(MakeDocumentLauncher());
        launcher = nullptr;
    }

    // The class as the master data write it: the pupil list and the photo list, and some photos.
    void writeClass(const QString& className)
    {
        // Builds the pupils in table order; a club string split at commas gives one empty entry
        // for no club, and value() yields an empty QString for each club slot past the last, e.g.
        // Bauer fills the first two and leaves two empty.
        StudentList students;
        students.ClassName = className;
        std::array<QString, PupilSlots> pictureNames;
        for (const Pupil& p : Class33) {
            const QStringList clubs = u(p.clubs).split(QLatin1Char(','));
            students.Slots[students.Count] = {className,         u(p.surname), u(p.firstName), u(p.gender),
                                              u(p.birthDate),    clubs.value(0), clubs.value(1), clubs.value(2),
                                              clubs.value(3),    u(p.birthPlace)};
            // Each photo name comes from PictureName of surname, first name and birth date, the
            // same rule photoFileOf uses, so the photo list and the files on disk agree.
            pictureNames[students.Count] = PictureName(u(p.surname), u(p.firstName), u(p.birthDate));
            ++students.Count;
        }
        RecordWriter names;
        writeStudents(names, students);
        // Both record files are written before any photo; the picture list is made from the same
        // students and names.
        ASSERT_TRUE(writeRecordFile(StudentsFile, names));
        RecordWriter pictures;
        writePictureList(pictures, students, pictureNames);
        ASSERT_TRUE(writeRecordFile(PictureListFile, pictures));
        for (int i : WithPhoto) {
            // Each photo gets its own hue from its index, e.g. pupil 21 gets 210, so the four
            // pictures differ.
            QImage photo(300, 400, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 10, 120, 220));
            ASSERT_TRUE(photo.save(path(QStringLiteral("Bild/") + pictureNames[i] + QStringLiteral(".jpg")), "JPG"));
        }
        // A file of plain text under a photo's name: present on disk, yet no picture.
        writeBytes(QStringLiteral("Bild/") + pictureNames[DamagedPhoto] + QStringLiteral(".jpg"), "kein Bild");
    }

    static QString photoFileOf(const Pupil& p)
    {
        return PictureName(u(p.surname), u(p.firstName), u(p.birthDate)) + QStringLiteral(".jpg");
    }

    // The first of the texts that does not follow the ones before it in the printed text; empty when
    // all stand in order.
    static QString firstOutOfOrder(const QString& printed, const QStringList& texts)
    {
        // Each search starts just past the end of the previous match, so the texts must appear in
        // sequence: in "Albers Noah" with texts Noah then Albers, Noah is found at 7, the search
        // for Albers starts at 11 and fails, and Albers is returned.
        qsizetype at = 0;
        for (const QString& t : texts) {
            at = printed.indexOf(t, at);
            if (at < 0)
                return t;
            at += t.size();
        }
        return QString();
    }

    // The printed line that holds the text.
    static QString lineWith(const QString& printed, const QString& text)
    {
        // Splits at line feeds and gives the first line holding the text, or an empty string, on
        // which the endsWith checks fail.
        for (const QString& line : printed.split(QLatin1Char('\n')))
            if (line.contains(text))
                return line;
        return QString();
    }

    // Shows the lists window through the registry and casts the window it returns to Listen.
    Listen& openLists() { return *static_cast<Listen*>(WindowRegistry::instance().Show(WindowNames::Lists)); }
};

// Runs the whole-class test once for each class name given at the instantiation below.
class ClassOf33 : public ListDocumentsTest, public ::testing::WithParamInterface<const char*> {};

// The lists window's buttons make the class list, the tally list and the photo list from the data
// on disk and open them; printed, each holds the whole class in list order.
TEST_P(ClassOf33, TheListsWindowMakesAndOpensEachList)
{
    const QString className = u(GetParam());
    writeClass(className);
    Listen& lists = openLists();
    // Buttons 1 to 3 make the class list, the tally list and the photo list; the clicks must open
    // exactly these documents, in click order.
    for (int button : {1, 2, 3})
        User::click(lists.Command1(button));
    const QStringList documents{path(QStringLiteral("KlListe.odt")), path(QStringLiteral("StListe.odt")),
                                path(QStringLiteral("BldListe.odt"))};
    ASSERT_EQ(desktop->opened, documents);

    const QList<test::PrintedDocument> printed = test::printDocuments(documents);
    for (const test::PrintedDocument& p : printed)
        ASSERT_TRUE(p.converted) << p.pdfPath.toStdString();
    const test::PrintedDocument& classList = printed[0];
    const test::PrintedDocument& tallyList = printed[1];
    const test::PrintedDocument& photoList = printed[2];
    test::renderFirstPage(classList, QStringLiteral("Klassenliste-%1.png").arg(className));
    test::renderFirstPage(tallyList, QStringLiteral("Strichliste-%1.png").arg(className));
    test::renderFirstPage(photoList, QStringLiteral("Bilderliste-%1.png").arg(className));

    // All three lists must carry the school name and this heading on their first page.
    const QString heading = QStringLiteral("Klasse %1 – Schuljahr 2026/2027 – 1. Halbjahr").arg(className);
    for (const test::PrintedDocument& p : printed) {
        EXPECT_TRUE(p.pageTexts.front().contains(QStringLiteral("Grundschule am Lindenhof"))) << p.pdfPath.toStdString();
        EXPECT_TRUE(p.pageTexts.front().contains(heading)) << p.pdfPath.toStdString();
    }

    // The class list, on one page: every pupil with birth date and place; a long name may break at
    // its hyphen or blank.
    auto firstPart = [](const char* text) { return u(text).section(QRegularExpression(QStringLiteral("[- ]")), 0, 0); };
    // Only the part before the first hyphen or blank is looked for, since print may break there:
    // Friedrichsen-Oberländer is sought as Friedrichsen, Mülheim an der Ruhr as Mülheim.
    QStringList classRows;
    for (const Pupil& p : Class33)
        classRows << firstPart(p.surname) << firstPart(p.firstName) << u(p.birthDate) << firstPart(p.birthPlace);
    EXPECT_EQ(firstOutOfOrder(classList.text(), classRows), QString());
    // From the table: 17 pupils with w, 15 with m and Yildiz with no gender make 33.
    EXPECT_TRUE(classList.text().contains(QStringLiteral("33 Kinder, davon 17 Mädchen, 15 Jungen und 1 ohne Angabe des Geschlechts")));
    // Dabrowski's four clubs must show joined by a comma and a blank on his row.
    EXPECT_TRUE(lineWith(classList.text(), u("Dabrowski")).contains(QStringLiteral("Schach-AG, Computer-AG")));
    EXPECT_EQ(classList.pages, 1);

    // The tally list: one page, every name in order.
    QStringList tallyNames;
    for (const Pupil& p : Class33)
        tallyNames << u(p.surname) + QStringLiteral(", ") + u(p.firstName);
    EXPECT_EQ(tallyList.pages, 1);
    EXPECT_EQ(firstOutOfOrder(tallyList.text(), tallyNames), QString());

    // The photo list: every photo name in order, with what became of its photo.
    QStringList photoNames;
    for (const Pupil& p : Class33)
        photoNames << photoFileOf(p);
    EXPECT_EQ(firstOutOfOrder(photoList.text(), photoNames), QString());
    for (int i = 0; i < PupilCount; ++i) {
        // A pupil is expected as present if listed in WithPhoto, as unreadable if at DamagedPhoto,
        // and as missing otherwise; the row is found by "surname, first name" and must end with
        // that state.
        const bool present = std::find(std::begin(WithPhoto), std::end(WithPhoto), i) != std::end(WithPhoto);
        const QString expected = present ? QStringLiteral("vorhanden")
                                 : i == DamagedPhoto ? QStringLiteral("kein lesbares Bild")
                                                     : QStringLiteral("fehlt");
        const QString name = u(Class33[i].surname) + QStringLiteral(", ") + u(Class33[i].firstName);
        EXPECT_TRUE(lineWith(photoList.text(), name).trimmed().endsWith(expected)) << name.toStdString();
    }
    // The damaged photo counts as missing: 4 present of 33 leaves 29.
    EXPECT_TRUE(photoList.text().contains(QStringLiteral("Fotos vorhanden: 4 von 33, fehlend: 29.")));
    // Only the four readable photos are embedded in the document.
    EXPECT_EQ(test::picturesIn(photoList), static_cast<int>(std::size(WithPhoto)));
}

// Two class names, so the heading and the rendered file names are checked for each.
INSTANTIATE_TEST_SUITE_P(Grades, ClassOf33, ::testing::Values("2a", "4b"));

// A photo whose read fails partway is no picture: the photo list tells it as unreadable and shows
// nothing of it.
TEST_F(ListDocumentsTest, APhotoThatCannotBeReadWholeIsToldAsNoReadablePicture)
{
    writeClass(QStringLiteral("2a"));
    // WithPhoto[1] is pupil 7, whose photo file holds a real picture.
    const Pupil& pupil = Class33[WithPhoto[1]];
    const QString photo = photoFileOf(pupil);
    // Reads of any path ending in that photo's file name fail; the lambda holds photo by
    // reference, and the failure is switched off right after the click, while photo still lives.
    Files::setReadFailure([&photo](const QString& p) { return p.endsWith(photo); });
    User::click(openLists().Command1(3));
    Files::setReadFailure(nullptr);
    const test::PrintedDocument printed = test::printDocument(path(QStringLiteral("BldListe.odt")));
    ASSERT_TRUE(printed.converted);
    const QString name = u(pupil.surname) + QStringLiteral(", ") + u(pupil.firstName);
    EXPECT_TRUE(lineWith(printed.text(), name).trimmed().endsWith(QStringLiteral("kein lesbares Bild"))) << name.toStdString();
    // One of the four pictures is left out, so three remain.
    EXPECT_EQ(test::picturesIn(printed), static_cast<int>(std::size(WithPhoto)) - 1);
}

TEST_F(ListDocumentsTest, AListThatCannotBeWrittenIsToldKeepsThePreviousOneAndOpensNothing)
{
    // Each button with the document it writes; no class is written in this test.
    const std::pair<int, const char*> lists[] = {{1, "KlListe.odt"}, {2, "StListe.odt"}, {3, "BldListe.odt"}};
    for (const auto& [button, name] : lists) {
        const QString document = u(name);
        // Old content stands in the file so that a failed write can be seen to have left it.
        writeBytes(document, "vorher");
        // Only writes to this document fail; the predicate keeps its own copy of the name.
        Files::setWriteFailure([document](const QString& p) { return p.endsWith(document); });
        // The message is expected before the click that raises it.
        messages->expect(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden").arg(document));
        User::click(openLists().Command1(button));
        Files::setWriteFailure(nullptr);
        EXPECT_EQ(readBytes(document), QByteArray("vorher")) << name;
    }
    // A list that failed to save is never opened, for any of the three buttons.
    EXPECT_TRUE(desktop->opened.isEmpty());
}

TEST_F(ListDocumentsTest, AMissingPupilListOrPhotoListIsToldAndTheListsAreStillMade)
{
    // Without the pupil list, buttons 1 and 2 each report it missing; button 3 also reads the
    // picture list, so after its removal both files are reported.
    Files::remove(StudentsFile);
    Listen& lists = openLists();
    for (int button : {1, 2}) {
        messages->expect(QStringLiteral("Die Datei Daten\\Namen.Txt ist nicht vorhanden"));
        User::click(lists.Command1(button));
    }
    Files::remove(PictureListFile);
    messages->expect(QStringLiteral("Die Datei Daten\\Namen.Txt ist nicht vorhanden"));
    messages->expect(QStringLiteral("Die Datei Daten\\Bildliststeuer.Txt ist nicht vorhanden"));
    User::click(lists.Command1(3));
    // Every list is still made and opened in spite of the missing files.
    EXPECT_EQ(desktop->opened, (QStringList{path(QStringLiteral("KlListe.odt")), path(QStringLiteral("StListe.odt")),
                                            path(QStringLiteral("BldListe.odt"))}));
}

} // namespace
