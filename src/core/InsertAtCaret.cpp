/*
 * Splices an insertion into text at a caret, trimming the parts on either side and setting single
 * blanks between them.
 */
#include "InsertAtCaret.h"
#include "Trim.h"
#include <algorithm>

namespace zt {

QString insertAtCaret(const QString& text, int caret, const QString& insertion, GenderEnding ending)
{
    // A caret outside the text is pulled to its nearest end: -3 inserts at the front, and a caret
    // past the end appends with no right part.
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    const QString left = text.left(caret);
    const QString right = text.mid(caret);
    const QString sep = ending == GenderEnding::Glued && insertion == QLatin1String("<in>") ? QString()
                                                                                          : QStringLiteral(" ");
    QString result = trim(left) + sep + insertion;
    if (!right.isEmpty())
        result += QLatin1Char(' ') + trim(right);
    return result;
}

} // namespace zt
