/*
 * Benchmarks loading the Einfuegungen window against a floor of bare widgets plus raw reads of its
 * three files. It also times a load while the snippet file holds a single row of several
 * megabytes, paired with simply reading and decoding that file. Each benchmark first writes the
 * active form as BehaviourEntry. SnippetsWithLongRow swaps the long row in for the length of one
 * benchmark and then puts the file back.
 */
#include "BenchSupport.h"
#include "core/ActiveForm.h"
#include "core/Windows1252.h"
#include "Floors.h"
#include "insertion/Einfuegungen.h"
#include "LongFormulation.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace zt::bench {
namespace {

const QString SnippetFile = QStringLiteral("Daten\\Einfügungen1.txt");

std::unique_ptr<Einfuegungen> loaded()
{
    auto w = std::make_unique<Einfuegungen>();
    w->Form_Load();
    return w;
}

void BM_Load(benchmark::State& state)
{
    // The active form is written before loading; AktivForm.txt is one of the files the floor
    // reads.
    writeActiveForm(BehaviourEntry);
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded());
}

void BM_LoadFloor(benchmark::State& state)
{
    writeActiveForm(BehaviourEntry);
    runLoadFloor(state, bareWidgetsOf(*loaded()),
                 {QStringLiteral("Daten\\AktivForm.txt"), QStringLiteral("Daten\\Platzhalter.txt"), SnippetFile});
}

// One snippet of several megabytes, as a pasted document might leave it, while a benchmark runs.
class SnippetsWithLongRow {
public:
    // The shipped snippet file is decoded and kept, so the destructor can restore it.
    SnippetsWithLongRow() : shipped_(decodeWindows1252(readRaw(SnippetFile)))
    {
        // The file becomes one quoted row of at least 5,000,000 characters.
        write(SnippetFile, QStringLiteral("\"") + severalMegabytes() + QStringLiteral("\"\r\n"));
        writeActiveForm(BehaviourEntry);
    }
    ~SnippetsWithLongRow() { write(SnippetFile, shipped_); }

private:
    QString shipped_;
};

void BM_LoadLongRow(benchmark::State& state)
{
    const SnippetsWithLongRow longRow;
    for (auto _ : state) {
        auto w = loaded();
        w->window()->show();
        // Reading the list count makes each iteration use the window's filled list.
        benchmark::DoNotOptimize(w->List1.listCount());
    }
}

void BM_DecodeLongRow(benchmark::State& state)
{
    const SnippetsWithLongRow longRow;
    // The floor reads and decodes only the long file, with no window involved.
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeWindows1252(readRaw(SnippetFile)));
}

BENCHMARK(BM_Load)->Name("Load/Einfuegungen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->Name("LoadFloor/Einfuegungen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLongRow)->Name("LoadLongRow/Einfuegungen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLongRow)->Name("DecodeLongRow/Einfuegungen")->Unit(benchmark::kMillisecond);
const Ratio load{"Load/Einfuegungen", "LoadFloor/Einfuegungen"};
const Ratio loadLongRow{"LoadLongRow/Einfuegungen", "DecodeLongRow/Einfuegungen"};

} // namespace
} // namespace zt::bench
