#pragma once
#include "OdtDocument.h"
#include <QDate>
#include <QString>

namespace zt {

// Writes a document the teacher may have edited since it was made: the previous one is first kept
// as the copy of the day beside it, unless it is as the program made it. When that copy cannot be
// made, or the previous document cannot be read whole, nothing is written and the previous document
// stays as it is (reported); so does a name that would leave the program folder.
bool saveKeepingDatedCopy(const OdtDocument& document, const QString& relativePath, const QDate& today);

} // namespace zt
