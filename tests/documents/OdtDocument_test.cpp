/*
 * Tests OdtDocument by saving documents and reading them back in two ways: printed by the word
 * processor, to check page breaks, repeated table headers, cell lines and pictures, and unpacked
 * with readOdfPackage, to check the parts, the styles they reference and the German A4 page.
 * classList builds the shared sample: a headed 60-row table, a paragraph with a double blank and a
 * tab, and one picture. Further tests check that a document recognises its own unedited bytes and
 * that a failed save keeps the old file.
 */
#include "core/ClassData.h"
#include "core/ProgramFolder.h"
#include "documents/ClassHeading.h"
#include "documents/OdfNames.h"
#include "documents/OdtDocument.h"
#include "OfficeDocuments.h"
#include "TestProgram.h"
#include <QSet>

using namespace zt;

namespace {

class OdtDocumentTest : public test::TestProgram {
protected:
    // The shipped data must be in place before classList loads the class data.
    void SetUp() override
    {
        TestProgram::SetUp();
        installShippedData();
    }

    static QMap<QString, QByteArray> partsOf(const QByteArray& package)
    {
        // Parts by name; bytes that are no package give an empty map, so the contains checks below
        // fail rather than the read throwing.
        QMap<QString, QByteArray> parts;
        for (const PackageEntry& e : readOdfPackage(package).value_or(QList<PackageEntry>{}))
            parts.insert(e.name, e.data);
        return parts;
    }

    // A list of the class running onto a second page, a picture, letters beyond Windows-1252.
    static OdtDocument classList(const QString& picture)
    {
        OdtDocument document;
        // The heading is taken from the loaded class data, whose class and half-year the first
        // page must show.
        addClassHeading(document, loadClassData(), QStringLiteral("Klassenliste"));
        DocumentTable table;
        // The widths 8, 62 and 30 add up to 100; the number column is right-aligned.
        table.columns = {{QStringLiteral("Nr."), 8, Qt::AlignRight}, {QStringLiteral("Name"), 62}, {QStringLiteral("Geburtstag"), 30}};
        // Sixty rows run the table onto a second page.
        for (int i = 1; i <= 60; ++i)
            table.rows << QStringList{QString::number(i), QStringLiteral("Şahin, Łukasz %1").arg(i), QStringLiteral("05.03.2018")};
        document.table(table);
        // Two blanks and a tab that must reach content.xml as a space element and a tab element.
        document.paragraphs(styles::Heading, QStringLiteral("Zweiter  Teil\tmit Tab"));
        // picture() gives nothing for a picture it cannot use, and then no paragraph is added;
        // otherwise the frame sits in a Text paragraph of its own.
        if (std::optional<XmlElement> frame = document.picture(picture, 120))
            document.body().add(OdtDocument::paragraph(styles::Text)).add(std::move(*frame));
        return document;
    }
};

// What every list is made of, as the word processor prints it: a table that runs onto the next page
// repeats its header there and splits no row, a picture, blanks and a tab as typed.
TEST_F(OdtDocumentTest, AListPrintsItsHeaderOnEveryPageAndSplitsNoRow)
{
    // The picture path is relative and uses backslashes, as the program's data name them.
    ASSERT_TRUE(classList(QStringLiteral("Bild\\SMILI.jpg")).save(QStringLiteral("Probe.odt")));
    const test::PrintedDocument printed = test::printDocument(path(QStringLiteral("Probe.odt")));
    ASSERT_TRUE(printed.converted);
    test::renderFirstPage(printed, QStringLiteral("OdtDocument.png"));
    // Exactly two pages are asserted before the second page's text is read.
    ASSERT_EQ(printed.pages, 2);
    EXPECT_TRUE(printed.pageTexts[0].contains(QStringLiteral("Grundschule am Lindenhof")));
    EXPECT_TRUE(printed.pageTexts[0].contains(QStringLiteral("Klasse 3a – Schuljahr 2026/2027 – 1. Halbjahr")));
    // The trailing blank keeps Łukasz 1 from matching Łukasz 10 to 19; the row check below relies
    // on the same blank.
    EXPECT_TRUE(printed.pageTexts[0].contains(QStringLiteral("Şahin, Łukasz 1 ")));
    const QString second = printed.pageTexts[1];
    EXPECT_TRUE(second.contains(QStringLiteral("Şahin, Łukasz 60")));
    // On page 2 the column title must come before the first name, which holds only if the header
    // row is repeated there.
    EXPECT_LT(second.indexOf(QStringLiteral("Geburtstag")), second.indexOf(QStringLiteral("Şahin"))) << "header repeated";
    // simplified() collapses the double blank and the tab to single blanks.
    EXPECT_TRUE(second.simplified().contains(QStringLiteral("Zweiter Teil mit Tab")));
    // Exactly the one picture from classList is printed.
    EXPECT_EQ(test::picturesIn(printed), 1);
    // Every row whole on one page.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(printed.text().count(QStringLiteral("Łukasz %1 ").arg(i)), 1) << i;
}

// A cell of several lines stays one cell, and a picture stands in its cell.
TEST_F(OdtDocumentTest, CellsHoldLinesAndPictures)
{
    OdtDocument document;
    DocumentTable table;
    // Column 1 stays empty in every row; the pictures below fill it.
    table.columns = {{QStringLiteral("Nr."), 10, Qt::AlignRight}, {QStringLiteral("Bild"), 20}, {QStringLiteral("Name"), 50},
                     {QStringLiteral("Hinweis"), 20}};
    for (int i = 1; i <= 3; ++i)
        table.rows << QStringList{QString::number(i), QString(), QStringLiteral("Zeile %1\nzweite Zeile %1").arg(i), QStringLiteral("rechts %1").arg(i)};
    // Row 0 gets a picture that exists and row 1 one that does not, so exactly one picture prints.
    table.pictures << TablePicture{0, 1, QStringLiteral("Bild\\SMILI.jpg"), 40} << TablePicture{1, 1, QStringLiteral("Bild\\fehlt.jpg"), 40};
    document.table(table);
    ASSERT_TRUE(document.save(QStringLiteral("Zellen.odt")));

    const test::PrintedDocument printed = test::printDocument(path(QStringLiteral("Zellen.odt")));
    ASSERT_TRUE(printed.converted);
    EXPECT_EQ(test::picturesIn(printed), 1);
    const QStringList lines = printed.text().split(QLatin1Char('\n'));
    for (int i : {1, 2, 3}) {
        // The trailing blank keeps the search on the cell's first line.
        const QString first = QStringLiteral("Zeile %1 ").arg(i);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(first); });
        ASSERT_NE(line, lines.end()) << i;
        // The line holding a cell's first line must end with the last column, and the next printed
        // line must hold the cell's second line, so the break stayed inside the cell.
        EXPECT_TRUE(line->simplified().endsWith(QStringLiteral("rechts %1").arg(i))) << line->toStdString();
        EXPECT_TRUE(std::next(line)->contains(QStringLiteral("zweite Zeile %1").arg(i))) << i;
    }
}

// The package holds well-formed parts whose every style is defined, on an A4 page in German; the
// same document gives the same bytes.
TEST_F(OdtDocumentTest, ThePackageIsWholeAndTheSameForTheSameDocument)
{
    // Building the same document twice must give equal bytes.
    const QByteArray bytes = classList(QStringLiteral("Bild\\SMILI.jpg")).bytes();
    EXPECT_EQ(bytes, classList(QStringLiteral("Bild\\SMILI.jpg")).bytes());
    const QMap<QString, QByteArray> parts = partsOf(bytes);
    ASSERT_TRUE(parts.contains(QStringLiteral("content.xml")) && parts.contains(QStringLiteral("styles.xml"))
                && parts.contains(QStringLiteral("meta.xml")));
    // Names declared as styles, master pages or page layouts, set against every name referenced by
    // a style-name, page-layout-name or parent-style-name attribute in any XML part.
    QSet<QString> defined;
    QStringList used;
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        // Pictures and other non-XML parts are skipped.
        if (!part.key().endsWith(QLatin1String(".xml")))
            continue;
        std::optional<XmlPart> xml = parseXml(part.value());
        // Every XML part must parse.
        ASSERT_TRUE(xml) << part.key().toStdString();
        xml->root.forEachElement([&](const XmlElement& e) {
            if (e.is(odf::Style, QStringLiteral("style")) || e.is(odf::Style, QStringLiteral("master-page"))
                || e.is(odf::Style, QStringLiteral("page-layout")))
                defined.insert(e.attribute(odf::Style, QStringLiteral("name")));
            for (const XmlAttribute& a : e.attributes)
                if (a.name == QLatin1String("style-name") || a.name == QLatin1String("page-layout-name")
                    || a.name == QLatin1String("parent-style-name"))
                    used << a.value;
        });
    }
    for (const QString& name : used)
        EXPECT_TRUE(defined.contains(name)) << name.toStdString();
    const QString styles = QString::fromUtf8(parts.value(QStringLiteral("styles.xml")));
    // German language and country, an A4 page of 21 by 29.7 cm, and two named styles.
    for (const char* expected : {"fo:language=\"de\"", "fo:country=\"DE\"", "fo:page-width=\"21cm\"", "fo:page-height=\"29.7cm\"",
                                 "style:name=\"Zeugnistext\"", "style:name=\"Bereichsüberschrift\""})
        EXPECT_TRUE(styles.contains(QString::fromUtf8(expected))) << expected;
    // The double blank becomes one blank and a text:s element, the tab a text:tab element.
    EXPECT_TRUE(parts.value(QStringLiteral("content.xml")).contains("Zweiter <text:s/>Teil<text:tab/>mit Tab"));
}

// A document as the program made it is known again from its own bytes; one the word processor has
// written since is not.
TEST_F(OdtDocumentTest, ADocumentIsKnownAsUnchangedOnlyWhileItHoldsWhatTheProgramWrote)
{
    OdtDocument document;
    document.paragraphs(styles::Text, QStringLiteral("Zeugnis"));
    const QByteArray made = document.bytes();
    // The program's own bytes are recognised as unchanged.
    EXPECT_TRUE(OdtDocument::isUnchangedSinceMade(made));
    QList<PackageEntry> entries = readOdfPackage(made).value();
    // content.xml edited and repacked must no longer count as unchanged, and neither must bytes
    // that are no package.
    for (PackageEntry& e : entries)
        if (e.name == QLatin1String("content.xml"))
            e.data.replace("Zeugnis", "Zeugnis bearbeitet");
    EXPECT_FALSE(OdtDocument::isUnchangedSinceMade(odfPackage(OdfTextMediaType, entries)));
    EXPECT_FALSE(OdtDocument::isUnchangedSinceMade("bearbeitet"));
}

TEST_F(OdtDocumentTest, ADocumentThatCannotBeWrittenIsReportedAndLeavesTheOldOne)
{
    writeBytes(QStringLiteral("Probe.odt"), "alt");
    // Every write fails, so save must report it, return false and leave the earlier content.
    Files::setWriteFailure([](const QString&) { return true; });
    messages->expect(QStringLiteral("Die Datei Probe.odt konnte nicht gespeichert werden"));
    OdtDocument document;
    document.paragraphs(styles::Text, QStringLiteral("neu"));
    EXPECT_FALSE(document.save(QStringLiteral("Probe.odt")));
    Files::setWriteFailure(nullptr);
    EXPECT_EQ(readBytes(QStringLiteral("Probe.odt")), QByteArray("alt"));
}

} // namespace
