/*
 * Loads what the review and the reports show: the class data first, then the work-and-social
 * store, then the store of the class's grade, each into the pupils' texts. readTexts assigns each
 * record's string fields, in the order of the given parts, to the record's slot, so each part list
 * must follow its store's field order.
 */
#include "ReviewData.h"
#include "FileProblems.h"
#include <initializer_list>

namespace zt {

namespace {
// Reads the texts of a store into the given parts, in the order of its fields.
void readTexts(const PupilStore& store, const StudentList& pupils, ReviewData& data,
               std::initializer_list<ReviewPart> parts)
{
    bool beyondSlots = false;
    // Records are matched to pupils by number, and no key check is made against the pupils' names.
    const StoreReading reading = readStore(store, pupils, SlotRule::ByNumber, KeyCheck::None,
                                           [&](RecordReader& reader, int slot) {
                                               const bool inSlots = slot >= 0 && slot < PupilSlots;
                                               beyondSlots = beyondSlots || !inSlots;
                                               // Every field is read even for a slot outside the
                                               // pupils' slots, so the reader stays aligned on the
                                               // next record; those texts are dropped, and the file
                                               // is reported as damaged once after reading.
                                               for (ReviewPart part : parts) {
                                                   const QString text = reader.string();
                                                   if (inSlots)
                                                       data.Texts[slot][part] = text;
                                               }
                                           });
    // A missing store is reported with its path, and its parts keep the empty texts of a default
    // ReviewData.
    if (reading == StoreReading::Missing)
        reportMissingFile(store.path());
    if (beyondSlots)
        reportDamagedFile(store.path());
}
} // namespace

ReviewData loadReviewData(int baseDataFields)
{
    ReviewData data;
    // Only the class part of data is assigned; Texts stays empty until the stores fill it.
    static_cast<ClassData&>(data) = loadClassData(baseDataFields);
    const StudentList& pupils = data.Pupils;
    readTexts(AvSvTextStore, pupils, data, {WorkPart, SocialPart});
    // This choice of store must agree with sectionsOfGrade, which shows the eight areas below
    // grade 3 and the support-and-clubs part from grade 3.
    if (data.Grade < 3)
        readTexts(Grade12TextStore, pupils, data,
                  {InterestsPart, SpeakingPart, ReadingPart, WritingPart, NumbersPart, MeasuresPart, SpacePart, RemarksPart});
    else
        readTexts(Grade34TextStore, pupils, data, {SupportClubPart, InterestsPart, RemarksPart});
    return data;
}

} // namespace zt
