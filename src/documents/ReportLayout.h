#pragma once
#include "OdtDocument.h"
#include "core/ReportCards.h"
#include <vector>

namespace zt {

// The page styles a report starts on and the bookmark at its end, to which its page count refers.
struct ReportPages {
    QString firstPage = styles::ReportPage;
    QString endBookmark = styles::ReportEnd;
};

// One report, as the reports, their attachments and the blank form lay it out: from a new page the
// school, the kind of report and the class, the pupil, the areas with their headings (from grade 3
// the marks before the last), and the closing block that never splits: the days missed, the
// conference, place and date, the signatures with the seal, the parents' acknowledgement.
void addReportCard(OdtDocument& document, const ReportCard& card, const ReportPages& pages);

// The cards one after another, each on page styles of its own, whose further pages name the pupil
// and count the pages of that report alone.
void addReportCards(OdtDocument& document, const std::vector<ReportCard>& cards, const QString& className);

} // namespace zt
