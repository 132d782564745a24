#include "DatedCopy.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include "core/WordCommandLine.h"

namespace zt {

namespace {
// The previous document goes to the copy of the day; where that copy holds another version (edited
// between two makings of one day), to the next numbered copy, so that no version is written over.
// A document as the program made it holds nothing of the teacher's and needs no copy.
bool keepPrevious(const QString& relativePath, const QDate& today)
{
    const std::optional<QByteArray> previous = Files::readData(relativePath);
    if (!previous || OdtDocument::isUnchangedSinceMade(*previous))
        return true;
    for (int number = 1;; ++number) {
        const QString copy = datedCopyOf(relativePath, today, number);
        const std::optional<QByteArray> kept = Files::readData(copy);
        if (kept && *kept == *previous)
            return true;
        if (kept)
            continue;
        const WriteResult copied = Files::copy(relativePath, copy);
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
