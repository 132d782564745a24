#include "DatedCopy.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include "core/WordCommandLine.h"

namespace zt {

namespace {
// The previous document goes to the copy of the day; where that copy holds another version (edited
// between two makings of one day) or cannot be read, to the next numbered copy, so that no version
// is written over. A document as the program made it holds nothing of the teacher's and needs no
// copy; one that cannot be read whole may hold anything, and stays as it is.
bool keepPrevious(const QString& relativePath, const QDate& today)
{
    const ReadResult previous = Files::read(relativePath);
    if (previous.cause() == ReadCause::Unreadable) {
        reportUnreadableFile(relativePath, FileProblem::DocumentUnreadable, previous.errorNumber());
        return false;
    }
    // Nothing to keep where there is none; a folder in its place is told by the write.
    if (!previous || OdtDocument::isUnchangedSinceMade(previous.bytes()))
        return true;
    for (int number = 1;; ++number) {
        const QString copy = datedCopyOf(relativePath, today, number);
        const ReadResult kept = Files::read(copy);
        if (kept && kept.bytes() == previous.bytes())
            return true;
        // Another version, or one that cannot be read and so may be another, keeps its copy.
        if (kept || (kept.cause() == ReadCause::Unreadable && Files::exists(copy)))
            continue;
        const WriteResult copied = Files::writeData(copy, previous.bytes());
        if (!copied)
            reportCopyFailure(relativePath, copy, copied);
        return bool(copied);
    }
}
} // namespace

bool saveKeepingDatedCopy(const OdtDocument& document, const QString& relativePath, const QDate& today)
{
    // The name comes from the class in the pupil list.
    if (!staysInProgramFolder(relativePath)) {
        reportWriteFailure(relativePath, WriteResult(WriteCause::OutsideProgramFolder));
        return false;
    }
    return keepPrevious(relativePath, today) && document.save(relativePath);
}

} // namespace zt
