// The benchmarks of the windows: each runs on the shipped folder with a class of the largest size
// and is printed beside the bare work it cannot avoid.
#include "BenchSupport.h"
#include "common/FileMessages.h"
#include "core/ProgramFolder.h"
#include "core/Windows1252.h"
#include "Doubles.h"
#include "platform/Look.h"
#include "platform/Services.h"
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zt::bench {

namespace {
// A function-local static ensures the list exists when Ratio objects in other files add to it
// during static initialisation, whatever order those files are initialised in.
std::vector<std::pair<std::string, std::string>>& ratios()
{
    static std::vector<std::pair<std::string, std::string>> pairs;
    return pairs;
}

// An editor asks before it loads a set; any other message would mean the class folder is not
// what the window expects.
class NoMessages : public MessageBoxService {
public:
    int show(const QString& prompt, int, const QString&) override
    {
        // Only the editor's confirmation gets a yes; any other message exits the whole process
        // with status 1, so no benchmark runs on a folder that prompts.
        if (prompt.endsWith(QStringLiteral("Wollen Sie fortfahren ?")))
            return vbYes;
        std::fprintf(stderr, "Unexpected message: %s\n", prompt.toUtf8().constData());
        std::exit(1);
    }
};
class NoInput : public InputBoxService {
public:
    // Every input prompt is answered with an empty string.
    QString ask(const QString&, const QString&, const QString&) override { return QString(); }
};
class NoLauncher : public LauncherService {
public:
    // Nothing is opened, so a launch costs nothing in a benchmark.
    void run(const QString&, NothingOpened) override {}
};

// The shipped folder and the report template with a class of ClassSize pupils, each with a work and a social behaviour
// text of the usual length.
void makeFullClass(const QString& folder)
{
    const QString source = QStringLiteral(ZT_DATA_DIR);
    // Every file under the compiled-in data folder is copied, keeping its path relative to that
    // folder.
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = folder + QLatin1Char('/') + QDir(source).relativeFilePath(from);
        // The target's folders are created first, because QFile::copy does not create directories.
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }
    QFile::copy(QStringLiteral(ZT_TEMPLATE_FILE), folder + QStringLiteral("/ZeugnisseSchreiben.ott"));
    QDir().mkpath(folder + QStringLiteral("/Daten/Sicherheit"));
    // This must precede the writes below, because write resolves its relative paths through
    // Files::resolve.
    Files::setProgramFolder(folder);

    QString names, texts, choices;
    for (int n = 1; n <= ClassSize; ++n) {
        const QString surname = QStringLiteral("Nachname%1").arg(n);
        const QString first = QStringLiteral("Vorname%1").arg(n);
        // For example, n = 3 gives 3,"3a","Nachname3","Vorname3","w",…; odd numbers get "w" and
        // even numbers get "m".
        names += QStringLiteral("%1,\"3a\",\"%2\",\"%3\",\"%4\",\"05.03.2017\",\"Chor\",\"\",\"\",\"\",\"Musterstadt\"\r\n")
                     .arg(n).arg(surname, first, n % 2 ? QStringLiteral("w") : QStringLiteral("m"));
        const QString av = first + QStringLiteral(" geht neue Aufgaben voller Wissbegier an und beteiligt sich regelmäßig am "
                                                  "Unterrichtsgespräch. Ihr fällt es manchmal noch schwer, ohne Hilfe mit einer "
                                                  "Aufgabe zu beginnen. Die Hausaufgaben erledigt sie immer zuverlässig und "
                                                  "sorgfältig.");
        // The social behaviour text holds an embedded CRLF line break inside its quoted cell.
        const QString sv = first + QStringLiteral(" ist allen gegenüber stets freundlich und aufgeschlossen und hält sich stets "
                                                  "zuverlässig an alle Regeln und Absprachen. Sie arbeitet in Partner- und "
                                                  "Gruppenarbeit sehr gut mit anderen zusammen. \r\nDas Sozialverhalten verdient "
                                                  "besondere Anerkennung.");
        texts += QStringLiteral("%1,\"3a\",\"%2\",\"%3\",\"%4\",\"%5\"\r\n").arg(n).arg(surname, first, av, sv);
        // Every pupil gets the same numeric row after its key.
        choices += QStringLiteral("%1,\"3a\",\"%2\",\"%3\",1,1,2,3,5,1,0,0,0,1,1,1,0,0,1\r\n").arg(n).arg(surname, first);
    }
    // These three writes replace any copies of the same files taken from the data folder above.
    write(QStringLiteral("Daten\\Namen.Txt"), names);
    write(QStringLiteral("Daten\\AVSVspeicher.txt"), texts);
    write(QStringLiteral("Daten\\AVSVWahl.txt"), choices);
}

// Prints the usual table, then each measurement against its bare counterpart.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The usual table is printed first; the times are only collected here.
        ConsoleReporter::ReportRuns(runs);
        // With repetitions their median, which a busy machine disturbs least, else the one run.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred)
                times_[run.run_name.str()] = run.GetAdjustedRealTime() * microsecondsPer(run.time_unit);
        }
    }

    // Times in microseconds, whatever unit a benchmark reports in.
    void printRatios() const
    {
        std::printf("\n%-30s %12s  %-32s %12s  %6s\n", "measurement", "time (us)", "floor", "time (us)", "ratio");
        for (const auto& [measured, floor] : ratios()) {
            const auto m = times_.find(measured);
            const auto f = times_.find(floor);
            // A pair is skipped if either run is missing or failed, or if the floor is not
            // positive, which also avoids a division by zero.
            if (m == times_.end() || f == times_.end() || f->second <= 0)
                continue;
            // For example, 300.0 µs measured against a 50.0 µs floor prints a ratio of 6.0.
            std::printf("%-30s %12.1f  %-32s %12.1f  %6.1f\n", measured.c_str(), m->second, floor.c_str(), f->second,
                        m->second / f->second);
        }
    }

private:
    static double microsecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1.0;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        // A unit not listed above is treated as microseconds.
        return 1.0;
    }

    std::map<std::string, double> times_;
};
} // namespace

void write(const QString& relative, const QString& text)
{
    QFile f(Files::resolve(relative));
    // Any failure to open or write ends the process with status 1, so no benchmark runs on a
    // half-written folder.
    if (!f.open(QIODevice::WriteOnly) || f.write(encodeFileText(text)) < 0)
        std::exit(1);
}

QByteArray readRaw(const QString& relative)
{
    QFile f(Files::resolve(relative));
    // A missing or unreadable file yields empty bytes rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Constructing a Ratio only appends its pair; one defined at namespace scope is registered before
// main runs.
Ratio::Ratio(const char* measured, const char* bare) { ratios().emplace_back(measured, bare); }

} // namespace zt::bench

int main(int argc, char* argv[])
{
    using namespace zt;
    // The offscreen platform is used unless the caller chose one, so the benchmarks run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useProgramLook();
    // The temporary folder is removed when main returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    // All services are installed before any window is made, since the windows call them during
    // load.
    Services::install(std::make_unique<bench::NoMessages>());
    Services::install(std::make_unique<bench::NoInput>());
    Services::install(std::make_unique<test::FakeClipboard>());
    Services::install(std::make_unique<bench::NoLauncher>());
    Services::install(std::make_unique<test::FixedClock>());
    Services::install(std::make_unique<test::RecordingApplication>());
    installFileMessages();
    // The class folder is built before benchmark::Initialize, so every benchmark starts from the
    // same files.
    bench::makeFullClass(folder.path());

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    // Only the benchmarks selected by the command-line flags run, and Initialize has already
    // removed those flags from argv.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // The memory figure is printed after all benchmarks have run.
    std::printf("\nresident memory with every window opened once: %ld kB\n", bench::residentKilobytesWithEveryWindow());
    benchmark::Shutdown();
    return 0;
}
