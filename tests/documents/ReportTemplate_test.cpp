#include "documents/OdfNames.h"
#include "documents/OdfPackage.h"
#include "documents/XmlTree.h"
#include "ReportClass.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>

using namespace zt;

namespace {

const QString Template = QStringLiteral("ZeugnisseSchreiben.ott");
const QString Reports = QStringLiteral("3aZeugnisse31.odt");

// The reports take their look from the template beside the program, which a school adapts in the
// word processor; what the template lacks, the built-in look supplies, and the teacher is told once.
class ReportTemplateTest : public test::ReportClassTest {
protected:
    void SetUp() override
    {
        ReportClassTest::SetUp();
        useClass(QStringLiteral("3a"), 3, TeachersLength);
    }

    QList<PackageEntry> templateEntries() { return readOdfPackage(readBytes(Template)).value(); }

    // The template with its styles part changed by `change`, and further entries.
    void writeTemplate(const std::function<void(XmlElement&)>& change, const QList<PackageEntry>& more = {})
    {
        QList<PackageEntry> entries = templateEntries();
        for (PackageEntry& e : entries) {
            if (e.name != QLatin1String("styles.xml"))
                continue;
            XmlPart styles = parseXml(e.data).value();
            change(styles.root);
            e.data = writeXml(styles);
        }
        writeBytes(Template, odfPackage(OdfTemplateMediaType, entries + more));
    }

    // The template with the bytes of its styles part as a school's word processor might have written them.
    QByteArray templateWithStyles(const QByteArray& styles)
    {
        QList<PackageEntry> entries = templateEntries();
        for (PackageEntry& e : entries)
            if (e.name == QLatin1String("styles.xml"))
                e.data = styles;
        return odfPackage(OdfTemplateMediaType, entries);
    }

    // A template of about 64 KB whose styles nest a million elements.
    QByteArray millionLevelsDeep()
    {
        const QByteArray deep = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles xmlns:office=\"")
                              + odf::Office.toUtf8() + "\" xmlns:text=\"" + odf::Text.toUtf8() + "\" office:version=\"1.3\">"
                              + QByteArray("<text:section>").repeated(1000000) + QByteArray("</text:section>").repeated(1000000)
                              + "</office:document-styles>";
        const QByteArray made = templateWithStyles(deep);
        EXPECT_GT(made.size(), 48 * 1024);
        EXPECT_LT(made.size(), 80 * 1024);
        return made;
    }

    static XmlElement& section(XmlElement& root, const char* name) { return *root.child(odf::Office, QString::fromLatin1(name)); }

    static XmlElement* named(XmlElement& parent, const QString& name)
    {
        for (XmlElement& c : parent.children)
            if (c.attribute(odf::Style, QStringLiteral("name")) == name)
                return &c;
        return nullptr;
    }

    QByteArray madeStyles()
    {
        const QList<PackageEntry> entries = readOdfPackage(readBytes(Reports)).value_or(QList<PackageEntry>{});
        for (const PackageEntry& e : entries)
            if (e.name == QLatin1String("styles.xml"))
                return e.data;
        return {};
    }

    QString messageOf(const QString& part)
    {
        return QStringLiteral("%1 %2").arg(part, QDir::toNativeSeparators(path(Template)));
    }
};

TEST_F(ReportTemplateTest, AMissingOrDamagedTemplateIsToldAndTheReportsAreMadeInTheBuiltInLook)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), QStringLiteral("ist nicht vorhanden")},
        {QByteArray("kein Paket"), QStringLiteral("ist beschädigt")},
        {odfPackage(OdfTemplateMediaType, {{QStringLiteral("styles.xml"), QByteArray("<office:document-styles")}}), QStringLiteral("ist beschädigt")},
        {odfPackage(OdfTemplateMediaType, {{QStringLiteral("content.xml"), QByteArray("<a/>")}}), QStringLiteral("ist beschädigt")},
        {millionLevelsDeep(), QStringLiteral("ist beschädigt")},
    };
    for (const auto& [bytes, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        if (bytes.isNull())
            ASSERT_TRUE(QFile::remove(path(Template)));
        else
            writeBytes(Template, bytes);
        messages->expect(QStringLiteral("Die Vorlage der Zeugnisse ") + QDir::toNativeSeparators(path(Template)) + QLatin1Char(' ') + told);
        desktop->opened.clear();
        RunWordCommand(test::ReportsMacro);
        EXPECT_EQ(desktop->opened, QStringList{path(Reports)});
        EXPECT_TRUE(madeStyles().contains("style:name=\"Zeugnistext\""));
        EXPECT_FALSE(madeStyles().contains("section"));
        EXPECT_EQ(messages->shown().size(), 1u);
        messages->clearShown();
    }
}

// A template whose styles part uses what XML allows a word processor to write there: an xml:id, a
// default namespace on the root, the prefix "fo" bound to a namespace of the school's and bound back
// further in. Every part of the reports is well-formed, and the word processor prints them.
TEST_F(ReportTemplateTest, WhateverNamespacesTheTemplateUsesEveryPartOfTheReportsIsWellFormed)
{
    QByteArray styles;
    for (const PackageEntry& e : templateEntries())
        if (e.name == QLatin1String("styles.xml"))
            styles = e.data;
    const QByteArray fo = " xmlns:fo=\"" + odf::Fo.toUtf8() + '"';
    const QByteArray office = " xmlns:office=\"" + odf::Office.toUtf8() + '"';
    const std::pair<QByteArray, QByteArray> changes[] = {
        {"<office:document-styles" + office, "<document-styles xmlns=\"" + odf::Office.toUtf8() + '"' + office},
        {"</office:document-styles>", "</document-styles>"},
        {fo, " xmlns:fo=\"urn:beispiel:schule\" fo:herkunft=\"Grundschule\""},
        {"<office:font-face-decls>", "<office:font-face-decls" + fo + '>'},
        {"<office:styles>", "<office:styles" + fo + '>'},
        {"<office:automatic-styles>", "<office:automatic-styles" + fo + '>'},
        {"<office:master-styles>", "<office:master-styles" + fo + '>'},
        {"<text:p text:style-name=\"Seitenkopf\">", "<text:p text:style-name=\"Seitenkopf\" xml:id=\"kopfzeile\">"},
    };
    for (const auto& [from, to] : changes) {
        ASSERT_EQ(styles.count(from), 1) << from.constData();
        styles.replace(from, to);
    }
    ASSERT_TRUE(parseXml(styles));
    writeBytes(Template, templateWithStyles(styles));
    RunWordCommand(test::ReportsMacro);
    EXPECT_TRUE(messages->shown().empty());
    const std::optional<QList<PackageEntry>> parts = readOdfPackage(readBytes(Reports));
    ASSERT_TRUE(parts);
    for (const char* name : {"content.xml", "styles.xml", "meta.xml"}) {
        const auto part = std::find_if(parts->begin(), parts->end(), [&](const PackageEntry& e) { return e.name == QLatin1String(name); });
        ASSERT_NE(part, parts->end()) << name;
        EXPECT_TRUE(parseXml(part->data)) << name << '\n' << part->data.left(2000).constData();
    }
    EXPECT_TRUE(madeStyles().contains("xml:id=\"kopfzeile\""));

    const test::PrintedDocument printed = test::printDocument(path(Reports));
    expectPagesOfReports(reportsOf(printed), {fullName(0), fullName(1), fullName(2)}, test::Grade34Headings, test::ClosingStart);
}

// A template that lacks styles: the built-in ones stand in for them, named once in one message;
// what the template has stays the template's.
TEST_F(ReportTemplateTest, StylesTheTemplateLacksComeFromTheBuiltInLookAndAreNamedOnce)
{
    writeTemplate([](XmlElement& root) {
        XmlElement& styles = section(root, "styles");
        std::erase_if(styles.children, [](const XmlElement& e) {
            const QString name = e.attribute(odf::Style, QStringLiteral("name"));
            return name == QStringLiteral("Bereichsüberschrift") || name == QLatin1String("Siegel");
        });
        named(styles, QStringLiteral("Zeugnistext"))->child(odf::Style, QStringLiteral("text-properties"))->set(odf::Fo, QStringLiteral("font-size"), QStringLiteral("13pt"));
        XmlElement& masters = section(root, "master-styles");
        std::erase_if(masters.children, [](const XmlElement& e) { return e.attribute(odf::Style, QStringLiteral("name")) == QLatin1String("Folgeseite"); });
    });
    messages->expect(QStringLiteral("In der Vorlage der Zeugnisse ") + QDir::toNativeSeparators(path(Template))
                     + QStringLiteral(" fehlen die Formatvorlagen „Bereichsüberschrift“, „Siegel“, Seitenvorlage „Folgeseite“."));
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(messages->shown().size(), 1u);
    const std::optional<XmlPart> styles = parseXml(madeStyles());
    ASSERT_TRUE(styles);
    QString textSize;
    QStringList names;
    styles->root.forEachElement([&](const XmlElement& e) {
        names << e.attribute(odf::Style, QStringLiteral("name"));
        if (e.attribute(odf::Style, QStringLiteral("name")) == QLatin1String("Zeugnistext"))
            textSize = e.child(odf::Style, QStringLiteral("text-properties"))->attribute(odf::Fo, QStringLiteral("font-size"));
    });
    EXPECT_EQ(textSize, QStringLiteral("13pt"));
    for (const char* name : {"Bereichsüberschrift", "Siegel", "Folgeseite", "Folgeseite_1", "Folgeseite_3"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;

    const test::PrintedDocument printed = test::printDocument(path(Reports));
    expectPagesOfReports(reportsOf(printed), {fullName(0), fullName(1), fullName(2)}, test::Grade34Headings, test::ClosingStart);
}

// A school puts its logo into the header of a report's first page and changes the page's margins:
// every report carries the logo, and its further pages still name the pupil.
TEST_F(ReportTemplateTest, TheLogoOfTheTemplatesHeaderGoesIntoEveryReport)
{
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    logo.save(&png, "PNG");
    writeTemplate(
        [](XmlElement& root) {
            XmlElement& page = *named(section(root, "master-styles"), QStringLiteral("Zeugnisseite"));
            XmlElement& p = page.add(odf::Style, QStringLiteral("header")).add(odf::Text, QStringLiteral("p"));
            p.set(odf::Text, QStringLiteral("style-name"), QStringLiteral("Standard"));
            XmlElement& frame = p.add(odf::Draw, QStringLiteral("frame"));
            frame.set(odf::Text, QStringLiteral("anchor-type"), QStringLiteral("as-char"))
                .set(odf::Svg, QStringLiteral("width"), QStringLiteral("3cm"))
                .set(odf::Svg, QStringLiteral("height"), QStringLiteral("1.5cm"));
            frame.add(odf::Draw, QStringLiteral("image"))
                .set(odf::Xlink, QStringLiteral("href"), QStringLiteral("Pictures/logo.png"))
                .set(odf::Xlink, QStringLiteral("type"), QStringLiteral("simple"));
        },
        {{QStringLiteral("Pictures/logo.png"), png.data()}});
    RunWordCommand(test::ReportsMacro);
    const test::PrintedDocument printed = test::printDocument(path(Reports));
    ASSERT_TRUE(printed.converted);
    test::renderFirstPage(printed, QStringLiteral("Zeugnis-Vorlage-mit-Logo.png"));
    const std::vector<PrintedReport> reports = reportsOf(printed);
    EXPECT_EQ(test::picturesIn(printed), 3);
    expectPagesOfReports(reports, {fullName(0), fullName(1), fullName(2)}, test::Grade34Headings, test::ClosingStart);
}

// The template as the word processor saves it after a school opened and saved it: every style is
// still there, nothing is told, and the further pages still name the pupil.
TEST_F(ReportTemplateTest, ATemplateSavedByTheWordProcessorServesAsItIs)
{
    const QString saved = QDir(path(QString())).filePath(QStringLiteral("gespeichert"));
    QDir().mkpath(saved);
    QProcess office;
    office.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + saved + QStringLiteral("/profil"),
                                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("ott"),
                                             QStringLiteral("--outdir"), saved, path(Template)});
    ASSERT_TRUE(office.waitForFinished(300000));
    const QByteArray resaved = readBytes(QStringLiteral("gespeichert/ZeugnisseSchreiben.ott"));
    ASSERT_FALSE(resaved.isEmpty());
    ASSERT_NE(resaved, readBytes(Template));
    writeBytes(Template, resaved);
    RunWordCommand(test::ReportsMacro);
    EXPECT_TRUE(messages->shown().empty());
    const test::PrintedDocument printed = test::printDocument(path(Reports));
    expectPagesOfReports(reportsOf(printed), {fullName(0), fullName(1), fullName(2)}, test::Grade34Headings, test::ClosingStart);
}

} // namespace
