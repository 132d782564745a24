#pragma once
#include "Floors.h"
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zt::bench {

// Several megabytes of text in one line, as a pasted document might leave it in a file.
QString severalMegabytes();

// While it lives, one formulation of a text-block file holds several megabytes.
class LongFormulation {
public:
    LongFormulation(QString file, const QString& shipped);
    ~LongFormulation();

private:
    QString file_;
    QString content_;
};

// A click the teacher makes, measured; before it, unmeasured, the window is taken away from what
// the click shows.
template <class Window>
struct LongFormulationClick {
    const char* name;
    std::function<void(Window&)> away;
    std::function<void(Window&)> click;
};

// Registers "LongFormulation/<window>/<click>" for each click: the click as the teacher waits for
// it, in the window made ready while the shipped formulation of its file holds several megabytes
// and the class is set up as the window's other benchmarks have it (Setting, while it lives).
template <class Window, class Setting = std::monostate>
struct LongFormulationClicks {
    LongFormulationClicks(const char* window, QString file, QString shipped,
                          std::function<std::unique_ptr<Window>()> ready,
                          const std::vector<LongFormulationClick<Window>>& clicks)
    {
        for (const LongFormulationClick<Window>& click : clicks) {
            const std::string name = std::string("LongFormulation/") + window + "/" + click.name;
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
                [[maybe_unused]] const Setting setting;
                const LongFormulation formulation(file, shipped);
                auto w = ready();
                for (auto _ : state) {
                    state.PauseTiming();
                    actAndPaint([&] { click.away(*w); });
                    state.ResumeTiming();
                    actAndPaint([&] { click.click(*w); });
                }
            })->Unit(benchmark::kMillisecond);
        }
    }
};

} // namespace zt::bench
