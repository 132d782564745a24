#include "ReviewPrint.h"
#include "OdtDocument.h"
#include "core/MasterData.h"
#include "core/ProgramFolder.h"
#include "core/RecordFile.h"
#include "core/ReviewText.h"

namespace zt {

namespace {
// The school's name and addition, only to find where the one ends in the review text: the text
// itself is the clipboard's, and a school record that cannot be read was told when the review
// window read it.
BaseDataRecord schoolOfTheReview()
{
    BaseDataRecord school;
    if (const std::optional<QByteArray> bytes = Files::readData(BaseDataFile)) {
        RecordReader reader = RecordReader::ofFile(*bytes);
        school.read(reader, 2);
    }
    return school;
}
} // namespace

std::optional<QString> makeReviewPrint(const QString& reviewText)
{
    OdtDocument document;
    document.paragraphs(styles::Text, printedReviewText(reviewText, schoolOfTheReview()));
    if (!document.save(ReviewPrintDocument))
        return std::nullopt;
    return ReviewPrintDocument;
}

} // namespace zt
