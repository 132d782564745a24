/*
 * Builds the text of the review display. Sections fixes the order and heading of every part, and
 * sectionsOfGrade picks the grade's parts from it. pupilBlock, displayBody and displayText put
 * each pupil's ticked parts between a header and underlines, with CR LF line ends.
 * printedReviewText later splits that header's school line for print.
 */
#include "ReviewText.h"

namespace zt {

namespace {
const QString CrLf = QStringLiteral("\r\n");
// 65 underscores close the header and every pupil's block.
const QString Underline = QString(65, QLatin1Char('_'));

struct Section {
    ReviewPart part;
    QString heading; // empty: the interests heading of the grade
};

// In the order of the block; the support-and-clubs part comes before the remarks.
const Section Sections[] = {
    {WorkPart, QStringLiteral("Arbeitsverhalten:")},
    {SocialPart, QStringLiteral("Sozialverhalten:")},
    {InterestsPart, QString()},
    {SpeakingPart, QStringLiteral("Sprechen und Zuhören:")},
    {ReadingPart, QStringLiteral("Lesen und mit Texten umgehen:")},
    {WritingPart, QStringLiteral("Schreiben, Texte verfassen:")},
    {NumbersPart, QStringLiteral("Zahlen und Operationen:")},
    {MeasuresPart, QStringLiteral("Größen und Messen:")},
    {SpacePart, QStringLiteral("Raum und Form:")},
    {SupportClubPart, QStringLiteral("Förder und Arbeitsgemeinschaften:")},
    {RemarksPart, QStringLiteral("Bemerkungen:")},
};

QString schoolLine(const BaseDataRecord& baseData)
{
    // Two blanks join name and addition even when the addition is empty; printedReviewText matches
    // exactly this line, so both functions must build it the same way.
    return baseData.SchoolName + QStringLiteral("  ") + baseData.SchoolNameAddition;
}
} // namespace

QString interestsHeading(int grade)
{
    return grade < 3 ? QStringLiteral("Interessen und Fertigkeiten:") : QStringLiteral("Besondere Interessen:");
}

std::vector<ReviewSection> sectionsOfGrade(int grade)
{
    // The areas of the grade's store, as the review loads them.
    auto belongs = [grade](ReviewPart part) {
        // The range test relies on the enum's order: only the parts from SpeakingPart to SpacePart
        // are the grade 1–2 areas.
        if (part >= SpeakingPart && part <= SpacePart)
            return grade < 3;
        if (part == SupportClubPart)
            return grade >= 3;
        return true;
    };
    std::vector<ReviewSection> sections;
    for (const Section& s : Sections)
        if (belongs(s.part))
            sections.push_back({s.part, s.heading.isEmpty() ? interestsHeading(grade) : s.heading});
    return sections;
}

QString pupilBlock(const StudentRecord& pupil, const ReviewTexts& texts, const ReviewTicks& ticked,
                   const QString& interestsHeading)
{
    QString block = pupil.Surname + QStringLiteral(", ") + pupil.FirstName + CrLf;
    for (const Section& s : Sections) {
        // An unticked part leaves no line at all. If work behaviour is unticked, the first shown
        // part starts after an empty line below the name.
        if (!ticked[s.part])
            continue;
        // Only the work behaviour follows the name line directly.
        if (s.part != WorkPart)
            block += CrLf;
        block += (s.heading.isEmpty() ? interestsHeading : s.heading) + CrLf + texts[s.part] + CrLf;
    }
    return block + Underline + CrLf;
}

QString displayBody(const ReviewData& data, const ReviewTicks& ticked)
{
    const QString heading = interestsHeading(data.Grade);
    QString body;
    // Blocks follow one another directly; each ends in its own underline.
    for (int slot = 0; slot < data.Pupils.Count; ++slot)
        body += pupilBlock(data.Pupils.Slots[slot], data.Texts[slot], ticked, heading);
    return body;
}

QString displayText(const BaseDataRecord& baseData, const QString& className, const QString& body)
{
    return schoolLine(baseData) + CrLf + QStringLiteral("Klasse: ")
         + className + QStringLiteral("   Schuljahr:") + QStringLiteral(" ") + baseData.SchoolYear + QStringLiteral("  ")
         + baseData.HalfYear + QStringLiteral(". Halbjahr") + CrLf + QStringLiteral("Bisherige Einträge im Zeugnisprogramm")
         + CrLf + Underline + CrLf + body + CrLf + CrLf + CrLf;
}

QString printedReviewText(const QString& reviewText, const BaseDataRecord& baseData)
{
    const QString school = schoolLine(baseData) + CrLf;
    if (!reviewText.startsWith(school))
        return reviewText;
    const QString addition = baseData.SchoolNameAddition.isEmpty() ? QString() : baseData.SchoolNameAddition + CrLf;
    // With name "Grundschule A" and addition "Nord", the text starts "Grundschule A  Nord" and a
    // line end, and becomes a name line, a "Nord" line, then the rest. Without an addition, only
    // the name line remains.
    return baseData.SchoolName + CrLf + addition + reviewText.mid(school.size());
}

} // namespace zt
