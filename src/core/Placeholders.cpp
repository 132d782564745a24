#include "Placeholders.h"
#include <utility>
#include <vector>

namespace zt {

namespace {

using Replacement = std::pair<QLatin1String, QString>;

std::vector<Replacement> replacementsFor(PlaceholderSet set, const PlaceholderValues& v)
{
    const bool male = v.gender == QLatin1String("m");
    auto form = [male](const char* m, const char* f) { return QString::fromLatin1(male ? m : f); };
    if (set == PlaceholderSet::Reduced) {
        return {
            {QLatin1String("<sie/er>"), form("er", "sie")},
            {QLatin1String("<ihr/ihm>"), form("ihm", "ihr")},
            {QLatin1String("<ihr/sein>"), form("sein", "ihr")},
            {QLatin1String("<Er/Sie>"), form("Er", "Sie")},
            {QLatin1String("<Vorname>"), v.firstName},
            {QLatin1String("<in>"), form("", "in")},
        };
    }
    return {
        {QLatin1String("<sie/er>"), form("er", "sie")},
        {QLatin1String("<Er/Sie>"), form("Er", "Sie")},
        {QLatin1String("<ihr/ihm>"), form("ihm", "ihr")},
        {QLatin1String("<Ihm/Ihr>"), form("Ihm", "Ihr")},
        {QLatin1String("<ihr/sein>"), form("sein", "ihr")},
        {QLatin1String("<Sein/Ihr>"), form("Sein", "Ihr")},
        {QLatin1String("<Vorname>"), v.firstName},
        {QLatin1String("<in>"), form("", "in")},
        {QLatin1String("<Schuljahr>"), v.schoolYear},
        {QLatin1String("<Nextschj>"), v.nextSchoolYear},
        {QLatin1String("<Konferenz>"), v.conferenceDate},
    };
}

// Searching on behind the inserted value keeps a pass from replacing what it has just inserted
// (and from looping); the next pass finds a placeholder that a value holds or that a replacement
// forms with its neighbours. Built anew rather than replaced in place, which would move the rest of
// a long text once for every placeholder.
// A text holds few "<", and finding the next one is far quicker than searching for a whole word.
qsizetype indexOf(const QString& text, QLatin1String placeholder, qsizetype from)
{
    for (qsizetype at = text.indexOf(QLatin1Char('<'), from); at >= 0; at = text.indexOf(QLatin1Char('<'), at + 1))
        if (QStringView(text).sliced(at).startsWith(placeholder))
            return at;
    return -1;
}

bool replaceEvery(QString& text, QLatin1String placeholder, const QString& value)
{
    qsizetype at = indexOf(text, placeholder, 0);
    if (at < 0)
        return false;
    QString replaced;
    replaced.reserve(text.size());
    qsizetype from = 0;
    for (; at >= 0; at = indexOf(text, placeholder, from)) {
        replaced += QStringView(text).sliced(from, at - from);
        replaced += value;
        from = at + placeholder.size();
    }
    replaced += QStringView(text).sliced(from);
    text = replaced;
    return true;
}

// Doubled dots, doubled blanks and blanks before a dot are gone, also those that a removal brings
// together: whatever order they are taken in, they leave the same text, which one pass from the
// left builds.
QString tidied(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar* const begin = result.data();
    QChar* end = begin;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            while (end != begin && end[-1] == QLatin1Char(' '))
                --end;
            if (end != begin && end[-1] == QLatin1Char('.'))
                continue;
        } else if (c == QLatin1Char(' ') && end != begin && end[-1] == QLatin1Char(' ')) {
            continue;
        }
        *end++ = c;
    }
    result.truncate(end - begin);
    return result;
}

int passesOf(PlaceholderSet set) { return set == PlaceholderSet::Reduced ? 3 : 10; }

} // namespace

QString SubstitutePlaceholders(const QString& text, PlaceholderSet set, const PlaceholderValues& values)
{
    QString result = text;
    const std::vector<Replacement> replacements = replacementsFor(set, values);
    // Every placeholder begins with "<": a text without one is done.
    for (int pass = 0; pass < passesOf(set) && result.contains(QLatin1Char('<')); ++pass) {
        bool replaced = false;
        for (const auto& [placeholder, value] : replacements)
            replaced = replaceEvery(result, placeholder, value) || replaced;
        // A pass that finds nothing leaves nothing for the next one.
        if (!replaced)
            break;
    }
    return tidied(result);
}

} // namespace zt
