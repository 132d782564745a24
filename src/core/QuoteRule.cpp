#include "QuoteRule.h"

namespace zt {

// Works on a copy, so the caller's text is unchanged.
QString withoutQuotes(const QString& text) { return QString(text).replace(QLatin1Char('"'), QLatin1Char('\'')); }

} // namespace zt
