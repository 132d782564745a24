/*
 * Reads and writes the per-pupil store files: each record is a StudentKey followed by fields that
 * the caller reads or writes through a callback. readStore places records in slots by the chosen
 * rule, optionally checks surnames against the list, and reports damage after the whole file is
 * read. storeRecords, storeText and writeStore build the records from the current list, never from
 * a store. backupStore copies a store into the dated backup folder.
 */
#include "PupilStores.h"
#include "FileProblems.h"
#include "ProgramFolder.h"
#include "QuoteRule.h"

namespace zt {

StudentKey StudentKey::read(RecordReader& reader, int expectedNumber)
{
    StudentKey key;
    key.Number = reader.integer(static_cast<qint16>(expectedNumber));
    key.ClassName = reader.string();
    key.Surname = reader.string();
    key.FirstName = reader.string();
    return key;
}

void StudentKey::write(RecordWriter& writer) const
{
    writer.integer(Number).string(ClassName).string(Surname).string(FirstName);
}

StudentKey keyOfSlot(const StudentList& pupils, int slot)
{
    const StudentRecord& s = pupils.Slots.at(slot);
    return StudentKey{slot + 1, pupils.ClassName, s.Surname, s.FirstName};
}

QString PupilStore::path() const { return QStringLiteral("Daten\\") + stem + QStringLiteral(".txt"); }

QString PupilStore::backupPath(const QString& date) const
{
    return BackupFolder + QLatin1Char('\\') + stem + date + QStringLiteral(".txt");
}

StoreReading readStore(const PupilStore& store, const StudentList& pupils, SlotRule rule, KeyCheck check,
                       const std::function<void(RecordReader&, int slot)>& readFields)
{
    std::optional<RecordReader> reader = openRecordFile(store.path());
    if (!reader)
        return StoreReading::Missing;
    StoreReading result = StoreReading::Read;
    int previousNumber = 0;
    int records = 0;
    while (!reader->atEnd()) {
        // Checked before a record is read, so a record beyond the limit is reported and the loop
        // stops without reading it.
        if (records == PupilSlots) {
            reportTooManyRecords(store.path(), PupilSlots);
            break;
        }
        // ByNumber takes the previous record's number: records numbered 1 then 5 fill slots 0 and
        // 1, not 0 and 4.
        const int slot = rule == SlotRule::ByNumber ? previousNumber : records;
        // A damaged number must not move the records after it to slot 0.
        const StudentKey key = StudentKey::read(*reader, previousNumber + 1);
        readFields(*reader, slot);
        ++records;
        previousNumber = key.Number;
        // A number outside 1..PupilSlots compares against an empty surname, so any non-empty
        // surname there counts as a mismatch.
        if (check == KeyCheck::Surname) {
            const int listed = key.Number - 1;
            const QString surname = listed >= 0 && listed < PupilSlots ? pupils.Slots[listed].Surname : QString();
            // The writer stored the list's name without its quotes.
            if (key.Surname != withoutQuotes(surname))
                result = StoreReading::SurnameMismatch;
        }
    }
    // The damaged flag gathers over every field read, so it is reported once, also after the loop
    // broke off early.
    if (reader->damaged())
        reportDamagedFile(store.path());
    return result;
}

RecordWriter storeRecords(const StudentList& pupils, const StoreFields& writeFields, RecordWriter records)
{
    // Only the list's Count pupils are written, each key taken fresh from the list.
    for (int slot = 0; slot < pupils.Count; ++slot) {
        keyOfSlot(pupils, slot).write(records);
        writeFields(records, slot);
        records.endRecord();
    }
    return records;
}

QString storeText(const StudentList& pupils, const StoreFields& writeFields)
{
    // A default writer builds text; storeRecords returns the writer it was given by value.
    return storeRecords(pupils, writeFields, RecordWriter()).text();
}

bool writeStore(const PupilStore& store, const StudentList& pupils, const StoreFields& writeFields)
{
    const WriteResult written = Files::writeText(store.path(), storeText(pupils, writeFields));
    if (!written)
        reportWriteFailure(store.path(), written);
    return bool(written);
}

bool backupStore(const PupilStore& store, const QString& date)
{
    const QString copy = store.backupPath(date);
    // The folder is created only when missing, and the copy runs only if that worked, so copied
    // holds the first cause to report.
    WriteResult copied = Files::folderExists(BackupFolder) ? WriteResult() : Files::makeFolder(BackupFolder);
    if (copied)
        copied = Files::copy(store.path(), copy);
    if (!copied)
        reportCopyFailure(store.path(), copy, copied);
    return bool(copied);
}

void lockFlagsFromTexts(const PerPupil<QString>& texts, PerPupil<int>& locked, int pupilCount)
{
    // Slots from pupilCount on keep whatever value they held.
    for (int slot = 0; slot < pupilCount && slot < PupilSlots; ++slot)
        locked[slot] = texts[slot].isEmpty() ? 0 : 1;
}

} // namespace zt
