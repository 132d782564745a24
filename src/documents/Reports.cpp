/*
 * Builds the class reports, their attachments and a blank report form as OpenDocument texts from
 * data loaded at the time of each call. All three go through reportDocument, which lays the cards
 * out in the report template's styles. Reports and attachments are saved through
 * saveKeepingDatedCopy, so the previous file stays as the day's copy. The blank form is saved
 * directly.
 */
#include "Reports.h"
#include "DatedCopy.h"
#include "ReportLayout.h"
#include "core/FileProblems.h"
#include "core/ReportCards.h"
#include "core/WordCommandLine.h"

namespace zt {

namespace {
// The cards in the look of the report template; an empty pupil list says so instead of leaving
// the document blank.
OdtDocument reportDocument(const std::vector<ReportCard>& cards, const QString& className)
{
    OdtDocument document(DocumentStyles::ofReportTemplate());
    addReportCards(document, cards, className);
    if (cards.empty())
        document.paragraphs(styles::Text, EmptyClassNote);
    return document;
}
} // namespace

bool classNamesDocuments(const ClassData& data)
{
    // Without the pupil list there is no class; its problem was told.
    if (data.ClassName.isEmpty())
        return false;
    if (const std::optional<QString> problem = classValueProblem(data.BaseData.SchoolYear, data.BaseData.HalfYear, data.ClassName)) {
        reportUnusableValues(*problem);
        return false;
    }
    return true;
}

std::optional<QString> makeClassReports(const QDate& today)
{
    const ReviewData data = loadReviewData(ReportBaseDataFields);
    if (!classNamesDocuments(data))
        return std::nullopt;
    // The file name is made from the class name, grade and half-year, so classNamesDocuments must
    // pass before it is built.
    const QString path = openDocumentOf(ClassReportsDocument(data.ClassName, data.Grade, data.HalfYear));
    if (!saveKeepingDatedCopy(reportDocument(classReports(data), data.ClassName), path, today))
        return std::nullopt;
    return path;
}

std::optional<QString> makeReportAttachments(const QDate& today)
{
    const ReviewData data = loadReviewData(ReportBaseDataFields);
    // No class check here, since this document's path is a fixed name.
    if (!saveKeepingDatedCopy(reportDocument(classReportAttachments(data), data.ClassName), ReportAttachmentsDocument, today))
        return std::nullopt;
    return ReportAttachmentsDocument;
}

std::optional<QString> makeBlankReportForm()
{
    const ClassData data = loadClassData();
    // Without a dated copy, a successful save replaces the previous form.
    if (!reportDocument({blankReport(data)}, data.ClassName).save(BlankReportDocument))
        return std::nullopt;
    return BlankReportDocument;
}

} // namespace zt
