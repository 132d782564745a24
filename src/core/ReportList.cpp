/*
 * Builds the report list of a class. Below grade 3 the list is an absence list with a remarks
 * column. From grade 3 it has one column per marked subject and a legend of the short names. Each
 * pupil row fills only the number, name and birth date.
 */
#include "ReportList.h"

namespace zt {

namespace {
const QString DaysMissed = QStringLiteral("Fehl\u00ADtage");
const QString Unexcused = QStringLiteral("davon unent\u00ADschuldigt");
} // namespace

const std::vector<Subject>& markedSubjects()
{
    // Built on the first call and reused; its order sets both the list's subject columns and the
    // legend.
    static const std::vector<Subject> subjects = {
        {QStringLiteral("D"), QStringLiteral("Deutsch")},         {QStringLiteral("M"), QStringLiteral("Mathematik")},
        {QStringLiteral("SU"), QStringLiteral("Sachunterricht")}, {QStringLiteral("E"), QStringLiteral("Englisch")},
        {QStringLiteral("Mu"), QStringLiteral("Musik")},          {QStringLiteral("Ku"), QStringLiteral("Kunst")},
        {QStringLiteral("Sp"), QStringLiteral("Sport")},          {QStringLiteral("Rel"), QStringLiteral("Religion")}};
    return subjects;
}

ReportList classReportList(const ClassData& data)
{
    ReportList list;
    list.columns = {QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Geburts\u00ADdatum")};
    if (data.Grade < 3) {
        list.title = QStringLiteral("Versäumnisliste");
        list.columns << DaysMissed << Unexcused << QStringLiteral("Bemerkungen");
    } else {
        list.title = QStringLiteral("Zeugnisliste");
        QStringList key;
        for (const Subject& s : markedSubjects()) {
            list.columns << s.shortName;
            key << s.shortName + QLatin1Char(' ') + s.name;
        }
        list.columns << DaysMissed << Unexcused;
        list.legend = key.join(QStringLiteral(", "));
    }
    // Capped at PupilSlots like the reports; rows are numbered from 1 by slot.
    for (int slot = 0; slot < data.Pupils.Count && slot < PupilSlots; ++slot) {
        const StudentRecord& pupil = data.Pupils.Slots[slot];
        // With both name parts empty the name cell still reads ", ".
        list.rows.push_back({QString::number(slot + 1), pupil.Surname + QStringLiteral(", ") + pupil.FirstName, pupil.BirthDate});
    }
    return list;
}

} // namespace zt
