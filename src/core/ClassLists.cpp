/*
 * Turns the pupil list into the table content of the class list and the tally list. Drawing the
 * table is left to whoever takes the ClassListContent. Both lists walk the first Count slots in
 * list order, number the rows from 1, and use the shared note when Count is zero. The helpers
 * reduce gender to "m", "w" or empty, trim names and clubs, and build the German sentence that
 * counts the pupils.
 */
#include "ClassLists.h"

namespace zt {

namespace {
// Only n == 1 takes the singular: counted(1, "Junge", "Jungen") gives "1 Junge", while 0 and 2
// give "Jungen".
QString counted(int n, const QString& one, const QString& many) { return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many); }

QString joinedWithUnd(const QStringList& parts)
{
    // No parts give "", and a single part is returned unchanged.
    if (parts.size() < 2)
        return parts.join(QString());
    // Example: {"3 Mädchen", "2 Jungen", "1 ohne …"} gives "3 Mädchen, 2 Jungen und 1 ohne …".
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + parts.back();
}

// Only "m" and "w" are a gender; anything else was never chosen.
QString genderOf(const StudentRecord& s)
{
    return s.Gender == QLatin1String("m") || s.Gender == QLatin1String("w") ? s.Gender : QString();
}

QString headcount(const StudentList& pupils)
{
    int girls = 0;
    int boys = 0;
    for (int i = 0; i < pupils.Count; ++i) {
        const QString gender = genderOf(pupils.Slots.at(i));
        // Each comparison adds 1 when true and 0 when false.
        girls += gender == QLatin1String("w");
        boys += gender == QLatin1String("m");
    }
    // Every pupil without "m" or "w" counts here. Example: Count 6 with 3 girls and 2 boys leaves
    // 1 unknown.
    const int unknown = pupils.Count - girls - boys;
    QStringList parts;
    if (girls > 0)
        parts << counted(girls, QStringLiteral("Mädchen"), QStringLiteral("Mädchen"));
    if (boys > 0)
        parts << counted(boys, QStringLiteral("Junge"), QStringLiteral("Jungen"));
    if (unknown > 0)
        parts << QString::number(unknown) + QStringLiteral(" ohne Angabe des Geschlechts");
    // headcount is called only when Count > 0, so at least one of the three counts is positive and
    // "davon" is always followed by text.
    return counted(pupils.Count, QStringLiteral("Kind"), QStringLiteral("Kinder")) + QStringLiteral(", davon ") + joinedWithUnd(parts);
}

QString clubsOf(const StudentRecord& s)
{
    QStringList clubs;
    // Each club name is trimmed first, so a name made only of blanks is dropped and leaves no
    // stray comma.
    for (const QString& club : {s.Club1, s.Club2, s.Club3, s.Club4})
        if (!club.trimmed().isEmpty())
            clubs << club.trimmed();
    return clubs.join(QStringLiteral(", "));
}
} // namespace

QString listName(const QString& surname, const QString& firstName)
{
    QStringList parts;
    // Trimming happens before the empty test, so a blank-only surname or first name is left out
    // together with its comma.
    for (const QString& part : {surname.trimmed(), firstName.trimmed()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

QString emptyPupilListNote()
{
    return QStringLiteral("Die Schülerliste ist leer. Die Kinder der Klasse werden im Fenster der Schul- und "
                          "Schülerdaten eingetragen.");
}

ClassListContent classList(const StudentList& pupils)
{
    ClassListContent c;
    c.title = QStringLiteral("Klassenliste");
    // The first lead line is either the headcount or, for an empty list, the note that says where
    // pupils are entered.
    c.lead << (pupils.Count > 0 ? headcount(pupils) : emptyPupilListNote());
    c.columns = {QStringLiteral("Nr."),          QStringLiteral("Nachname"), QStringLiteral("Vorname"),
                 QStringLiteral("Geburtsdatum"), QStringLiteral("Geburtsort"), QStringLiteral("m/w"),
                 QStringLiteral("Arbeitsgemeinschaften")};
    for (int i = 0; i < pupils.Count; ++i) {
        const StudentRecord& s = pupils.Slots.at(i);
        c.rows << QStringList{QString::number(i + 1), s.Surname.trimmed(), s.FirstName.trimmed(), s.BirthDate.trimmed(),
                              s.BirthPlace.trimmed(), genderOf(s), clubsOf(s)};
    }
    return c;
}

ClassListContent tallyList(const StudentList& pupils)
{
    ClassListContent c;
    c.title = QStringLiteral("Strichliste");
    c.lead << QStringLiteral("Wofür: ________________________________________      Datum: ____________________");
    // The line for purpose and date stays even for an empty list. The note then follows as a
    // second lead line.
    if (pupils.Count == 0)
        c.lead << emptyPupilListNote();
    c.columns = {QStringLiteral("Nr."), QStringLiteral("Name")};
    for (int k = 0; k < TallyColumns; ++k)
        c.columns << QString();
    for (int i = 0; i < pupils.Count; ++i) {
        const StudentRecord& s = pupils.Slots.at(i);
        QStringList row{QString::number(i + 1), listName(s.Surname, s.FirstName)};
        // Each row gets as many empty cells as the header has empty tally columns, so every row is
        // as wide as the columns.
        for (int k = 0; k < TallyColumns; ++k)
            row << QString();
        c.rows << row;
    }
    return c;
}

} // namespace zt
