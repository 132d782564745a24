#pragma once
#include "ClassData.h"
#include "Placeholders.h"
#include "ReviewData.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace zt {

// Where a blank form leaves a value to be written by hand.
inline const QString WriteOnLine = QString(40, QLatin1Char('_'));

// What a document of the pupils says when the pupil list is empty.
inline const QString EmptyClassNote =
    QStringLiteral("Die Schülerliste ist leer. Bitte tragen Sie die Kinder der Klasse im Fenster der Schul- und "
                   "Schülerdaten ein und speichern Sie sie.");

// The captions of the places a report leaves to the teacher.
namespace ReportCaptions {
inline const QString DaysMissed = QStringLiteral("Versäumte Unterrichtstage:");
inline const QString Unexcused = QStringLiteral("davon unentschuldigt:");
inline const QString Marks = QStringLiteral("Leistungen in den Fächern");
inline const QString MarksKey =
    QStringLiteral("Notenstufen: sehr gut (1), gut (2), befriedigend (3), ausreichend (4), mangelhaft (5), ungenügend (6)");
inline const QString Seal = QStringLiteral("Siegel");
inline const QString Acknowledged = QStringLiteral("Kenntnis genommen:");
inline const QString Date = QStringLiteral("Datum");
inline const QString ParentsSignature = QStringLiteral("Unterschrift der Erziehungsberechtigten");
} // namespace ReportCaptions

// Lines to write on by hand for a text of about 1000 characters, at about 70 a line across the page.
constexpr int HandwrittenLines = 15;

struct ReportField {
    QString label;
    QString value; // empty: left to write by hand
};

struct ReportArea {
    // How an area without its text leaves room for it.
    enum Room {
        Written,      // the text as it stands, an empty one as an empty line
        WritingLines, // lines to write on by hand
        Box,          // a framed box the teacher types into in the word processor
    };
    QString heading;
    QString text;
    Room room = Written;
    int lines = 0; // of WritingLines
};

// What the closing block of a report shows, and nothing else: the reports of a class, whose closings
// are equal, share its layout, and a field added here takes part in that comparison by itself.
struct ReportClosing {
    bool absence = false; // places for the days missed and the unexcused ones
    QString conference;   // empty where the school data name no conference
    QString issue;        // "Musterstadt, den 29.01.2027"
    QStringList signatures;
    bool seal = false;            // the place of the school's seal between the signatures
    bool acknowledgement = false; // the parents' "Kenntnis genommen" with date and signature

    bool operator==(const ReportClosing&) const = default;
};

// One report as the school hands it out, top to bottom.
struct ReportCard {
    QString schoolName;
    QStringList schoolLines; // the addition and the address, where the school data have them
    QString kind;            // "Halbjahreszeugnis"
    QString classLine;       // "Klasse 3a – Schuljahr 2026/2027 – 1. Halbjahr"
    QString headerName;      // how the header of the report's further pages names the pupil
    std::vector<ReportField> pupil;
    QString lead; // a paragraph below the pupil, or nothing
    std::vector<ReportArea> areas;
    // The subjects with a place for their mark, before the last area; none before grade 3.
    QStringList markedSubjects;
    ReportClosing closing;
};

// "Halbjahreszeugnis" for the first half-year, "Jahreszeugnis" for the second, else "Zeugnis".
QString reportKind(const QString& halfYear);
// The class teacher's caption below the signature line: "Frau Sommer" signs as "Klassenlehrerin
// Frau Sommer", "Herr Kurz" as "Klassenlehrer Herr Kurz", any other name as "Klassenleitung" and
// the name.
QString classTeacherCaption(const QString& classTeacher);
// "Musterstadt, den 29.01.2027"; a missing date is left to write on.
QString issueLine(const QString& place, const QString& date);
// "Beschluss der Zeugniskonferenz vom 21.01.2027", or nothing without a conference date.
QString conferenceLine(const QString& conferenceDate);
// An area's heading as a printed report shows it: without the review's colon, and written out.
QString documentHeading(const QString& reviewHeading);
// The full placeholder set for a pupil, with the school data's years and conference date; a
// missing next school year is taken from the school year.
PlaceholderValues reportPlaceholders(const BaseDataRecord& baseData, const StudentRecord& pupil);

// The report of the pupil in the slot: every area of the class's grade with its heading, in the
// review's order, holding the pupil's text with every placeholder replaced (an area without text
// stays empty); from grade 3 the places for the subjects' marks; the places for the days missed,
// the seal and the parents' acknowledgement.
ReportCard pupilReport(const ReviewData& data, int slot);
// One report per pupil, in list order.
std::vector<ReportCard> classReports(const ReviewData& data);

// The attachment to the pupil's report: recommendations for the pupil's further learning in the
// main subjects and the agreements with the parents, in boxes the teacher fills. It repeats none of
// the report's texts.
ReportCard reportAttachment(const ReviewData& data, int slot);
std::vector<ReportCard> classReportAttachments(const ReviewData& data);

// A report of the class's grade for no pupil in particular: the class's data filled in, the
// pupil's name and birth and every area left to write by hand, with the report's other places.
ReportCard blankReport(const ClassData& data);

} // namespace zt
