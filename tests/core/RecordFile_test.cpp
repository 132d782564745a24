/*
 * Tests the record format shared by every data file. RecordWriter builds text of comma-separated
 * fields and CR LF record ends, or, made by keepingFields, only remembers the fields for
 * comparison. RecordReader reads fields back one at a time, drops what is no text, and notes every
 * fault in damaged(). readNumbered places numbered records into slots up to a limit. The last
 * tests read and write master-data files through loadStudents, loadClassData and the base-data
 * functions inside the ProgramFolderTest fixture.
 */
#include "core/ClassData.h"
#include "core/MasterData.h"
#include "core/RecordFile.h"
#include "core/Windows1252.h"
#include "ProgramFolderTest.h"
#include <functional>

using namespace zt;

TEST(RecordFile, WriterFollowsTheRecordFormat)
{
    RecordWriter w;
    // Numbers are written bare and texts in quotes, with an empty text as "". A quote inside a
    // text becomes an apostrophe, and endRecord adds CR LF.
    w.integer(1).string(QStringLiteral("3a")).string(QString()).string(QStringLiteral("sagt \"hallo\"")).integer(-5).endRecord();
    w.integer(2).endRecord();
    EXPECT_EQ(w.text(), QStringLiteral("1,\"3a\",\"\",\"sagt 'hallo'\",-5\r\n2\r\n"));
}

// A window remembers what it saved as kept fields: equal exactly when the same fields were given in
// the same records.
TEST(RecordFile, KeptFieldsAreEqualExactlyWhenTheSameFieldsWereGiven)
{
    // Builds a keeping writer and hands it to give to fill.
    auto kept = [](const std::function<void(RecordWriter&)>& give) {
        RecordWriter w = RecordWriter::keepingFields();
        give(w);
        return w;
    };
    const RecordWriter saved = kept([](RecordWriter& w) { w.integer(1).string(QStringLiteral("Anna")).endRecord().integer(2); });
    EXPECT_EQ(saved, kept([](RecordWriter& w) { w.integer(1).string(QStringLiteral("Anna")).endRecord().integer(2); }));
    // Each writer differs from saved in one way: another text, another number, a missing record
    // end, or a number given as text.
    const std::function<void(RecordWriter&)> others[] = {
        [](RecordWriter& w) { w.integer(1).string(QStringLiteral("Anne")).endRecord().integer(2); },
        [](RecordWriter& w) { w.integer(1).string(QStringLiteral("Anna")).endRecord().integer(3); },
        [](RecordWriter& w) { w.integer(1).string(QStringLiteral("Anna")).integer(2); },
        [](RecordWriter& w) { w.string(QStringLiteral("1")).string(QStringLiteral("Anna")).endRecord().integer(2); },
    };
    for (const auto& give : others)
        EXPECT_NE(saved, kept(give));
    // A keeping writer produces no text, only what it was given to compare.
    EXPECT_EQ(saved.text(), QString());
}

TEST(RecordFile, TextsSurviveARoundTrip)
{
    // The texts cover an empty text, a comma, a line end, leading blanks and angle brackets.
    // Inside quotes, each must come back unchanged.
    const QStringList texts = {QString(), QStringLiteral("a, b"), QStringLiteral("Zeile 1\r\nZeile 2"),
                               QStringLiteral("  führende Blanks"), QStringLiteral("Schüler<in>")};
    RecordWriter w;
    for (const QString& t : texts)
        w.integer(7).string(t).endRecord();
    RecordReader r(w.text());
    for (const QString& t : texts) {
        EXPECT_EQ(r.integer(), 7);
        EXPECT_EQ(r.string(), t);
    }
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.damaged());
}

TEST(RecordFile, ReaderSkipsBlanksAndTakesLineEndsAsSeparators)
{
    // Blanks around an unquoted number are skipped. The second record has no number, and a blank
    // line ends the text.
    RecordReader r(QStringLiteral("  12 , \"x\"\r\n\"a\",\"b\"\r\n\r\n"));
    EXPECT_EQ(r.integer(), 12);
    EXPECT_EQ(r.string(), QStringLiteral("x"));
    // A record with fewer fields takes the missing ones from the next record.
    EXPECT_EQ(r.string(), QStringLiteral("a"));
    EXPECT_EQ(r.string(), QStringLiteral("b"));
    // Reading past the end yields an empty text and marks the reader damaged.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.string(), QString());
    EXPECT_TRUE(r.damaged());
}

TEST(RecordFile, AStrayOrMissingQuoteMarksTheFileDamagedAndCostsNoOtherField)
{
    struct Case { QString file; QStringList fields; };
    // In each case the reader recovers the intended fields, at most one per comma or line end, and
    // marks the file damaged.
    const Case cases[] = {
        // A quote inside an unquoted field.
        {QStringLiteral("7,\"3a\",Weber\",\"Paul\"\r\n"), {"7", "3a", "Weber", "Paul"}},
        // Closing quotes missing: the field ends at its own comma or line end.
        {QStringLiteral("1,\"3a\",\"Weber,\"Paul\"\r\n2,\"3a\",\"Meier\",\"Anna\"\r\n"),
         {"1", "3a", "Weber", "Paul", "2", "3a", "Meier", "Anna"}},
        {QStringLiteral("1,\"3a\",\"Weber\r\n2,\"3a\",\"Meier\"\r\n"), {"1", "3a", "Weber", "2", "3a", "Meier"}},
        {QStringLiteral("1,\"Paul\r\n"), {"1", "Paul"}},
        // Text behind a closing quote.
        {QStringLiteral("\"Web\"er\",\"x\"\r\n"), {"Weber", "x"}},
    };
    for (const Case& c : cases) {
        RecordReader r(c.file);
        QStringList read;
        while (!r.atEnd())
            read << r.string();
        EXPECT_EQ(read, c.fields) << c.file.toStdString();
        EXPECT_TRUE(r.damaged()) << c.file.toStdString();
    }
}

// No text the program writes holds a control code or a byte Windows-1252 leaves unassigned: a file
// with one was damaged or is no text file. The reader drops them, the writer never writes them.
TEST(RecordFile, CharactersThatAreNoTextMarkTheFileDamagedAndAreDropped)
{
    // The test's byte string mixes two bytes Windows-1252 leaves unassigned, a NUL and a tab with
    // the euro byte.
    QByteArray bytes("1,\"Mei\x81");
    bytes.append('\0').append("er\x9D\"\r\n2,\"Tab\tund \x80\"\r\n");
    RecordReader r(decodeWindows1252(bytes));
    EXPECT_EQ(r.integer(), 1);
    // The NUL and both unassigned bytes are dropped, leaving "Meier".
    EXPECT_EQ(r.string(), QStringLiteral("Meier"));
    EXPECT_EQ(r.integer(), 2);
    // A tab is kept, and \x80 reads as the euro sign.
    EXPECT_EQ(r.string(), QStringLiteral("Tab\tund €"));
    EXPECT_TRUE(r.damaged());
    RecordWriter w;
    // The writer drops the vertical tab and U+0081 but keeps CR LF inside the quoted text.
    w.string(QStringLiteral("Zeile\x0B mit\u0081 Steuerzeichen\r\nund Umbruch")).endRecord();
    EXPECT_EQ(w.text(), QStringLiteral("\"Zeile mit Steuerzeichen\r\nund Umbruch\"\r\n"));
}

TEST(RecordFile, BytesThatAreNoUtf8InAUtf8FileMarkItDamagedAndAreDropped)
{
    // The byte-order mark makes the bytes read as UTF-8. A stray continuation byte and a cut
    // sequence at the end are both dropped.
    RecordReader r(decodeFileText(QByteArray("\xEF\xBB\xBF" "1,\"\xC5\x9E" "a\x80hin\"\r\n2,\"\xC5\x81ukasz\xC3\"\r\n")));
    EXPECT_EQ(r.integer(), 1);
    EXPECT_EQ(r.string(), QStringLiteral("Şahin"));
    EXPECT_EQ(r.integer(), 2);
    EXPECT_EQ(r.string(), QStringLiteral("Łukasz"));
    EXPECT_TRUE(r.damaged());
}

// A file's bytes are looked through once, while they are decoded; what they hold reads as from the
// decoded text: every byte that is no text marks the file damaged and is dropped, any other is kept.
TEST(RecordFile, AFileReadFromItsBytesReadsAsItsDecodedText)
{
    // Each file of the first 256 puts one byte value between "a" and "b". The last three are UTF-8
    // files with a valid sequence, a C1 control, and a cut sequence.
    QList<QByteArray> files;
    for (int b = 0; b < 256; ++b)
        files << QByteArray("1,\"a") + char(b) + QByteArray("b\",\"c\"\r\n");
    files << QByteArray("\xEF\xBB\xBF" "1,\"\xC5\x9E" "ahin\"\r\n") << QByteArray("\xEF\xBB\xBF" "1,\"\xC2\x85\"\r\n")
          << QByteArray("\xEF\xBB\xBF" "1,\"\xC5\x81ukasz\xC3\"\r\n");
    for (const QByteArray& file : files) {
        // ofFile reads the raw bytes, and the second reader reads the decoded text. Both must
        // yield the same fields and the same damaged flag.
        RecordReader fromBytes = RecordReader::ofFile(file);
        RecordReader fromText(decodeFileText(file));
        EXPECT_EQ(fromBytes.integer(), fromText.integer()) << file.toHex().toStdString();
        while (!fromText.atEnd())
            EXPECT_EQ(fromBytes.string(), fromText.string()) << file.toHex().toStdString();
        EXPECT_TRUE(fromBytes.atEnd());
        EXPECT_EQ(fromBytes.damaged(), fromText.damaged()) << file.toHex().toStdString();
    }
    // files is indexed by byte value, so files['x'] holds a plain letter and stays whole, while
    // 0x81 is damaged.
    EXPECT_FALSE(RecordReader::ofFile(files['x']).damaged());
    EXPECT_TRUE(RecordReader::ofFile(files[0x81]).damaged());
}

TEST(RecordFile, NumberedRecordsLandInTheSlotOfThePreviousNumber)
{
    struct Case { QString file; std::vector<QString> expected; int count; };
    const Case cases[] = {
        {QStringLiteral("1,\"a\"\r\n2,\"b\"\r\n3,\"c\"\r\n"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 3},
        {QStringLiteral("1,\"a\"\r\n"), {QStringLiteral("a")}, 1},
        {QStringLiteral("3,\"a\"\r\n1,\"b\"\r\n2,\"c\"\r\n"), {QStringLiteral("a"), QStringLiteral("c"), QString(), QStringLiteral("b")}, 2},
        {QString(), {}, 0},
        // An unreadable number counts as the next one, so the records after it keep their slots.
        {QStringLiteral("1,\"a\"\r\nzwei,\"b\"\r\n3,\"c\"\r\n"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 3},
    };
    for (const Case& c : cases) {
        RecordReader r(c.file);
        // filled.at throws for any slot above 3, so a stray slot fails the test instead of writing
        // past the vector.
        std::vector<QString> filled(4); 
        const NumberedResult result = readNumbered(r, 36, [&](int slot) { filled.at(slot) = r.string(); });
        EXPECT_EQ(result.count, c.count) << c.file.toStdString();
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(filled[i], c.expected[i]) << c.file.toStdString();
    }
}

TEST(RecordFile, NumberedReadingStopsAtTheLimit)
{
    RecordWriter w;
    // There are 40 records, four beyond the limit of 36.
    for (int i = 1; i <= 40; ++i)
        w.integer(i).string(QString::number(i)).endRecord();
    RecordReader r(w.text());
    int read = 0;
    // The callback must read each record's text itself, so the reader stays on the next record.
    const NumberedResult result = readNumbered(r, 36, [&](int) { r.string(); ++read; });
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(read, 36);
    EXPECT_EQ(result.count, 36);
}

TEST(MasterDataRules, NextSchoolYearAndHalfYear)
{
    EXPECT_EQ(NextSchoolYear(QStringLiteral("2005/2006")), QStringLiteral("2006/2007"));
    // Only the first four digits count. The text after the slash is never read.
    EXPECT_EQ(NextSchoolYear(QStringLiteral("2026/irgendwas")), QStringLiteral("2027/2028"));
    EXPECT_FALSE(NextSchoolYear(QStringLiteral("abcd/2006")).has_value());
    EXPECT_EQ(halfYearForGrade(QStringLiteral("1"), 1), QStringLiteral("2"));
    EXPECT_EQ(halfYearForGrade(QStringLiteral("1"), 2), QStringLiteral("1"));
    EXPECT_EQ(halfYearForGrade(QStringLiteral("2"), 1), QStringLiteral("2"));
}

// An empty entry takes no place of a club.
TEST(MasterDataRules, ClubListKeepsTheFirst25NonEmptyEntries)
{
    QStringList entries;
    // Entry 3 is empty. The first 25 non-empty entries are AG 0 to AG 2 and AG 4 to AG 25.
    for (int i = 0; i < 27; ++i)
        entries << (i == 3 ? QString() : QStringLiteral("AG %1").arg(i));
    RecordWriter w;
    writeClubList(w, entries);
    // A trailing empty record is also kept out of the list that is read.
    RecordReader r(w.text() + QStringLiteral("\"\"\r\n"));
    const QStringList read = readClubList(r);
    EXPECT_EQ(read.size(), 25);
    EXPECT_EQ(read.front(), QStringLiteral("AG 0"));
    EXPECT_EQ(read.back(), QStringLiteral("AG 25"));
    EXPECT_FALSE(read.contains(QString()));
}

class MasterDataFiles : public test::ProgramFolderTest {};

TEST_F(MasterDataFiles, StudentsAreReadIntoSlotsWithTheClassOfTheLastRecord)
{
    // The two records name different classes, and the list takes "3b" from the last.
    writeFile(QStringLiteral("Daten/Namen.txt"),
              QStringLiteral("1,\"3a\",\"Meyer\",\"Lea\",\"w\",\"05.03.2017\",\"Chor\",\"\",\"\",\"\",\"Hildesheim\"\r\n"
                             "2,\"3b\",\"Öztürk\",\"Can\",\"m\",\"01.01.2017\",\"\",\"\",\"\",\"\",\"Köln\"\r\n"));
    const StudentList list = loadStudents();
    EXPECT_EQ(list.Count, 2);
    EXPECT_EQ(list.ClassName, QStringLiteral("3b"));
    EXPECT_EQ(list.Slots[0].Surname, QStringLiteral("Meyer"));
    EXPECT_EQ(list.Slots[0].Club1, QStringLiteral("Chor"));
    EXPECT_EQ(list.Slots[1].Surname, QStringLiteral("Öztürk"));
    EXPECT_EQ(list.Slots[1].BirthPlace, QStringLiteral("Köln"));
    EXPECT_EQ(loadClassData().ClassName, QStringLiteral("3b"));
    // loadClassData reports the missing base data yet still gives the class from the pupil list.
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Basisdaten.txt"));
}

TEST_F(MasterDataFiles, MissingAndOverlongFilesAreReportedAndReadAsFarAsTheyGo)
{
    EXPECT_EQ(loadStudents().Count, 0);
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Namen.Txt"));
    QString text;
    // There are 38 records for the 36 slots, and the last two are cut.
    for (int i = 1; i <= 38; ++i)
        text += QStringLiteral("%1,\"3a\",\"N%1\",\"V\",\"m\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n").arg(i);
    writeFile(QStringLiteral("Daten/Namen.Txt"), text);
    const StudentList list = loadStudents();
    expectProblem(FileProblem::TooManyRecords, QStringLiteral("Daten\\Namen.Txt"));
    EXPECT_EQ(list.Count, 36);
    EXPECT_EQ(list.Slots[35].Surname, QStringLiteral("N36"));
}

// The master data always write a pupil, so a pupil list without records has lost them.
TEST_F(MasterDataFiles, AnEmptyPupilListIsDamaged)
{
    // The file holds only a line end, so no pupil record is found.
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("\r\n"));
    const StudentList list = loadStudents();
    expectProblem(FileProblem::Damaged, QStringLiteral("Daten\\Namen.Txt"));
    EXPECT_TRUE(list.Damaged);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(loadClassData().ClassName, QString());
    // loadClassData reports the missing base data and reads the damaged pupil list again.
    expectProblem(FileProblem::Missing, QStringLiteral("Daten\\Basisdaten.txt"));
    expectProblem(FileProblem::Damaged, QStringLiteral("Daten\\Namen.Txt"));
}

TEST_F(MasterDataFiles, ARecordNumberedBeyondTheSlotsMarksTheListDamaged)
{
    // Record 40 lands in slot 1, because the number before it is 1. Record 41 would take slot 40,
    // past the last of the 36 slots, which marks the list damaged.
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              QStringLiteral("1,\"3a\",\"A\",\"a\",\"w\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                             "40,\"3a\",\"B\",\"b\",\"m\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                             "41,\"3a\",\"C\",\"c\",\"m\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    const StudentList list = loadStudents();
    expectProblem(FileProblem::Damaged, QStringLiteral("Daten\\Namen.Txt"));
    EXPECT_TRUE(list.Damaged);
    EXPECT_EQ(list.Slots[1].Surname, QStringLiteral("B"));
}

TEST_F(MasterDataFiles, BaseDataRoundTripAsWindows1252)
{
    BaseDataRecord b;
    b.SchoolName = QStringLiteral("Grundschule Am Bach");
    b.SchoolYear = QStringLiteral("2026/2027");
    b.HalfYear = QStringLiteral("1");
    b.ClassTeacher = QStringLiteral("Frau Möller");
    ASSERT_TRUE(saveBaseData(b));
    // There are ten fields: school name, four empty ones, school year, half year, two empty ones
    // and the class teacher. ö is the single byte F6 of Windows-1252.
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Basisdaten.txt")),
              QByteArray("\"Grundschule Am Bach\",\"\",\"\",\"\",\"\",\"2026/2027\",\"1\",\"\",\"\",\"Frau M\xF6ller\"\r\n"));
    // With the argument 9, the read record has the half year but an empty class teacher, the tenth
    // field.
    const auto read = loadBaseData(9);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->HalfYear, QStringLiteral("1"));
    EXPECT_TRUE(read->ClassTeacher.isEmpty());
}
