#include "ReportLayout.h"
#include "OdfNames.h"

namespace zt {

namespace {
const QString Always = QStringLiteral("always");

XmlAttribute fo(const QString& name, const QString& value) { return {odf::Fo, name, value}; }
XmlAttribute style(const QString& name, const QString& value) { return {odf::Style, name, value}; }

// An empty paragraph that leaves room above a line to sign on.
XmlElement signingRoom(OdtDocument& d)
{
    return OdtDocument::paragraph(d.paragraphVariant(styles::Standard, {fo(QStringLiteral("margin-top"), QStringLiteral("0.9cm"))}));
}

// Cells side by side whose lines start and end at the margins, with room between them.
QStringList spacedCells(OdtDocument& d, qsizetype count, const std::vector<XmlAttribute>& properties = {})
{
    QStringList cells;
    for (qsizetype i = 0; i < count; ++i) {
        std::vector<XmlAttribute> p = properties;
        p.push_back(fo(QStringLiteral("padding-left"), i == 0 ? QStringLiteral("0cm") : QStringLiteral("0.2cm")));
        p.push_back(fo(QStringLiteral("padding-right"), i + 1 == count ? QStringLiteral("0cm") : QStringLiteral("0.2cm")));
        cells << d.automaticStyle(QStringLiteral("table-cell"), p);
    }
    return cells;
}

// A line to sign on with its caption below, or a caption alone where the line is not meant.
void addSigningPlace(OdtDocument& d, XmlElement& cell, const QString& caption)
{
    cell.add(signingRoom(d));
    cell.add(OdtDocument::paragraph(caption.isEmpty() ? styles::Standard : styles::Signature, caption));
}

// Lines to sign on side by side, each with its caption below; the seal's place between the first two.
XmlElement signatureTable(OdtDocument& d, const QStringList& captions, bool seal)
{
    QList<int> percents;
    QStringList cells;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (i == 1 && seal) {
            percents << 20;
            cells << QString();
        }
        percents << (captions.size() == 1 ? 45 : 40);
        cells << captions[i];
    }
    if (captions.size() == 1) {
        percents << 55;
        cells << QString();
    }
    XmlElement t = d.newTable(percents);
    const QStringList cellStyles = spacedCells(d, percents.size());
    XmlElement& row = OdtDocument::addRow(t, {});
    for (qsizetype i = 0; i < percents.size(); ++i) {
        XmlElement& c = OdtDocument::addCell(row, cellStyles[i]);
        if (cells[i].isEmpty() && seal)
            c.add(OdtDocument::paragraph(d.paragraphVariant(styles::Seal, {fo(QStringLiteral("margin-top"), QStringLiteral("0.8cm"))}),
                                         ReportCaptions::Seal));
        else
            addSigningPlace(d, c, cells[i]);
    }
    return t;
}

// The days missed and the unexcused ones, each a framed place the teacher types the number into.
XmlElement absenceTable(OdtDocument& d)
{
    XmlElement t = d.newTable({33, 10, 4, 25, 10, 18});
    const QString label = d.automaticStyle(QStringLiteral("table-cell"), {style(QStringLiteral("vertical-align"), QStringLiteral("middle")),
                                                                          fo(QStringLiteral("padding"), QStringLiteral("0cm"))});
    const QString box = d.automaticStyle(QStringLiteral("table-cell"), {style(QStringLiteral("vertical-align"), QStringLiteral("middle")),
                                                                        fo(QStringLiteral("padding"), QStringLiteral("0.05cm")),
                                                                        fo(QStringLiteral("border"), QStringLiteral("0.5pt solid #000000"))});
    const QString centred = d.paragraphVariant(styles::Standard, {fo(QStringLiteral("text-align"), QStringLiteral("center"))});
    XmlElement& row = OdtDocument::addRow(t, d.automaticStyle(QStringLiteral("table-row"), {style(QStringLiteral("min-row-height"), QStringLiteral("0.7cm"))}));
    OdtDocument::addCell(row, label).add(OdtDocument::paragraph(styles::Standard, ReportCaptions::DaysMissed));
    OdtDocument::addCell(row, box).add(OdtDocument::paragraph(centred));
    OdtDocument::addCell(row, label).add(OdtDocument::paragraph(styles::Standard));
    OdtDocument::addCell(row, label).add(OdtDocument::paragraph(styles::Standard, ReportCaptions::Unexcused));
    OdtDocument::addCell(row, box).add(OdtDocument::paragraph(centred));
    OdtDocument::addCell(row, label).add(OdtDocument::paragraph(styles::Standard));
    return t;
}

// The parents' acknowledgement: its caption, a line for the date and one for the signature.
XmlElement acknowledgementTable(OdtDocument& d)
{
    XmlElement t = d.newTable({24, 22, 54}, {fo(QStringLiteral("margin-top"), QStringLiteral("0.2cm"))});
    const QStringList cells = spacedCells(d, 3);
    XmlElement& row = OdtDocument::addRow(t, {});
    // The caption stands on the height of the lines.
    OdtDocument::addCell(row, cells[0]).add(OdtDocument::paragraph(
        d.paragraphVariant(styles::Closing, {fo(QStringLiteral("margin-top"), QStringLiteral("0.9cm"))}), ReportCaptions::Acknowledged));
    addSigningPlace(d, OdtDocument::addCell(row, cells[1]), ReportCaptions::Date);
    addSigningPlace(d, OdtDocument::addCell(row, cells[2]), ReportCaptions::ParentsSignature);
    return t;
}

// The closing block as one table that cannot break: it goes to the next page whole, and with it the
// last lines of the text before it. It is laid out from the closing alone, and named for its report
// by `nameClosingBlock`.
XmlElement closingBlock(OdtDocument& d, const ReportClosing& closing)
{
    XmlElement t = d.newTable({100}, {fo(QStringLiteral("margin-top"), QStringLiteral("0.3cm")),
                                      style(QStringLiteral("may-break-between-rows"), QStringLiteral("false"))});
    XmlElement& row = OdtDocument::addRow(t, d.automaticStyle(QStringLiteral("table-row"), {fo(QStringLiteral("keep-together"), Always)}));
    XmlElement& cell = OdtDocument::addCell(row, d.automaticStyle(QStringLiteral("table-cell"), {fo(QStringLiteral("padding"), QStringLiteral("0cm"))}));
    if (closing.absence)
        cell.add(absenceTable(d));
    if (!closing.conference.isEmpty())
        cell.add(OdtDocument::paragraph(styles::Closing, closing.conference));
    cell.add(OdtDocument::paragraph(styles::Closing, closing.issue));
    cell.add(signatureTable(d, closing.signatures, closing.seal));
    if (closing.acknowledgement)
        cell.add(acknowledgementTable(d));
    // The end of the report, whose page is the count of its pages.
    XmlElement end = OdtDocument::paragraph(d.paragraphVariant(styles::Standard, {fo(QStringLiteral("font-size"), QStringLiteral("2pt"))}));
    end.add(odf::Text, QStringLiteral("bookmark"));
    cell.add(std::move(end));
    return t;
}

// The block's names are its report's: the bookmark at its end, to which the report's page count
// refers, and those of its tables, which no other table of the document has.
void nameClosingBlock(XmlElement& block, const QString& endBookmark)
{
    int tables = 0;
    block.forEachElement([&](XmlElement& e) {
        if (e.is(odf::Text, QStringLiteral("bookmark")))
            e.set(odf::Text, QStringLiteral("name"), endBookmark);
        else if (e.is(odf::Table, QStringLiteral("table")))
            e.set(odf::Table, QStringLiteral("name"), endBookmark + QStringLiteral("_Tabelle") + QString::number(++tables));
    });
}

// The pupil's name and birth, or on a blank form lines to write them on.
void addPupil(OdtDocument& d, const ReportCard& card)
{
    const bool blank = std::all_of(card.pupil.begin(), card.pupil.end(), [](const ReportField& f) { return f.value.isEmpty(); });
    if (!blank) {
        for (const ReportField& f : card.pupil)
            d.body().add(OdtDocument::field(styles::Pupil, f.label, f.value));
        return;
    }
    XmlElement t = d.newTable({15, 85});
    const QString line = d.automaticStyle(QStringLiteral("table-cell"), {style(QStringLiteral("vertical-align"), QStringLiteral("bottom")),
                                                                         fo(QStringLiteral("border-bottom"), QStringLiteral("0.5pt solid #808080"))});
    const QString label = d.automaticStyle(QStringLiteral("table-cell"), {style(QStringLiteral("vertical-align"), QStringLiteral("bottom"))});
    const QString height = d.automaticStyle(QStringLiteral("table-row"), {style(QStringLiteral("min-row-height"), QStringLiteral("0.9cm"))});
    for (const ReportField& f : card.pupil) {
        XmlElement& row = OdtDocument::addRow(t, height);
        XmlElement p = OdtDocument::paragraph(styles::Standard);
        XmlElement& span = p.add(odf::Text, QStringLiteral("span"));
        span.set(odf::Text, QStringLiteral("style-name"), styles::Label);
        OdtDocument::appendText(span, f.label + QLatin1Char(':'));
        OdtDocument::addCell(row, label).add(std::move(p));
        OdtDocument::addCell(row, line).add(OdtDocument::paragraph(styles::Standard));
    }
    d.body().add(std::move(t));
}

// A framed box that grows with what the teacher types into it.
XmlElement box(OdtDocument& d, bool keepWithNext)
{
    XmlElement t = keepWithNext ? d.newTable({100}, {fo(QStringLiteral("keep-with-next"), Always)}) : d.newTable({100});
    XmlElement& row = OdtDocument::addRow(t, d.automaticStyle(QStringLiteral("table-row"), {style(QStringLiteral("min-row-height"), QStringLiteral("2cm"))}));
    OdtDocument::addCell(row, d.automaticStyle(QStringLiteral("table-cell"), {fo(QStringLiteral("padding"), QStringLiteral("0.15cm")),
                                                                              fo(QStringLiteral("border"), QStringLiteral("0.5pt solid #000000"))}))
        .add(OdtDocument::paragraph(styles::ReportText));
    return t;
}

// Lines to write on by hand, which stay whole on their page.
XmlElement writingLines(OdtDocument& d, int count)
{
    XmlElement t = d.newTable({100});
    XmlElement& row = OdtDocument::addRow(t, d.automaticStyle(QStringLiteral("table-row"), {fo(QStringLiteral("keep-together"), Always)}));
    XmlElement& cell = OdtDocument::addCell(row, d.automaticStyle(QStringLiteral("table-cell"), {fo(QStringLiteral("padding"), QStringLiteral("0cm"))}));
    for (int k = 0; k < count; ++k)
        cell.add(OdtDocument::paragraph(styles::WritingLine));
    return t;
}

// The subjects two to a row, each with a framed place for its mark, and the key of the marks.
void addMarks(OdtDocument& d, const QStringList& subjects)
{
    d.body().add(OdtDocument::paragraph(styles::AreaHeading, ReportCaptions::Marks));
    XmlElement t = d.newTable({32, 18, 32, 18}, {style(QStringLiteral("may-break-between-rows"), QStringLiteral("false")),
                                                 fo(QStringLiteral("keep-with-next"), Always)});
    const QString cell = d.automaticStyle(QStringLiteral("table-cell"), {style(QStringLiteral("vertical-align"), QStringLiteral("middle")),
                                                                         fo(QStringLiteral("padding"), QStringLiteral("0.1cm")),
                                                                         fo(QStringLiteral("border"), QStringLiteral("0.5pt solid #000000"))});
    const QString mark = d.paragraphVariant(styles::TableText, {fo(QStringLiteral("text-align"), QStringLiteral("center"))});
    const QString height = d.automaticStyle(QStringLiteral("table-row"), {style(QStringLiteral("min-row-height"), QStringLiteral("0.7cm"))});
    for (qsizetype i = 0; i < subjects.size(); i += 2) {
        XmlElement& row = OdtDocument::addRow(t, height);
        for (qsizetype k = i; k < i + 2; ++k) {
            OdtDocument::addCell(row, cell).add(OdtDocument::paragraph(styles::TableText, subjects.value(k)));
            OdtDocument::addCell(row, cell).add(OdtDocument::paragraph(mark));
        }
    }
    d.body().add(std::move(t));
    d.body().add(OdtDocument::paragraph(styles::Note, ReportCaptions::MarksKey));
}

// The last paragraph before the closing block goes with it to the next page, when the page breaks
// there.
void keepWithClosing(OdtDocument& d)
{
    XmlElement& last = d.body().children.back();
    if (!last.is(odf::Text, QStringLiteral("p")))
        return;
    const QString named = last.attribute(odf::Text, QStringLiteral("style-name"));
    last.set(odf::Text, QStringLiteral("style-name"), d.paragraphVariant(named, {fo(QStringLiteral("keep-with-next"), Always)}));
}

// The first paragraph of a report starts its own page styles and its own page count.
QString reportStart(OdtDocument& d, const QString& firstPage)
{
    XmlElement s(odf::Style, QStringLiteral("style"));
    s.set(odf::Style, QStringLiteral("family"), QStringLiteral("paragraph"))
        .set(odf::Style, QStringLiteral("parent-style-name"), styles::SchoolName)
        .set(odf::Style, QStringLiteral("master-page-name"), firstPage);
    s.add(odf::Style, QStringLiteral("paragraph-properties")).set(odf::Style, QStringLiteral("page-number"), QStringLiteral("1"));
    return d.automaticStyle(std::move(s));
}

void addCard(OdtDocument& d, const ReportCard& card, const ReportPages& pages, XmlElement closing)
{
    XmlElement& body = d.body();
    body.add(OdtDocument::paragraph(reportStart(d, pages.firstPage), card.schoolName));
    for (const QString& line : card.schoolLines)
        body.add(OdtDocument::paragraph(styles::SchoolLines, line));
    body.add(OdtDocument::paragraph(styles::Title, card.kind));
    body.add(OdtDocument::paragraph(styles::classLine, card.classLine));
    addPupil(d, card);
    if (!card.lead.isEmpty())
        d.paragraphs(styles::Text, card.lead);
    for (size_t i = 0; i < card.areas.size(); ++i) {
        if (i + 1 == card.areas.size() && !card.markedSubjects.isEmpty())
            addMarks(d, card.markedSubjects);
        const ReportArea& area = card.areas[i];
        body.add(OdtDocument::paragraph(styles::AreaHeading, area.heading));
        switch (area.room) {
        case ReportArea::Written:
            d.paragraphs(styles::ReportText, area.text);
            break;
        case ReportArea::WritingLines:
            body.add(writingLines(d, area.lines));
            break;
        case ReportArea::Box:
            body.add(box(d, i + 1 == card.areas.size()));
            break;
        }
    }
    keepWithClosing(d);
    nameClosingBlock(closing, pages.endBookmark);
    body.add(std::move(closing));
}
} // namespace

void addReportCard(OdtDocument& document, const ReportCard& card, const ReportPages& pages)
{
    addCard(document, card, pages, closingBlock(document, card.closing));
}

void addReportCards(OdtDocument& document, const std::vector<ReportCard>& cards, const QString& className)
{
    // Laid out once for the reports whose closings are equal, which in a class are all: laying it out
    // for each report again costs a fifth of the time the reports take.
    XmlElement closing;
    for (size_t i = 0; i < cards.size(); ++i) {
        const QString suffix = QString::number(i + 1);
        const QString end = styles::ReportEnd + QLatin1Char('_') + suffix;
        const QString first = document.styles().addReportPages(suffix, cards[i].headerName, className, end);
        if (i == 0 || cards[i].closing != cards[i - 1].closing)
            closing = closingBlock(document, cards[i].closing);
        addCard(document, cards[i], {first, end}, closing);
    }
}

} // namespace zt
