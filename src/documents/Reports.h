#pragma once
#include "core/ClassData.h"
#include <QDate>
#include <QString>
#include <optional>

namespace zt {

inline const QString ReportAttachmentsDocument = QStringLiteral("ZeugnisseAnlagen.odt");
inline const QString BlankReportDocument = QStringLiteral("Leerformular.odt");

// Whether the class's values can name its reports and report list: a class is read, and its school
// year, half-year and class are values the windows can use; what is wrong is told.
bool classNamesDocuments(const ClassData& data);

// Each makes its document from the data files as they are now and returns its path relative to
// the program folder, or nothing when it could not be written (reported).

// The class's reports, one pupil to a page, in the document that "Erstellte Zeugnisse bearbeiten
// und drucken" opens; the previous reports are kept as the copy of the day.
std::optional<QString> makeClassReports(const QDate& today);
// The attachments to the reports, one pupil to a page; the previous ones are kept as the copy of
// the day.
std::optional<QString> makeReportAttachments(const QDate& today);
// A blank report of the class's grade to fill by hand.
std::optional<QString> makeBlankReportForm();

} // namespace zt
