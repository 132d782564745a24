/*
 * Drops empty phrases before joining, so a list like "A", "", "B" becomes "A und B" with no stray
 * comma.
 */
#include "PhraseJoin.h"

namespace zt {

QString JoinPhrases(const QStringList& phrases)
{
    QStringList chosen;
    for (const QString& phrase : phrases)
        if (!phrase.isEmpty())
            chosen << phrase;
    // With no phrase left this gives the empty string; with one, that phrase alone.
    if (chosen.size() < 2)
        return chosen.join(QString());
    const QString last = chosen.takeLast();
    return chosen.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QString followedBy(const QString& part, const QString& separator) { return part.isEmpty() ? part : part + separator; }

} // namespace zt
