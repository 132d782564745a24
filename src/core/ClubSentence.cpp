/*
 * Builds the club sentence and the club heading from up to four club names. It chooses singular or
 * plural by how many names are non-empty, and JoinPhrases joins the names.
 */
#include "ClubSentence.h"
#include "PhraseJoin.h"
#include <algorithm>

namespace zt {

namespace {
bool several(const std::array<QString, 4>& clubs)
{
    // Plural is used only for two or more non-empty names. One name, or none, takes the singular.
    return std::count_if(clubs.begin(), clubs.end(), [](const QString& c) { return !c.isEmpty(); }) > 1;
}

QString clubList(const std::array<QString, 4>& clubs)
{
    const QString list = JoinPhrases(QStringList(clubs.begin(), clubs.end()));
    return list.isEmpty() ? QStringLiteral("'\?\?\?\?\?'") : list;
}
} // namespace

QString quotedClubName(const QString& club)
{
    return club.isEmpty() ? club : QLatin1Char('\'') + club + QLatin1Char('\'');
}

QString BuildAgSentence(const QString& firstName, const std::array<QString, 4>& clubs)
{
    const QString article = several(clubs) ? QStringLiteral(" den Arbeitsgemeinschaften ") : QStringLiteral(" der Arbeitsgemeinschaft ");
    return firstName + QStringLiteral(" hat an") + article + clubList(clubs) + QStringLiteral(" teilgenommen");
}

QString buildAgHeading(const std::array<QString, 4>& clubs)
{
    return (several(clubs) ? QStringLiteral("Arbeitsgemeinschaften: ") : QStringLiteral("Arbeitsgemeinschaft: "))
           + clubList(clubs);
}

} // namespace zt
