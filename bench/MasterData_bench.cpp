/*
 * Measures the GsBasis master-data window: loading it, saving the master data, emptying the pupil
 * stores and sorting the pupil list, each beside a floor benchmark that does only the unavoidable
 * part of the same work. KeptFiles reads the files a measurement rewrites before anything else
 * runs and writes those bytes back when the function returns. Each benchmark pair is registered
 * under names that a Ratio at the end joins. Every floor runs the real action once, untimed,
 * before its loop.
 */
#include "BenchSupport.h"
#include "core/ProgramFolder.h"
#include "core/StoreReset.h"
#include "core/StudentSort.h"
#include "core/Windows1252.h"
#include "Floors.h"
#include "masterdata/GsBasis.h"
#include <QFile>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace zt::bench {
namespace {

// Handed to runLoadFloor as the files the load floor reads.
const QStringList FilesReadAtLoad = {BaseDataFile, SibankPathFile, ClubListFile, SibankDefaultsFile, StudentsFile};
// Both the files kept around the save benchmarks and the files the save floor writes.
const QStringList FilesOfTheSave = {BaseDataFile, SibankPathFile, StudentsFile, ClubListFile, PictureListFile};
// The six pupil stores, kept around the store and sort benchmarks because both rewrite them.
const QStringList Stores = {QStringLiteral("Daten\\AVSVspeicher.txt"), QStringLiteral("Daten\\AVSVWahl.txt"),
                            QStringLiteral("Daten\\12Speicher.txt"),   QStringLiteral("Daten\\12Sperre.txt"),
                            QStringLiteral("Daten\\34Speicher.txt"),   QStringLiteral("Daten\\34Sperre.txt")};

// The other windows' benchmarks share the folder: what a measurement rewrites is put back after it.
class KeptFiles {
public:
    // Reads each listed file's raw bytes once; a path listed twice keeps a single entry, because
    // the map is keyed by path.
    explicit KeptFiles(const QStringList& files)
    {
        for (const QString& file : files)
            bytes_[file] = readRaw(file);
    }
    // Locals are destroyed in reverse order, so a window declared after a KeptFiles object is
    // already gone when these bytes go back.
    ~KeptFiles()
    {
        for (const auto& [file, bytes] : bytes_)
            writeRaw(file, bytes);
    }

private:
    // QFile's WriteOnly mode truncates, so a shorter saved file does not leave a tail of the newer
    // content; the result is true only if every byte was written.
    static bool writeRaw(const QString& file, const QByteArray& bytes)
    {
        QFile f(Files::resolve(file));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    std::map<QString, QByteArray> bytes_;
};

// Every benchmark here starts from a new GsBasis with Form_Load already run.
std::unique_ptr<GsBasis> loadedWindow()
{
    auto w = std::make_unique<GsBasis>();
    w->Form_Load();
    return w;
}

void BM_MasterDataLoad(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = loadedWindow();
        // Observing the combo's list count keeps the loaded window's result in use.
        benchmark::DoNotOptimize(w->Combo1.listCount());
    }
}

// The temporary window lives until this whole statement ends, so it outlasts runLoadFloor.
void BM_MasterDataLoadFloor(benchmark::State& state) { runLoadFloor(state, bareWidgetsOf(*loadedWindow()), FilesReadAtLoad); }

// "Basisdaten speichern": the five files, the Word start and the backup folder.
void BM_MasterDataSave(benchmark::State& state)
{
    const KeptFiles kept(FilesOfTheSave);
    auto w = loadedWindow();
    // The same loaded window saves again in each round.
    for (auto _ : state)
        w->Command1_Click(0);
}

void BM_MasterDataSaveFloor(benchmark::State& state)
{
    const KeptFiles kept(FilesOfTheSave);
    // One real save first, so the files the floor writes are the ones the save wrote.
    loadedWindow()->Command1_Click(0);
    runDurableWrite(state, FilesOfTheSave);
}

void BM_RecreateStores(benchmark::State& state)
{
    const KeptFiles kept(Stores);
    // Loaded once, untimed, so the loop measures only the recreation.
    const StudentList students = loadStudents();
    for (auto _ : state)
        RecreateStudentStores(students);
}

void BM_StoresFloor(benchmark::State& state)
{
    const KeptFiles kept(Stores);
    RecreateStudentStores(loadStudents());
    runDurableWrite(state, Stores);
}

// "Schüler alphabetisch sortieren" on a class whose numbers and names sort differently (Nachname10
// before Nachname2); the first sort empties the stores.
void BM_SortList(benchmark::State& state)
{
    // The sort rewrites both pupil lists and empties the stores, so all of them are put back.
    const KeptFiles kept(QStringList{StudentsFile, SortedStudentsFile} + Stores);
    auto w = loadedWindow();
    for (auto _ : state)
        w->Command6_Click();
}

// The sort itself and the two files it writes, written as every save writes.
void BM_SortFloor(benchmark::State& state)
{
    const KeptFiles kept(QStringList{StudentsFile, SortedStudentsFile} + Stores);
    // One real sort first, so the texts read below are the sorted lists the window writes.
    loadedWindow()->Command6_Click();
    const StudentList students = loadStudents();
    std::vector<std::pair<QString, QString>> sorted;
    for (const QString& file : {StudentsFile, SortedStudentsFile})
        sorted.emplace_back(file, decodeFileText(readRaw(file)));
    for (auto _ : state) {
        // A fresh copy each round; sorting one list in place would sort an already sorted list
        // from the second round on.
        StudentList list = students;
        sortStudents(list);
        benchmark::DoNotOptimize(list.Slots[0].Surname);
        for (const auto& [file, text] : sorted)
            Files::writeText(file, text);
    }
}

BENCHMARK(BM_MasterDataLoad)->Name("Load/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MasterDataLoadFloor)->Name("LoadFloor/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MasterDataSave)->Name("Save/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MasterDataSaveFloor)->Name("SaveFloor/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecreateStores)->Name("EmptyStores/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoresFloor)->Name("EmptyStoresFloor/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortList)->Name("Sort/GsBasis")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFloor)->Name("SortFloor/GsBasis")->Unit(benchmark::kMicrosecond);
// Each Ratio pairs a measured benchmark's name with its floor's name, as registered above.
const Ratio load{"Load/GsBasis", "LoadFloor/GsBasis"};
const Ratio save{"Save/GsBasis", "SaveFloor/GsBasis"};
const Ratio stores{"EmptyStores/GsBasis", "EmptyStoresFloor/GsBasis"};
const Ratio sort{"Sort/GsBasis", "SortFloor/GsBasis"};

} // namespace
} // namespace zt::bench
