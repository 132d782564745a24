#include "app/GsStart.h"
#include "BenchSupport.h"
#include "core/ProgramFolder.h"
#include "Floors.h"
#include <QProcess>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace zt::bench {
namespace {

void runToExposure(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            state.SkipWithError("the start did not finish");
    }
}

// From the process start to the start page on screen, with the shipped class.
void BM_Start(benchmark::State& state)
{
    runToExposure(state, QStringLiteral(ZT_PROGRAM_START), {Files::programFolder()});
}

// A Qt program showing the start page's widgets made bare: whatever shows text pays for the fonts.
void BM_StartFloor(benchmark::State& state)
{
    auto start = std::make_unique<GsStart>();
    start->Form_Load();
    QTemporaryFile description;
    if (!description.open() || description.write(bareWidgetsOf(*start).toBytes()) < 0 || !description.flush())
        state.SkipWithError("no description of the start page");
    runToExposure(state, QStringLiteral(ZT_BARE_START), {description.fileName()});
}

BENCHMARK(BM_Start)->Name("Start/Programm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartFloor)->Name("StartFloor/Programm")->Unit(benchmark::kMillisecond);
const Ratio start{"Start/Programm", "StartFloor/Programm"};

} // namespace

long residentKilobytesWithEveryWindow()
{
    QProcess process;
    process.start(QStringLiteral(ZT_PROGRAM_START), {Files::programFolder(), QStringLiteral("--memory")});
    if (!process.waitForFinished(60000))
        return -1;
    return process.readAllStandardOutput().trimmed().toLong();
}

} // namespace zt::bench
