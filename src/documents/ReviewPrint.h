#pragma once
#include <QString>
#include <optional>

namespace zt {

inline const QString ReviewPrintDocument = QStringLiteral("Daten\\worddaten\\Anzeigetext.odt");

// The review text, line for line, ready to print, the school's addition on a line of its own below
// its name; the relative path of the document, or nothing when it could not be written (reported).
std::optional<QString> makeReviewPrint(const QString& reviewText);

} // namespace zt
