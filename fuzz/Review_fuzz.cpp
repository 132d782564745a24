// The review's reading of the class, and the reports made from it: the input stands for each of its
// files in turn, beside well-formed others.
#include "core/MasterData.h"
#include "core/PupilStores.h"
#include "core/ReportCards.h"
#include "core/ReportList.h"
#include "core/ReviewData.h"
#include "FuzzFolder.h"
#include <cstddef>
#include <cstdint>

namespace {
// A well-formed school record, the fixed content of the master-data file.
const char BaseData[] = "\"Schule\",\"\",\"Weg 1\",\"Ort\",\"01.02.2027\",\"2026/2027\",\"1\",\"2027/2028\",\"\",\"Frau A\"\r\n";
// Two pupils of class 3a; their numbers and surnames match the records below.
const char Pupils[] = "1,\"3a\",\"Becker\",\"Lea\",\"w\",\"05.03.2018\",\"\",\"\",\"\",\"\",\"Ort\"\r\n"
                      "2,\"3a\",\"Kaya\",\"Emre\",\"m\",\"11.11.2017\",\"\",\"\",\"\",\"\",\"Ort\"\r\n";
const char Texts[] = "1,\"3a\",\"Becker\",\"Lea\",\"a\",\"b\"\r\n";
// Three text fields, used for both the grade 3/4 and the grade 1/2 store.
const char Grade34[] = "1,\"3a\",\"Becker\",\"Lea\",\"a\",\"b\",\"c\"\r\n";
} // namespace

// In each round all five files first get their fixed content, then the target alone gets the
// input, so exactly one file comes from the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt;
    const QString files[] = {BaseDataFile, StudentsFile, AvSvTextStore.path(), Grade34TextStore.path(),
                             Grade12TextStore.path()};
    // Index-aligned with files.
    const char* contents[] = {BaseData, Pupils, Texts, Grade34, Grade34};
    for (const QString& target : files) {
        for (int i = 0; i < 5; ++i) {
            const QByteArray fixed(contents[i]);
            fuzz::putInput(files[i], reinterpret_cast<const std::uint8_t*>(fixed.constData()), static_cast<std::size_t>(fixed.size()));
        }
        fuzz::putInput(target, data, size);
        const ReviewData review = loadReviewData();
        // Traps when the count read leaves the range 0 to PupilSlots.
        if (review.Pupils.Count < 0 || review.Pupils.Count > PupilSlots)
            __builtin_trap();
        // A second read with ReportBaseDataFields feeds the report builders, whose lists must stay
        // within PupilSlots.
        const ReviewData reports = loadReviewData(ReportBaseDataFields);
        if (classReports(reports).size() > PupilSlots || classReportAttachments(reports).size() > PupilSlots)
            __builtin_trap();
        // The class list is checked on the same files.
        if (classReportList(loadClassData()).rows.size() > PupilSlots)
            __builtin_trap();
    }
    return 0;
}
