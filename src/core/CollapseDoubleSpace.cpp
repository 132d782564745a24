#include "CollapseDoubleSpace.h"
#include "Trim.h"

namespace zt {

QString CollapseDoubleSpace(const QString& workText)
{
    const qsizetype at = workText.indexOf(QLatin1String("  "));
    if (at < 0)
        return workText;
    // Both halves keep one blank of the pair and are trimmed, which swallows the whole run.
    return trim(workText.left(at + 2)) + QLatin1Char(' ') + trim(workText.mid(at + 1));
}

QString cleanBlockLine(const QString& line) { return CollapseDoubleSpace(trim(line)); }

} // namespace zt
