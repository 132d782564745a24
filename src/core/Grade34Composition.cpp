/*
 * Builds the parts of the grade 3/4 remark texts and joins them into the texts of areas 0 and 2,
 * using followedBy, JoinPhrases and interestSentence from the shared composition code.
 */
#include "Grade34Composition.h"
#include "CompetenceComposition.h"
#include "PhraseJoin.h"

namespace zt {

namespace {
// A sentence ends with a full stop; the area's parts stand on lines of their own.
const QString FullStop = QStringLiteral(".");
const QString LineBreak = QStringLiteral("\r\n");
} // namespace

QString InterestPart(const QString& firstName, int index, const QString& caption)
{
    // The flag is true only for the first interest whose caption is exactly "Kein Eintrag"; a
    // later one with that caption passes false.
    return interestSentence(firstName, caption, index == 0 && caption == QStringLiteral("Kein Eintrag"));
}

QString listSentence(const QString& opening, const QStringList& phrases, const QString& closing)
{
    const QString list = JoinPhrases(phrases);
    // An empty join gives an empty sentence with no opening or closing; otherwise the parts are
    // set off by single blanks and end with one full stop.
    return list.isEmpty() ? list : opening + QLatin1Char(' ') + list + QLatin1Char(' ') + closing + FullStop;
}

QString LeadPart(const QString& caption) { return followedBy(caption, QStringLiteral(" ")); }

QString RemarkPhrases(const QStringList& phrases) { return followedBy(JoinPhrases(phrases), QStringLiteral(" ")); }

// Unlike the other parts this always adds the comma and the full stop, even when caption or ending
// is empty.
QString ProgressPart(const QString& caption, const QString& ending) { return caption + QStringLiteral(", ") + ending + FullStop; }

QString PromotionPart(const QString& caption) { return followedBy(caption, FullStop); }

QString ComposeText1(const QString& supportPart, const QString& clubPart)
{
    return followedBy(supportPart, LineBreak) + followedBy(clubPart, FullStop);
}

QString ComposeText3(const RemarkParts34& parts)
{
    // The line break before the promotion is added only when there is a promotion, so an empty one
    // leaves no trailing break.
    return followedBy(parts.deviation, LineBreak) + parts.lead + parts.phrases + parts.progress
           + (parts.promotion.isEmpty() ? QString() : LineBreak) + parts.promotion;
}

} // namespace zt
