/*
 * Reads the school data and pupil files into one ClassData, and checks the class values the user
 * enters before they are used to name documents and files. loadClassData reads both files once
 * through readClassSource and derives every other field from those same bytes, so Source matches
 * what was parsed. classValueProblem tests the values in a fixed order and reports only the first
 * problem it finds. classLine builds the caption line from whichever values are present.
 */
#include "ClassData.h"
#include "ProgramFolder.h"
#include <QStringList>
#include <algorithm>

namespace zt {

ClassSource readClassSource() { return {Files::readData(BaseDataFile), Files::readData(StudentsFile)}; }

ClassData loadClassData(int baseDataFields)
{
    ClassData data;
    data.Source = readClassSource();
    const std::optional<BaseDataRecord> baseData = loadBaseData(data.Source[0], baseDataFields);
    data.BaseDataFound = baseData.has_value();
    // A missing base-data file leaves a default record, and BaseDataFound=false tells this case
    // apart from a file that was read.
    data.BaseData = baseData.value_or(BaseDataRecord{});
    data.Pupils = loadStudents(data.Source[1]);
    data.ClassName = data.Pupils.ClassName;
    // The grade comes from the pupil list's class name, not from the base data. It must be set
    // before HalfYear, which depends on it.
    data.Grade = gradeOfClass(data.ClassName);
    data.HalfYear = halfYearForGrade(data.BaseData.HalfYear, data.Grade);
    return data;
}

namespace {
const QString WhereToCorrect = QStringLiteral("Geben Sie im Fenster der Schul- und Schülerdaten ");

bool unfitForAFileName(QChar c)
{
    // Besides these characters, Unicode control characters (which include \n and \r) and line and
    // paragraph separators are rejected.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    const QChar::Category category = c.category();
    return forbidden.contains(c) || category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}
} // namespace

std::optional<QString> classValueProblem(const QString& schoolYear, const QString& halfYear, const QString& className)
{
    // The checks run in this order and stop at the first failure. For example, half-year "3"
    // together with class "x" reports only the half-year.
    if (!NextSchoolYear(schoolYear))
        return QStringLiteral("Das Schuljahr '%1' beginnt nicht mit einer vierstelligen Jahreszahl, daher lässt sich "
                              "das nächste Schuljahr nicht bestimmen. ")
                   .arg(schoolYear)
             + WhereToCorrect + QStringLiteral("das Schuljahr im Format 2005/2006 ein.");
    if (halfYear != QLatin1String("1") && halfYear != QLatin1String("2"))
        return QStringLiteral("Das Halbjahr '%1' ist weder 1 noch 2. ").arg(halfYear) + WhereToCorrect
             + QStringLiteral("das Halbjahr 1 oder 2 ein.");
    if (gradeOfClass(className) == 0)
        return QStringLiteral("Die Klasse '%1' beginnt nicht mit einer der Ziffern 1 bis 4. ").arg(className) + WhereToCorrect
             + QStringLiteral("die Klasse mit ihrer Klassenstufe vorn ein, zum Beispiel 3a.");
    if (std::any_of(className.begin(), className.end(), unfitForAFileName))
        return QStringLiteral("Die Klasse '%1' enthält ein Zeichen, das in keinem Dateinamen stehen kann: einen "
                              "Zeilenumbruch, ein Steuerzeichen oder eines der Zeichen \\ / : * ? \" < > |. ")
                   .arg(className)
             + WhereToCorrect + QStringLiteral("die Klasse ohne dieses Zeichen ein, zum Beispiel 3a.");
    return std::nullopt;
}

QString classLine(const QString& className, const QString& schoolYear, const QString& halfYear)
{
    // A part that could not be read is left out rather than shown as a gap.
    QStringList parts;
    if (!className.isEmpty())
        parts << QStringLiteral("Klasse ") + className;
    if (!schoolYear.isEmpty())
        parts << QStringLiteral("Schuljahr ") + schoolYear;
    if (!halfYear.isEmpty())
        parts << halfYear + QStringLiteral(". Halbjahr");
    // Example: "3a", "" and "2" give "Klasse 3a – 2. Halbjahr". If all three are empty the result
    // is "".
    return parts.join(QStringLiteral(" – "));
}

} // namespace zt
