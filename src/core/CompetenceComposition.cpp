/*
 * Assembles the texts of the competences window. PartText turns one click into a group's part
 * according to its PartRule, and composeAreaText joins an area's parts. The interest functions
 * build area 1's interest sentences, and ComposeRemarks builds area 7 from its parts. followedBy
 * from the included headers supplies the separator after each area 1 and area 2 part and after the
 * remarks head.
 */
#include "CompetenceComposition.h"
#include "PhraseJoin.h"
#include "Trim.h"

namespace zt {

namespace {
const QString Blank = QStringLiteral(" ");
const QString Dot = QStringLiteral(".");
const QString CrLf = QStringLiteral("\r\n");
} // namespace

QString PartText(PartRule rule, const QString& lead, const QString& caption, bool sentenceOpen)
{
    switch (rule) {
    case PartRule::IndexOnly:
        return QString();
    case PartRule::Caption:
        return caption;
    case PartRule::CaptionDot:
        return caption + Dot;
    case PartRule::CaptionBlank:
        return caption + Blank;
    case PartRule::LeadCaptionDotBlank:
        return lead + Blank + caption + QStringLiteral(". ");
    case PartRule::LeadCaptionDot:
        return lead + Blank + caption + Dot;
    case PartRule::LeadCaption:
        return lead + Blank + caption;
    case PartRule::BlankLeadCaptionDot:
        return Blank + lead + Blank + caption + Dot;
    case PartRule::BlankCaptionDot:
        return Blank + caption + Dot;
    case PartRule::Continuation:
        // Group 35's LeadCaption part leaves a sentence open, and the continuing group finishes it
        // with " c.". Without an open sentence, the continuing group opens its own sentence with
        // its lead-in.
        return sentenceOpen ? Blank + caption + Dot : lead + Blank + caption + Dot;
    }
    // Reached only for a value outside the enumerators, which gives "".
    return QString();
}

QString interestSentence(const QString& firstName, const QString& caption, bool none)
{
    return none ? QString() : firstName + Blank + caption + Dot;
}

QString SportsPart(const QStringList& tickedSentences)
{
    QString part;
    for (const QString& sentence : tickedSentences)
        part += sentence + QStringLiteral(". ");
    return part;
}

QString ComposeInterests(const QString& interestPart, const QString& sportsPart)
{
    // The line break is added only when both the interest part and the sports part are non-empty.
    const QString separator = interestPart.isEmpty() || sportsPart.isEmpty() ? QString() : CrLf;
    return interestPart + separator + sportsPart;
}

QString composeAreaText(int area, const QStringList& parts)
{
    QString text;
    switch (area) {
    case 1:
        for (qsizetype k = 0; k < parts.size(); ++k)
            text += followedBy(parts[k], k + 1 < parts.size() ? QStringLiteral(". ") : Dot);
        return text;
    case 2:
        for (const QString& part : parts)
            text += followedBy(part, Blank);
        // Trimming removes the blank left after the last part, and any blanks at the start.
        return trim(text);
    default:
        return parts.join(QString());
    }
}

QString ComposeRemarks(const RemarksParts& parts)
{
    const QString list = JoinPhrases(parts.phrases);
    QString phraseSentence = list;
    // With no ticked phrase there is no lead-in or closing, only the head and the promotion. A
    // halfYear other than 1 or 2 leaves the bare list.
    if (!list.isEmpty() && parts.halfYear == 1)
        phraseSentence = parts.lead + Blank + list + Blank + parts.closing;
    else if (!list.isEmpty() && parts.halfYear == 2)
        phraseSentence = parts.lead + Blank + list + Blank + parts.closingOfYear + (parts.promotion.isEmpty() ? QString() : CrLf);
    return followedBy(parts.head, CrLf) + phraseSentence + parts.promotion;
}

} // namespace zt
