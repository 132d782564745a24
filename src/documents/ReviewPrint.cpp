#include "ReviewPrint.h"
#include "OdtDocument.h"

namespace zt {

std::optional<QString> makeReviewPrint(const QString& reviewText)
{
    OdtDocument document;
    document.paragraphs(styles::Text, reviewText);
    if (!document.save(ReviewPrintDocument))
        return std::nullopt;
    return ReviewPrintDocument;
}

} // namespace zt
