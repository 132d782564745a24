/*
 * Tests the photo list built from the picture list and the reading of the picture list file.
 * pictureList fills a list in memory, and photos turns a map of relative paths into the lookup
 * that photoList calls to learn each photo's state. photoList returns a title, columns, one entry
 * per pupil in list order, and lead lines with counts and a hint. The file tests write the picture
 * list through the master-data writer and read it back with loadPictureList, including missing,
 * empty, cut and overlong files.
 */
#include "core/PhotoList.h"
#include "core/ProgramFolder.h"
#include "ProgramFolderTest.h"
#include <map>
#include <ostream>

// Lets failed expectations print a QString as quoted UTF-8 text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// Slot i receives number i + 1 and class "4b". The name is split at blanks into first name and
// surname, and a missing part becomes an empty string.
PictureList pictureList(std::initializer_list<std::pair<const char*, const char*>> names)
{
    PictureList list;
    for (const auto& [name, picture] : names) {
        // The slot is taken before Count is raised, so the slot index and the number stay one
        // apart.
        PictureListRecord& r = list.Slots[list.Count];
        r.Number = ++list.Count;
        r.ClassName = QStringLiteral("4b");
        const QStringList parts = QString::fromUtf8(name).split(QLatin1Char(' '));
        r.FirstName = parts.value(0);
        r.Surname = parts.value(1);
        r.PictureName = QString::fromUtf8(picture);
    }
    return list;
}

// The photos of the folder Bild by their relative path; every other one is missing.
auto photos(std::map<QString, PhotoState> present)
{
    // The map is captured by value, so the lookup outlives the argument. Keys must match the path
    // exactly, with backslash and ".jpg".
    return [present](const QString& relativePath) {
        const auto found = present.find(relativePath);
        return found == present.end() ? PhotoState::Missing : found->second;
    };
}

TEST(photoList, EveryPhotoNameInListOrderWithWhetherItsPhotoIsThere)
{
    // Hoffmann's photo name holds slashes, and Weber's is empty. Neither makes a usable file name.
    const PictureList list = pictureList({{"Lea Becker", "Becker_Lea_05032018"},
                                          {"Emir Yilmaz", "Yilmaz_Emir_14112017"},
                                          {"Jonas Schmidt", "Schmidt_Jonas_22072018"},
                                          {"Mia Hoffmann", "Hoffmann_Mia_5/9/2017"},
                                          {"Paul Weber", ""}});
    const PhotoListContent c = photoList(list, QStringLiteral("C:\\Zeugnisse\\Bild"),
                                         photos({{QStringLiteral("Bild\\Becker_Lea_05032018.jpg"), PhotoState::Present},
                                                 {QStringLiteral("Bild\\Schmidt_Jonas_22072018.jpg"), PhotoState::Unreadable}}));
    EXPECT_EQ(c.title, QStringLiteral("Fotos der Klasse"));
    // The columns are number, photo, name with photo file, and remark.
    EXPECT_EQ(c.columns, (QStringList{QStringLiteral("Nr."), QStringLiteral("Foto"), QStringLiteral("Kind und Name der Fotodatei"),
                                      QStringLiteral("Hinweis")}));
    // Names are shown as "Surname, First name", and the file name is the photo name with ".jpg".
    struct Row {
        const char* number;
        const char* name;
        const char* fileName;
        PhotoState state;
        const char* remark;
    };
    // Both bad names get this remark with state Missing. An empty photo name also leaves the file
    // name empty.
    const char* badName = "kein gültiger Dateiname: Namen und Geburtsdatum (TT.MM.JJJJ) in den Schülerdaten prüfen";
    const Row rows[] = {
        {"1", "Becker, Lea", "Becker_Lea_05032018.jpg", PhotoState::Present, "vorhanden"},
        {"2", "Yilmaz, Emir", "Yilmaz_Emir_14112017.jpg", PhotoState::Missing, "fehlt"},
        {"3", "Schmidt, Jonas", "Schmidt_Jonas_22072018.jpg", PhotoState::Unreadable, "kein lesbares Bild"},
        {"4", "Hoffmann, Mia", "Hoffmann_Mia_5/9/2017.jpg", PhotoState::Missing, badName},
        {"5", "Weber, Paul", "", PhotoState::Missing, badName},
    };
    // ASSERT stops the test before the loop could index past the entries.
    ASSERT_EQ(c.entries.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // QList is indexed by qsizetype, hence the cast.
        const PhotoListEntry& e = c.entries[static_cast<qsizetype>(i)];
        EXPECT_EQ(e.number, QString::fromUtf8(rows[i].number));
        EXPECT_EQ(e.name, QString::fromUtf8(rows[i].name));
        EXPECT_EQ(e.fileName, QString::fromUtf8(rows[i].fileName)) << i;
        EXPECT_EQ(e.state, rows[i].state) << i;
        EXPECT_EQ(e.remark, QString::fromUtf8(rows[i].remark)) << i;
    }
    // Only one of five photos is Present. The unreadable photo and both bad names count among the
    // 4 missing. The second lead line names the folder passed in.
    EXPECT_EQ(c.lead, (QStringList{QStringLiteral("Fotos vorhanden: 1 von 5, fehlend: 4."),
                                   QStringLiteral("Ein fehlendes Foto legen Sie als JPEG-Bild unter dem genannten Namen in "
                                                  "den Ordner „Bild“ des Programms: C:\\Zeugnisse\\Bild")}));
}

TEST(photoList, TheLeadSaysWhenAllPhotosAreThereOrTheListIsEmpty)
{
    const PictureList list = pictureList({{"Lea Becker", "Becker_Lea_05032018"}, {"Ben Fischer", "Fischer_Ben_08082018"}});
    // When every photo is there, the lead is a single line, and the folder hint is left out.
    EXPECT_EQ(photoList(list, QString(), [](const QString&) { return PhotoState::Present; }).lead,
              QStringList{QStringLiteral("Alle 2 Fotos sind vorhanden.")});
    // An empty list gives no entries and a lead that tells how the list comes to exist.
    const PhotoListContent empty = photoList(PictureList{}, QString(), [](const QString&) { return PhotoState::Present; });
    EXPECT_TRUE(empty.entries.isEmpty());
    EXPECT_EQ(empty.lead, QStringList{QStringLiteral("Die Liste der Fotonamen ist leer. Sie entsteht bei jedem „Basisdaten "
                                                     "speichern“ im Fenster der Schul- und Schülerdaten.")});
}

class PictureListFileTest : public test::ProgramFolderTest {};

TEST_F(PictureListFileTest, IsReadAsTheMasterDataWroteIt)
{
    StudentList students;
    students.ClassName = QStringLiteral("4b");
    students.Count = 3;
    // Only the surname and first name matter here. The picture list writer takes the class from
    // the list, not from the slots.
    students.Slots[0] = {{}, QStringLiteral("Müller"), QStringLiteral("Anna"), {}, {}, {}, {}, {}, {}, {}};
    students.Slots[1] = {{}, QStringLiteral("Roth"), QStringLiteral("Ben"), {}, {}, {}, {}, {}, {}, {}};
    // The first name holds a comma and quotes, to test the escaping on the way out and back in.
    students.Slots[2] = {{}, QStringLiteral("Adam"), QStringLiteral("Ida, \"Idchen\""), {}, {}, {}, {}, {}, {}, {}};
    std::array<QString, PupilSlots> names;
    names[0] = QStringLiteral("Müller_Anna_01022017");
    names[1] = QStringLiteral("Roth_Ben_03042017");
    names[2] = QStringLiteral("Adam_Ida_05062017");
    RecordWriter w;
    writePictureList(w, students, names);
    // Writes the picture list file with the text built by writePictureList.
    ASSERT_TRUE(writeRecordFile(PictureListFile, w));

    const PictureList list = loadPictureList();
    ASSERT_EQ(list.Count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.Slots[i].Number, i + 1);
        EXPECT_EQ(list.Slots[i].ClassName, QStringLiteral("4b"));
        EXPECT_EQ(list.Slots[i].Surname, students.Slots[i].Surname);
        EXPECT_EQ(list.Slots[i].PictureName, names[i]);
    }
    // The comma survives inside the quoted field. Each quote comes back as an apostrophe, because
    // the writer wrote it that way.
    EXPECT_EQ(list.Slots[2].FirstName, QStringLiteral("Ida, 'Idchen'"));
}

TEST_F(PictureListFileTest, AMissingEmptyDamagedOrOverlongFileIsReportedAndReadAsFarAsItGoes)
{
    // A missing file gives an empty list and a Missing report.
    EXPECT_EQ(loadPictureList().Count, 0);
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Bildliststeuer.Txt"));

    // An empty file counts as Damaged, not Missing.
    writeFile(QStringLiteral("Daten/bildliststeuer.txt"), QString());
    EXPECT_EQ(loadPictureList().Count, 0);
    expectProblem(FileProblem::Damaged, QStringLiteral("Bildliststeuer.Txt"));

    writeFile(QStringLiteral("Daten/bildliststeuer.txt"), QStringLiteral("1,\"2a\",\"Roth\",\"Ben\",\"Roth_Ben_03042017\"\r\n2,\"2a\",\"Adam"));
    const PictureList cut = loadPictureList();
    expectProblem(FileProblem::Damaged, QStringLiteral("Bildliststeuer.Txt"));
    // The cut second record still counts, so Count is 2. Only the first record is whole.
    ASSERT_EQ(cut.Count, 2);
    EXPECT_EQ(cut.Slots[0].PictureName, QStringLiteral("Roth_Ben_03042017"));

    QString longList;
    // There are two records more than the slots. Each record n has surname "S" followed by n.
    for (int n = 1; n <= PupilSlots + 2; ++n)
        longList += QStringLiteral("%1,\"2a\",\"S%1\",\"V\",\"S%1_V_01012018\"\r\n").arg(n);
    writeFile(QStringLiteral("Daten/Bildliststeuer.Txt"), longList);
    const PictureList overlong = loadPictureList();
    expectProblem(FileProblem::TooManyRecords, QStringLiteral("Bildliststeuer.Txt"));
    EXPECT_EQ(overlong.Count, PupilSlots);
    // The last slot holds "S36", so PupilSlots is 36, and the two extra records were cut.
    EXPECT_EQ(overlong.Slots[PupilSlots - 1].Surname, QStringLiteral("S36"));
}

} // namespace
