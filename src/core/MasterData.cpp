/*
 * Reads and writes the master-data files of the Daten folder through RecordReader and
 * RecordWriter: base data, the pupil list, the club list, the Sibank paths and the photo-name
 * list. Loaders return what they could read and report missing, damaged or overlong files through
 * the FileProblems functions. The numbered files go through readNumberedFile, whose callback fills
 * one slot of a fixed 36-slot array or a scratch record. Writers build the records in memory, and
 * saveMasterFile writes them in one call and reports a failure.
 */
#include "MasterData.h"
#include "FileProblems.h"
#include "NumberedFile.h"
#include "ProgramFolder.h"
#include <algorithm>

namespace zt {

void BaseDataRecord::read(RecordReader& reader, int fields)
{
    QString* targets[] = {&SchoolName, &SchoolNameAddition, &Address, &IssuePlace, &IssueDate,
                          &SchoolYear, &HalfYear, &NextSchoolYear, &ConferenceDate, &ClassTeacher};
    // Only a prefix is read: fields 3 fills SchoolName, SchoolNameAddition and Address and leaves
    // the rest as they were; more than ten is capped at ten.
    for (int i = 0; i < fields && i < 10; ++i)
        *targets[i] = reader.string();
}

void BaseDataRecord::write(RecordWriter& w) const
{
    w.string(SchoolName).string(SchoolNameAddition).string(Address).string(IssuePlace).string(IssueDate);
    w.string(SchoolYear).string(HalfYear).string(NextSchoolYear).string(ConferenceDate).string(ClassTeacher);
    // Writing always gives all ten fields, however many were read.
    w.endRecord();
}

void writeStudentFields(RecordWriter& w, const StudentRecord& s)
{
    w.string(s.Surname).string(s.FirstName).string(s.Gender).string(s.BirthDate);
    w.string(s.Club1).string(s.Club2).string(s.Club3).string(s.Club4).string(s.BirthPlace);
}

void writeStudents(RecordWriter& w, const StudentList& students)
{
    for (int slot = 0; slot < students.Count; ++slot) {
        // Each record leads with the list number and the list's one class, not the pupil's own
        // ClassName: slot 0 is written as number 1.
        w.integer(slot + 1).string(students.ClassName);
        writeStudentFields(w, students.Slots.at(slot));
        w.endRecord();
    }
}

void writeClubList(RecordWriter& w, const QStringList& entries)
{
    int written = 0;
    for (const QString& entry : entries) {
        // Empty entries are skipped and not counted: of "Chor", "", "Schach" two records are
        // written; writing stops after the 25th.
        if (written == MaxClubs)
            break;
        if (entry.isEmpty())
            continue;
        w.string(entry).endRecord();
        ++written;
    }
}

QStringList readClubList(RecordReader& r)
{
    QStringList names;
    // One string per pass until the reader ends; empty names are dropped and no limit applies
    // here.
    while (!r.atEnd()) {
        const QString name = r.string();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void SibankPathRecord::write(RecordWriter& w) const { w.string(ExportPath).endRecord(); }

void PictureListRecord::write(RecordWriter& w) const
{
    w.integer(Number).string(ClassName).string(Surname).string(FirstName).string(PictureName).endRecord();
}

void writePictureList(RecordWriter& w, const StudentList& students, const std::array<QString, PupilSlots>& pictureNames)
{
    for (int slot = 0; slot < students.Count; ++slot) {
        const StudentRecord& s = students.Slots.at(slot);
        // Number is the list position, slot 0 giving 1, the same numbering writeStudents uses.
        PictureListRecord{slot + 1, students.ClassName, s.Surname, s.FirstName, pictureNames.at(slot)}.write(w);
    }
}

std::optional<QString> NextSchoolYear(const QString& schoolYear)
{
    // Only the first four characters count: "2005/06" gives "2006/2007", while "05/06" and "+200"
    // give nothing.
    const QString year = schoolYear.left(4);
    // Four digits: a sign or a blank would give a year that no teacher typed.
    if (year.size() < 4 || !std::all_of(year.begin(), year.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int y = year.toInt();
    return QString::number(y + 1) + QLatin1Char('/') + QString::number(y + 2);
}

int gradeOfClass(const QString& className)
{
    // The digits the teacher is told to type; another script's three is no grade the files name.
    if (className.isEmpty() || className.front() < u'1' || className.front() > u'4')
        return 0;
    // Class "3a" gives 3; "5b" and an empty class give 0.
    return className.front().unicode() - u'0';
}

QString halfYearForGrade(const QString& halfYear, int grade)
{
    // Only half-year 1 of grade 1 becomes "2"; " 1 " counts too, since the value is trimmed before
    // the test, and everything else is returned unchanged.
    if (grade == 1 && halfYear.trimmed().toInt() == 1)
        return QStringLiteral("2");
    return halfYear;
}

std::optional<BaseDataRecord> loadBaseData(int fields) { return loadBaseData(Files::readData(BaseDataFile), fields); }

std::optional<BaseDataRecord> loadBaseData(const std::optional<QByteArray>& bytes, int fields)
{
    // A missing file gives no record; a damaged one still gives what was read, after it is
    // reported.
    if (!bytes) {
        reportMissingFile(BaseDataFile);
        return std::nullopt;
    }
    RecordReader reader = RecordReader::ofFile(*bytes);
    BaseDataRecord record;
    record.read(reader, fields);
    if (reader.damaged())
        reportDamagedFile(BaseDataFile);
    return record;
}

bool saveBaseData(const BaseDataRecord& record)
{
    RecordWriter w;
    record.write(w);
    return saveMasterFile(BaseDataFile, w);
}

bool saveMasterFile(const QString& relativePath, const RecordWriter& records)
{
    const WriteResult written = writeRecordFile(relativePath, records);
    // The WriteResult tests false on failure and carries the cause and error number into the
    // report.
    if (!written)
        reportWriteFailure(relativePath, written);
    return bool(written);
}

namespace {
// Reads a file the teacher may not have yet; a missing one gives nothing, silently.
template <class Read>
void readIfPresent(const QString& relativePath, Read read)
{
    std::optional<RecordReader> reader = openRecordFile(relativePath);
    if (!reader)
        return;
    read(*reader);
    if (reader->damaged())
        reportDamagedFile(relativePath);
}
} // namespace

QStringList loadClubList()
{
    QStringList names;
    readIfPresent(ClubListFile, [&](RecordReader& r) { names = readClubList(r); });
    // readClubList applies no limit, so the cap is here: a file of 30 names is reported and cut to
    // the first 25.
    if (names.size() > MaxClubs) {
        reportTooManyRecords(ClubListFile, MaxClubs);
        names = names.mid(0, MaxClubs);
    }
    return names;
}

SibankPathRecord loadSibankPath()
{
    SibankPathRecord record;
    // Only the first field is read; anything after it is ignored.
    readIfPresent(SibankPathFile, [&](RecordReader& r) { record.ExportPath = r.string(); });
    return record;
}

SibankDefaultsRecord loadSibankDefaults()
{
    SibankDefaultsRecord record;
    readIfPresent(SibankDefaultsFile, [&](RecordReader& r) {
        record.SibankPlusPath = r.string();
        record.SibwinPath = r.string();
    });
    return record;
}

namespace {
void readStudent(RecordReader& r, StudentRecord& s)
{
    s.ClassName = r.string();
    s.Surname = r.string();
    s.FirstName = r.string();
    s.Gender = r.string();
    s.BirthDate = r.string();
    s.Club1 = r.string();
    s.Club2 = r.string();
    s.Club3 = r.string();
    s.Club4 = r.string();
    s.BirthPlace = r.string();
}
} // namespace

StudentList loadStudents() { return loadStudents(Files::readData(StudentsFile)); }

StudentList loadStudents(const std::optional<QByteArray>& bytes)
{
    StudentList list;
    // The slot comes from the record's number and may lie outside the array; such a record is read
    // into scratch and then dropped.
    const NumberedFile file = readNumberedFile(StudentsFile, bytes, PupilSlots, [&](RecordReader& reader, int slot) {
        StudentRecord scratch;
        StudentRecord& target = slot >= 0 && slot < PupilSlots ? list.Slots[slot] : scratch;
        readStudent(reader, target);
        // A cut record may hold a cut class ("3" of "3a"), which would go into every record written.
        if (!reader.damaged()) {
            list.ClassName = target.ClassName;
            // Counts only records read without damage, so a cut last record is not counted and
            // does not set the class.
            ++list.WholeRecords;
        }
    });
    // Count is the number of the last record, kept within 0 to 36 by readNumberedFile, not the
    // number of records read.
    list.Count = file.count;
    list.Damaged = file.damaged;
    return list;
}

PictureList loadPictureList()
{
    PictureList list;
    const NumberedFile file = readNumberedFile(PictureListFile, PupilSlots, [&](RecordReader& reader, int slot) {
        PictureListRecord scratch;
        PictureListRecord& target = slot >= 0 && slot < PupilSlots ? list.Slots[slot] : scratch;
        // Number comes from the slot, not from a field read here.
        target.Number = slot + 1;
        target.ClassName = reader.string();
        target.Surname = reader.string();
        target.FirstName = reader.string();
        target.PictureName = reader.string();
    });
    list.Count = file.count;
    list.Damaged = file.damaged;
    return list;
}

} // namespace zt
