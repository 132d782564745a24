/*
 * Benchmarks the Kompetenzen window on load, on a click on a written-sums line and on save, each
 * beside its floor and paired by a Ratio. Every benchmark first builds a GradeTwoClass, which
 * relabels the class as 2a and writes eight texts and eight locks per pupil into the grade 1/2
 * stores; its destructor restores the names file. readyToCompose opens a shown window on the first
 * pupil with the number area chosen and its text cleared. longFormulation steps through pupil,
 * area and formulation while a row of Mathe2.Txt holds several megabytes.
 */
#include "BenchSupport.h"
#include "composition/Kompetenzen.h"
#include "core/Windows1252.h"
#include "Floors.h"
#include "LongFormulation.h"
#include "platform/Services.h"
#include "User.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace zt::bench {
namespace {

const QString Names = QStringLiteral("Daten\\Namen.Txt");

const QStringList FilesReadAtLoad = {
    Names,
    QStringLiteral("Daten\\Interessen12.Txt"),
    QStringLiteral("Daten\\Sprechen2.Txt"),
    QStringLiteral("Daten\\Lesen2.Txt"),
    QStringLiteral("Daten\\Schreiben2.Txt"),
    QStringLiteral("Daten\\Mathe2.Txt"),
    QStringLiteral("Daten\\Bemerkungen2.Txt"),
    QStringLiteral("Daten\\Versetzung2.Txt"),
    QStringLiteral("Daten\\Sportusw.Txt"),
    QStringLiteral("Daten\\Zwischentexte.Txt"),
    QStringLiteral("Daten\\Basisdaten.txt"),
    Grade12TextStore.path(),
    Grade12LockStore.path()};

// While a benchmark runs the class is a grade 2 class whose pupils each have eight texts of the
// usual length; the other windows' benchmarks find the class as it was.
class GradeTwoClass {
public:
    // The names file is decoded and kept, so the destructor can write it back unchanged.
    GradeTwoClass() : names_(decodeFileText(readRaw(Names)))
    {
        // Every "3a" in the names file becomes "2a"; the copy keeps names_ intact, because
        // QString::replace changes its string in place.
        write(Names, QString(names_).replace(QStringLiteral("\"3a\""), QStringLiteral("\"2a\"")));
        const QString text = QStringLiteral(
            "Vorname erzählt und berichtet zusammenhängend, anschaulich und gut verständlich. Mündliche "
            "Arbeitsaufträge versteht sie meistens und setzt sie um. In Gesprächen hört sie aufmerksam zu.");
        QString texts, locks;
        for (int n = 1; n <= ClassSize; ++n) {
            // Both %1 markers take n; for example, n = 7 gives 7,"2a","Nachname7","Vorname7".
            const QString key = QStringLiteral("%1,\"2a\",\"Nachname%1\",\"Vorname%1\"").arg(n);
            // The key is followed by eight quoted copies of the same text.
            texts += key + QStringLiteral(",\"%1\"").arg(text).repeated(8) + QStringLiteral("\r\n");
            // The key is followed by eight fields, each set to 1.
            locks += key + QStringLiteral(",1").repeated(8) + QStringLiteral("\r\n");
        }
        // Only the names file is restored on destruction; these two stores keep the rows written
        // here.
        write(Grade12TextStore.path(), texts);
        write(Grade12LockStore.path(), locks);
    }
    ~GradeTwoClass() { write(Names, names_); }

private:
    QString names_;
};

std::unique_ptr<Kompetenzen> loaded()
{
    auto w = std::make_unique<Kompetenzen>();
    w->Form_Load();
    return w;
}

// The first pupil in the area of numbers and operations, its text cleared.
std::unique_ptr<Kompetenzen> readyToCompose()
{
    auto w = loaded();
    // The window is shown before the clicks, so they act on visible widgets.
    w->window()->show();
    User::chooseItem(w->Combo1, 0);
    User::click(w->Command1(4));
    User::click(w->Command4);
    User::click(w->Option14(0));
    return w;
}

void BM_Load(benchmark::State& state)
{
    // Each benchmark builds its own GradeTwoClass, so the grade 2 data exist only while that
    // benchmark runs.
    const GradeTwoClass grade2;
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded());
}

void BM_LoadFloor(benchmark::State& state)
{
    const GradeTwoClass grade2;
    // The bare widgets come from a window loaded under the same grade 2 data that the load
    // benchmark sees.
    runLoadFloor(state, bareWidgetsOf(*loaded()), FilesReadAtLoad);
}

// A click on a line of the written sums: the area is composed from its groups and substituted.
void BM_Click(benchmark::State& state)
{
    const GradeTwoClass grade2;
    auto w = readyToCompose();
    int line = 0;
    for (auto _ : state) {
        actAndPaint([&] { User::click(w->Option16(line)); });
        // The line cycles 0 to 5, so each click picks a line other than the current one.
        line = (line + 1) % 6;
    }
}

void BM_ClickFloor(benchmark::State& state)
{
    const GradeTwoClass grade2;
    auto w = readyToCompose();
    runRepaintFloor(state, *w, [&] { User::click(w->Option16(3)); });
}

void BM_Save(benchmark::State& state)
{
    const GradeTwoClass grade2;
    auto w = readyToCompose();
    // Each iteration saves the same window, so every save writes the same texts.
    for (auto _ : state)
        User::click(w->Command2);
}

void BM_SaveFloor(benchmark::State& state)
{
    const GradeTwoClass grade2;
    // One real save runs first so that the stores and their backups exist before runDurableWrite
    // reads them.
    User::click(readyToCompose()->Command2);
    runDurableWrite(state, {Grade12TextStore.path(), Grade12LockStore.path(), Grade12TextStore.backupPath(Today()),
                            Grade12LockStore.backupPath(Today())});
}

// The first formulation of the written sums holds several megabytes.
const LongFormulationClicks<Kompetenzen, GradeTwoClass> longFormulation{
    "Kompetenzen",
    QStringLiteral("Daten\\Mathe2.Txt"),
    QStringLiteral("löst <sie/er> selbstständig und findet eigene Lösungswege"),
    readyToCompose,
    {{"Schueler", [](Kompetenzen& w) { User::chooseItem(w.Combo1, 1); },
      [](Kompetenzen& w) { User::chooseItem(w.Combo1, 0); }},
     {"Bereich", [](Kompetenzen& w) { User::click(w.Command1(7)); }, [](Kompetenzen& w) { User::click(w.Command1(4)); }},
     {"Formulierung", [](Kompetenzen& w) { User::click(w.Option16(1)); },
      [](Kompetenzen& w) { User::click(w.Option16(0)); }}}};

BENCHMARK(BM_Load)->Name("Load/Kompetenzen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor)->Name("LoadFloor/Kompetenzen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click)->Name("Click/Kompetenzen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickFloor)->Name("ClickFloor/Kompetenzen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Name("Save/Kompetenzen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor)->Name("SaveFloor/Kompetenzen")->Unit(benchmark::kMicrosecond);
const Ratio load{"Load/Kompetenzen", "LoadFloor/Kompetenzen"};
const Ratio click{"Click/Kompetenzen", "ClickFloor/Kompetenzen"};
const Ratio save{"Save/Kompetenzen", "SaveFloor/Kompetenzen"};

} // namespace
} // namespace zt::bench
