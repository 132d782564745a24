/*
 * Routes file problem reports either to the installed sink or, with none installed, to the debug
 * log. While any OneSave lives, report() holds back write and copy failures. The outermost
 * OneSave's destructor then delivers them: one held failure as itself, several wrapped in one
 * SaveFailed report. The sink and the gathering are function-local statics, made on first use and
 * shared by every call; nothing here locks them.
 */
#include "FileProblems.h"
#include <QDebug>

namespace zt {

namespace {
FileProblemSink& sink()
{
    // An empty std::function until installFileProblemSink is called; deliver tests it for that.
    static FileProblemSink installed;
    return installed;
}

struct Gathering {
    // How many OneSave objects are alive; above zero, write and copy failures wait in failures
    // instead of being delivered.
    int saves = 0;
    std::vector<FileProblemReport> failures;
};

Gathering& gathering()
{
    static Gathering g;
    return g;
}

void deliver(const FileProblemReport& r)
{
    // Without a sink the report only reaches the debug log, with the problem shown as its enum
    // number.
    if (sink())
        sink()(r);
    else
        qWarning() << "file problem" << static_cast<int>(r.problem) << r.path << r.otherPath;
}

void report(FileProblemReport r)
{
    // Missing, damaged and other problems are delivered at once even during a save; only
    // WriteFailed and CopyFailed wait.
    if (gathering().saves > 0 && (r.problem == FileProblem::WriteFailed || r.problem == FileProblem::CopyFailed))
        gathering().failures.push_back(std::move(r));
    else
        deliver(r);
}
} // namespace

void installFileProblemSink(FileProblemSink s) { sink() = std::move(s); }

void reportMissingFile(const QString& relativePath) { report({FileProblem::Missing, relativePath, {}, 0}); }
void reportDamagedFile(const QString& relativePath) { report({FileProblem::Damaged, relativePath, {}, 0}); }
void reportTooManyRecords(const QString& relativePath, int limit)
{
    report({FileProblem::TooManyRecords, relativePath, {}, limit});
}
void reportWriteFailure(const QString& relativePath, const WriteResult& failure)
{
    report({FileProblem::WriteFailed, relativePath, {}, 0, {}, failure.cause(), failure.errorNumber()});
}
void reportCopyFailure(const QString& fromRelative, const QString& toRelative, const WriteResult& failure)
{
    report({FileProblem::CopyFailed, fromRelative, toRelative, 0, {}, failure.cause(), failure.errorNumber()});
}

void reportTemplateProblem(const QString& relativePath, FileProblem problem) { report({problem, relativePath, {}, 0}); }
void reportMissingStyles(const QString& relativePath, const QStringList& styles, const QStringList& pageStyles)
{
    report({FileProblem::TemplateIncomplete, relativePath, {}, 0, {}, WriteCause::None, 0, {}, styles, pageStyles});
}
void reportUnreadableFile(const QString& relativePath, FileProblem problem, int errorNumber)
{
    report({problem, relativePath, {}, 0, {}, WriteCause::None, errorNumber});
}
void reportUnusableValues(const QString& problem)
{
    report({FileProblem::UnusableValues, {}, {}, 0, {}, WriteCause::None, 0, problem});
}

OneSave::OneSave() { ++gathering().saves; }

OneSave::~OneSave()
{
    Gathering& g = gathering();
    // Inner ends only count down: with three nested OneSave objects the first two ends leave 2 and
    // 1 and return, and only the third delivers.
    if (--g.saves > 0 || g.failures.empty())
        return;
    // The list is taken out and left empty before any delivery, so reports made from within the
    // sink start a fresh gathering.
    std::vector<FileProblemReport> failures = std::move(g.failures);
    g.failures.clear();
    // One failure is told as its own WriteFailed or CopyFailed report; two or more become one
    // SaveFailed report carrying them in failures.
    if (failures.size() == 1)
        deliver(failures.front());
    else
        deliver({FileProblem::SaveFailed, {}, {}, 0, std::move(failures)});
}

} // namespace zt
