/*
 * Benchmarks the GsArbeitsverhalten window on load, on a click on a formulation line and on save,
 * each registered beside a floor measurement and paired by a Ratio for the final table. loaded and
 * readyToCompose each make a fresh window. The floors take their inputs from such windows: the
 * bare widgets of a loaded window with the files read raw, the repaint of just the controls one
 * click changes, and a durable rewrite of the files a save touches. longFormulation adds clicks
 * through pupil, area, category and formulation while a file row is replaced by several megabytes
 * of text.
 */
#include "BenchSupport.h"
#include "composition/GsArbeitsverhalten.h"
#include "Floors.h"
#include "LongFormulation.h"
#include "platform/Services.h"
#include "User.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace zt::bench {
namespace {

// The load floor reads each of these files raw on every iteration, so this list sets the file cost
// of the floor.
const QStringList FilesReadAtLoad = {
    QStringLiteral("Daten\\Namen.Txt"),        QStringLiteral("Daten\\TexteAV.txt"),
    QStringLiteral("Daten\\AVKategorien.txt"), QStringLiteral("Daten\\TexteSV.txt"),
    QStringLiteral("Daten\\SVKategorien.txt"), AvSvTextStore.path(),
    AvSvChoiceStore.path()};

std::unique_ptr<GsArbeitsverhalten> loaded()
{
    auto w = std::make_unique<GsArbeitsverhalten>();
    // Form_Load runs inside loaded, so the load benchmark times making and filling the window
    // together.
    w->Form_Load();
    return w;
}

// The first pupil chosen, its AV text cleared and category 3 shown.
std::unique_ptr<GsArbeitsverhalten> readyToCompose()
{
    auto w = loaded();
    w->Combo1.setListIndex(0);
    w->Command1_Click();
    w->Command6_Click();
    w->Command3_Click(2);
    // The window is shown so that clicks and repaints act on visible widgets; ChangedControls
    // compares visibility as part of a control's look.
    w->window()->show();
    return w;
}

void BM_Load(benchmark::State& state)
{
    // The window returned is destroyed at the end of each iteration, so its teardown is timed as
    // well.
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded());
}

void BM_LoadFloor(benchmark::State& state) { runLoadFloor(state, bareWidgetsOf(*loaded()), FilesReadAtLoad); }

void BM_Click(benchmark::State& state)
{
    auto w = readyToCompose();
    int line = 1;
    for (auto _ : state) {
        actAndPaint([&] { User::click(w->Option1(line)); });
        // The line cycles 1, 2, …, 9, then back to 1 (9 % 9 + 1), so each click picks a different
        // line from the one already chosen.
        line = line % 9 + 1;
    }
}

void BM_ClickFloor(benchmark::State& state)
{
    auto w = readyToCompose();
    runRepaintFloor(state, *w, [&] { User::click(w->Option1(4)); });
}

void BM_Save(benchmark::State& state)
{
    auto w = loaded();
    // The same loaded window is saved on every iteration, so each save writes the same data.
    for (auto _ : state)
        w->Command4_Click();
}

void BM_SaveFloor(benchmark::State& state)
{
    // One real save runs first so that the store files and their backups exist before
    // runDurableWrite reads their contents.
    loaded()->Command4_Click();
    runDurableWrite(state, {AvSvTextStore.path(), AvSvChoiceStore.path(), AvSvTextStore.backupPath(Today()),
                            AvSvChoiceStore.backupPath(Today())});
}

// The first category shows a formulation of several megabytes as its line 4.
const LongFormulationClicks<GsArbeitsverhalten> longFormulation{
    "GsArbeitsverhalten",
    QStringLiteral("Daten\\TexteAV.txt"),
    QStringLiteral("zeigt sich meist interessiert und lernbereit"),
    readyToCompose,
    {{"Schueler", [](GsArbeitsverhalten& w) { User::chooseItem(w.Combo1, 1); },
      [](GsArbeitsverhalten& w) { User::chooseItem(w.Combo1, 0); }},
     {"Bereich", [](GsArbeitsverhalten& w) { User::click(w.Command2); },
      [](GsArbeitsverhalten& w) { User::click(w.Command1); }},
     {"Kategorie", [](GsArbeitsverhalten& w) { User::click(w.Command3(1)); },
      [](GsArbeitsverhalten& w) { User::click(w.Command3(0)); }},
     {"Formulierung",
      [](GsArbeitsverhalten& w) {
          User::click(w.Command3(0));
          User::click(w.Option1(5));
      },
      [](GsArbeitsverhalten& w) { User::click(w.Option1(4)); }}}};

BENCHMARK(BM_Load)->Name("Load/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->Name("LoadFloor/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click)->Name("Click/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFloor)->Name("ClickFloor/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Name("Save/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Name("SaveFloor/GsArbeitsverhalten")->Unit(benchmark::kMicrosecond);
// Ratio records the pair at static initialisation; both names must match the Name strings above
// exactly, or printRatios finds no times and skips the pair.
const Ratio load{"Load/GsArbeitsverhalten", "LoadFloor/GsArbeitsverhalten"};
const Ratio click{"Click/GsArbeitsverhalten", "ClickFloor/GsArbeitsverhalten"};
const Ratio save{"Save/GsArbeitsverhalten", "SaveFloor/GsArbeitsverhalten"};

} // namespace
} // namespace zt::bench
