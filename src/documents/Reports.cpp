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
    AddReportCards(document, cards, className);
    if (cards.empty())
        document.paragraphs(styles::Text, EmptyClassNote);
    return document;
}
} // namespace

bool ClassNamesDocuments(const ClassData& data)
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

std::optional<QString> MakeClassReports(const QDate& today)
{
    const ReviewData data = LoadReviewData(ReportBaseDataFields);
    if (!ClassNamesDocuments(data))
        return std::nullopt;
    const QString path = OpenDocumentOf(ClassReportsDocument(data.ClassName, data.Grade, data.HalfYear));
    if (!SaveKeepingDatedCopy(reportDocument(ClassReports(data), data.ClassName), path, today))
        return std::nullopt;
    return path;
}

std::optional<QString> MakeReportAttachments(const QDate& today)
{
    const ReviewData data = LoadReviewData(ReportBaseDataFields);
    if (!SaveKeepingDatedCopy(reportDocument(ClassReportAttachments(data), data.ClassName), ReportAttachmentsDocument, today))
        return std::nullopt;
    return ReportAttachmentsDocument;
}

std::optional<QString> MakeBlankReportForm()
{
    const ClassData data = LoadClassData();
    if (!reportDocument({BlankReport(data)}, data.ClassName).save(BlankReportDocument))
        return std::nullopt;
    return BlankReportDocument;
}

} // namespace zt
