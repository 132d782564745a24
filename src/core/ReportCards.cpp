/*
 * Builds the printable report cards of a class from its review or class data. classFrame fills
 * what every report of the class shares, and pupilReport, reportAttachment and blankReport each
 * start from that frame, then add or strip pupil fields, areas and closing places. forEveryPupil
 * runs one per-pupil builder over the list's slots. Area headings come from the grade's review
 * sections, and area texts get their placeholders filled from the school data and the pupil.
 */
#include "ReportCards.h"
#include "ReportList.h"
#include "ReviewText.h"

namespace zt {

namespace {
// The caption under the second signature line; the attachment drops it and keeps only the class
// teacher's.
const QString Headmaster = QStringLiteral("Schulleitung");

// What every report of the class shares: the school, the kind of report, the class, the day of
// issue and who signs. A year's report is the report of the whole year, not of its second half.
ReportCard classFrame(const BaseDataRecord& b, const QString& className, int grade)
{
    ReportCard card;
    card.schoolName = b.SchoolName;
    // An empty addition or address adds no line, so schoolLines holds zero, one or two lines,
    // addition first.
    for (const QString& line : {b.SchoolNameAddition, b.Address})
        if (!line.isEmpty())
            card.schoolLines << line;
    const QString halfYear = halfYearForGrade(b.HalfYear, grade);
    card.kind = reportKind(halfYear);
    // Only a half-year other than "2" is passed to classLine; for "2" an empty half-year is
    // passed, so a year's report names the school year alone.
    card.classLine = classLine(className, b.SchoolYear, halfYear == QLatin1String("2") ? QString() : halfYear);
    card.closing.conference = conferenceLine(b.ConferenceDate);
    card.closing.issue = issueLine(b.IssuePlace, b.IssueDate);
    // The class teacher signs first; reportAttachment relies on this order when it keeps only the
    // front entry.
    card.closing.signatures = {classTeacherCaption(b.ClassTeacher), Headmaster};
    card.closing.seal = true;
    card.closing.acknowledgement = true;
    return card;
}

// The places of a report that the program holds no values for.
void addReportPlaces(ReportCard& card, int grade)
{
    // Both pupilReport and blankReport call this; the attachment does not, so its absence places
    // stay off.
    card.closing.absence = true;
    // The mark places follow markedSubjects in its order, the same order as the report list's
    // columns.
    if (grade >= 3)
        for (const Subject& s : markedSubjects())
            card.markedSubjects << s.name;
}

QString fullName(const StudentRecord& pupil)
{
    // Trimming removes the joining blank when the first name or surname is empty; with both empty
    // the name is empty.
    return (pupil.FirstName + QLatin1Char(' ') + pupil.Surname).trimmed();
}

QString birth(const StudentRecord& pupil)
{
    // A birth date "03.05.2018" and place "Bonn" give "03.05.2018 in Bonn"; a place alone gives
    // "in Bonn"; without a place the date is returned, which may be empty.
    if (pupil.BirthPlace.isEmpty())
        return pupil.BirthDate;
    const QString place = QStringLiteral("in ") + pupil.BirthPlace;
    return pupil.BirthDate.isEmpty() ? place : pupil.BirthDate + QLatin1Char(' ') + place;
}

// The pupil's texts of the grade, each with every placeholder replaced.
std::vector<ReportArea> pupilAreas(const ReviewData& data, int slot)
{
    // The placeholder values are worked out once per pupil and used for every area of that pupil.
    const PlaceholderValues values = reportPlaceholders(data.BaseData, data.Pupils.Slots.at(slot));
    std::vector<ReportArea> areas;
    // Each heading goes through documentHeading; the text is the pupil's stored part for that
    // section, and an empty text stays empty.
    for (const ReviewSection& s : sectionsOfGrade(data.Grade))
        areas.push_back({documentHeading(s.heading), SubstitutePlaceholders(data.Texts.at(slot)[s.part], PlaceholderSet::Full, values)});
    return areas;
}

template <class Make>
std::vector<ReportCard> forEveryPupil(const ReviewData& data, Make make)
{
    std::vector<ReportCard> cards;
    // The loop stops at the smaller of the list's count and PupilSlots, so a count larger than the
    // slots never reads past them; a count of zero or below gives no cards.
    for (int slot = 0; slot < data.Pupils.Count && slot < PupilSlots; ++slot)
        cards.push_back(make(data, slot));
    return cards;
}
} // namespace

QString reportKind(const QString& halfYear)
{
    // The half-year is compared as exact text, so " 1" or "01" fall through to the plain
    // "Zeugnis".
    if (halfYear == QLatin1String("1"))
        return QStringLiteral("Halbjahreszeugnis");
    if (halfYear == QLatin1String("2"))
        return QStringLiteral("Jahreszeugnis");
    return QStringLiteral("Zeugnis");
}

QString classTeacherCaption(const QString& classTeacher)
{
    const QString name = classTeacher.trimmed();
    QString role = QStringLiteral("Klassenleitung");
    // The test runs after trimming, so a leading blank still matches; it is case-sensitive, so
    // "frau Sommer" gets "Klassenleitung". An empty or all-blank name gives the role alone.
    if (name.startsWith(QLatin1String("Frau ")))
        role = QStringLiteral("Klassenlehrerin");
    else if (name.startsWith(QLatin1String("Herr ")))
        role = QStringLiteral("Klassenlehrer");
    return name.isEmpty() ? role : role + QLatin1Char(' ') + name;
}

QString issueLine(const QString& place, const QString& date)
{
    // Without a date, WriteOnLine's 40 underscores follow "den "; without a place, the line starts
    // at "den".
    const QString day = QStringLiteral("den ") + (date.isEmpty() ? WriteOnLine : date);
    return place.isEmpty() ? day : place + QStringLiteral(", ") + day;
}

QString conferenceLine(const QString& conferenceDate)
{
    // Returning an empty string leaves the closing's conference empty, the same state the
    // attachment sets by clearing it.
    return conferenceDate.isEmpty() ? QString() : QStringLiteral("Beschluss der Zeugniskonferenz vom ") + conferenceDate;
}

QString documentHeading(const QString& reviewHeading)
{
    QString heading = reviewHeading.trimmed();
    // Only one trailing colon is removed, after trimming, so "Arbeitsverhalten:" becomes
    // "Arbeitsverhalten".
    if (heading.endsWith(QLatin1Char(':')))
        heading.chop(1);
    // The match runs on the heading after its colon is chopped, so it matches the review's "Förder
    // und Arbeitsgemeinschaften:".
    if (heading == QStringLiteral("Förder und Arbeitsgemeinschaften"))
        return QStringLiteral("Förderunterricht und Arbeitsgemeinschaften");
    return heading;
}

PlaceholderValues reportPlaceholders(const BaseDataRecord& baseData, const StudentRecord& pupil)
{
    QString next = baseData.NextSchoolYear;
    // The school data's own next year takes precedence; if NextSchoolYear cannot derive one, the
    // value stays empty.
    if (next.isEmpty())
        next = NextSchoolYear(baseData.SchoolYear).value_or(QString());
    return {pupil.Gender, pupil.FirstName, baseData.SchoolYear, next, baseData.ConferenceDate};
}

ReportCard pupilReport(const ReviewData& data, int slot)
{
    ReportCard card = classFrame(data.BaseData, data.ClassName, data.Grade);
    const StudentRecord& pupil = data.Pupils.Slots.at(slot);
    card.headerName = fullName(pupil);
    card.pupil = {{QStringLiteral("Name"), fullName(pupil)}, {QStringLiteral("Geboren"), birth(pupil)}};
    card.areas = pupilAreas(data, slot);
    addReportPlaces(card, data.Grade);
    return card;
}

std::vector<ReportCard> classReports(const ReviewData& data) { return forEveryPupil(data, pupilReport); }

ReportCard reportAttachment(const ReviewData& data, int slot)
{
    ReportCard card = classFrame(data.BaseData, data.ClassName, data.Grade);
    const StudentRecord& pupil = data.Pupils.Slots.at(slot);
    // Prefixing keeps the half-year kind: a first-half report's attachment reads "Anlage zum
    // Halbjahreszeugnis".
    card.kind = QStringLiteral("Anlage zum ") + card.kind;
    card.headerName = fullName(pupil);
    card.pupil = {{QStringLiteral("Name"), fullName(pupil)}, {QStringLiteral("Geboren"), birth(pupil)}};
    card.lead = QStringLiteral("Lern- und Förderempfehlungen: was als Nächstes gelernt und geübt wird und wie Schule und "
                               "Elternhaus dabei helfen.");
    QStringList subjects = {QStringLiteral("Deutsch"), QStringLiteral("Mathematik"), QStringLiteral("Sachunterricht")};
    // English gets its box only from grade 3; every box starts empty for the teacher to fill.
    if (data.Grade >= 3)
        subjects << QStringLiteral("Englisch");
    for (const QString& subject : subjects)
        card.areas.push_back({subject, QString(), ReportArea::Box});
    card.areas.push_back({QStringLiteral("Vereinbarungen zwischen Schule und Elternhaus"), QString(), ReportArea::Box});
    // The attachment names no conference, keeps only the class teacher's signature and has no
    // seal; the issue line and the parents' acknowledgement stay from classFrame. front() is valid
    // because classFrame always sets two signatures.
    card.closing.conference.clear();
    card.closing.signatures = {card.closing.signatures.front()};
    card.closing.seal = false;
    return card;
}

std::vector<ReportCard> classReportAttachments(const ReviewData& data) { return forEveryPupil(data, reportAttachment); }

ReportCard blankReport(const ClassData& data)
{
    ReportCard card = classFrame(data.BaseData, data.ClassName, data.Grade);
    // A line of 24 underscores takes the handwritten name in the header of the later pages.
    card.headerName = QStringLiteral("Name: ") + QString(24, QLatin1Char('_'));
    card.pupil = {{QStringLiteral("Name"), QString()}, {QStringLiteral("Geboren"), QString()}};
    for (const ReviewSection& s : sectionsOfGrade(data.Grade))
        card.areas.push_back({documentHeading(s.heading), QString(), ReportArea::WritingLines, HandwrittenLines});
    addReportPlaces(card, data.Grade);
    return card;
}

} // namespace zt
