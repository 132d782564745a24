/*
 * Adds three paragraphs to a document's body: a school line joined from name, optional addition
 * and address, then the title, then the class line.
 */
#include "ClassHeading.h"

namespace zt {

void addClassHeading(OdtDocument& document, const ClassData& data, const QString& title)
{
    const BaseDataRecord& b = data.BaseData;
    QString school = b.SchoolName;
    // Empty parts are left out along with their separators, so a school without an addition gives
    // "name, address".
    if (!b.SchoolNameAddition.isEmpty())
        school += QStringLiteral(" – ") + b.SchoolNameAddition;
    if (!b.Address.isEmpty())
        school += QStringLiteral(", ") + b.Address;
    document.body().add(OdtDocument::paragraph(styles::SchoolLines, school));
    document.body().add(OdtDocument::paragraph(styles::Title, title));
    document.body().add(OdtDocument::paragraph(styles::classLine, classLine(data.ClassName, b.SchoolYear, data.HalfYear)));
}

} // namespace zt
