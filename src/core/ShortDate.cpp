/*
 * Formats a date as day.month.year, with day and month zero-padded.
 */
#include "ShortDate.h"

namespace zt {

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace zt
