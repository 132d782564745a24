#include "core/ProgramFolder.h"
#include "documents/DocumentStyles.h"
#include "documents/OdfNames.h"
#include "documents/OdfPackage.h"
#include "documents/OdtDocument.h"
#include "documents/XmlTree.h"
#include "PackageDamage.h"
#include "ReportClass.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <functional>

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

    // The template with a picture in the header of a report's first page, referred to as `href`.
    void writeTemplateWithHeaderPicture(const QString& href, const QList<PackageEntry>& more)
    {
        writeTemplate(
            [&](XmlElement& root) {
                XmlElement& page = *named(section(root, "master-styles"), QStringLiteral("Zeugnisseite"));
                XmlElement& p = page.add(odf::Style, QStringLiteral("header")).add(odf::Text, QStringLiteral("p"));
                p.set(odf::Text, QStringLiteral("style-name"), QStringLiteral("Standard"));
                XmlElement& frame = p.add(odf::Draw, QStringLiteral("frame"));
                frame.set(odf::Text, QStringLiteral("anchor-type"), QStringLiteral("as-char"))
                    .set(odf::Svg, QStringLiteral("width"), QStringLiteral("3cm"))
                    .set(odf::Svg, QStringLiteral("height"), QStringLiteral("1.5cm"));
                frame.add(odf::Draw, QStringLiteral("image"))
                    .set(odf::Xlink, QStringLiteral("href"), href)
                    .set(odf::Xlink, QStringLiteral("type"), QStringLiteral("simple"));
            },
            more);
    }

    static QByteArray logo(const QColor& colour)
    {
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(colour);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        logo.save(&png, "PNG");
        return png.data();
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

// A template that is not there, a folder in its place, one that cannot be read whole and a damaged
// one are each told as what they are, with the full path; the reports come in the built-in look.
TEST_F(ReportTemplateTest, ATemplateThatCannotServeIsToldAsWhatItIsAndTheReportsAreMadeInTheBuiltInLook)
{
    const QByteArray shipped = readBytes(Template);
    const QByteArray deep = millionLevelsDeep();
    struct Case { QString told; std::function<void()> make; };
    const Case cases[] = {
        {QStringLiteral("ist nicht vorhanden."), [] {}},
        {QStringLiteral("ist ein Ordner und keine Datei."), [this] { QDir().mkpath(path(Template)); }},
        {QStringLiteral("ist vorhanden, kann aber nicht gelesen werden. Der Datenträger meldet beim Lesen einen Fehler."),
         [&] {
             writeBytes(Template, shipped);
             Files::setReadFailure([](const QString& p) { return p.endsWith(Template); });
         }},
        {QStringLiteral("ist beschädigt"), [this] { writeBytes(Template, "kein Paket"); }},
        {QStringLiteral("ist beschädigt"),
         [this] {
             writeBytes(Template, odfPackage(OdfTemplateMediaType, {{QStringLiteral("styles.xml"), QByteArray("<office:document-styles")}}));
         }},
        {QStringLiteral("ist beschädigt"),
         [this] { writeBytes(Template, odfPackage(OdfTemplateMediaType, {{QStringLiteral("content.xml"), QByteArray("<a/>")}})); }},
        {QStringLiteral("ist beschädigt"), [&] { writeBytes(Template, deep); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        QFile::remove(path(Template));
        QDir(path(Template)).removeRecursively();
        c.make();
        messages->expect(QStringLiteral("Die Vorlage der Zeugnisse ") + QDir::toNativeSeparators(path(Template)) + QLatin1Char(' ') + c.told);
        desktop->opened.clear();
        RunWordCommand(test::ReportsMacro);
        Files::setReadFailure(nullptr);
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
                     + QStringLiteral(" fehlen die Formatvorlagen „Bereichsüberschrift“ und „Siegel“ sowie die Seitenvorlage „Folgeseite“."));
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

// What a template lacks is named in the singular or the plural, as many as there are.
TEST_F(ReportTemplateTest, WhatTheTemplateLacksIsToldInItsNumber)
{
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("Zeugnistext")}, QStringLiteral(" fehlt die Formatvorlage „Zeugnistext“. Für sie gilt")},
        {{QStringLiteral("Folgeseite")}, QStringLiteral(" fehlt die Seitenvorlage „Folgeseite“. Für sie gilt")},
        {{QStringLiteral("Zeugnisseite"), QStringLiteral("Folgeseite")},
         QStringLiteral(" fehlen die Seitenvorlagen „Zeugnisseite“ und „Folgeseite“. Für sie gilt")},
        {{QStringLiteral("Zeugnistext"), QStringLiteral("Folgeseite")},
         QStringLiteral(" fehlen die Formatvorlage „Zeugnistext“ sowie die Seitenvorlage „Folgeseite“. Für sie gilt")},
        {{QStringLiteral("Schulname"), QStringLiteral("Zeugnistext"), QStringLiteral("Siegel")},
         QStringLiteral(" fehlen die Formatvorlagen „Schulname“, „Zeugnistext“ und „Siegel“. Für sie gilt")},
    };
    const QByteArray shipped = readBytes(Template);
    for (const auto& [lacking, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        writeBytes(Template, shipped);
        writeTemplate([&](XmlElement& root) {
            for (const char* name : {"styles", "master-styles"})
                std::erase_if(section(root, name).children,
                              [&](const XmlElement& e) { return lacking.contains(e.attribute(odf::Style, QStringLiteral("name"))); });
        });
        messages->expect(QStringLiteral("In der Vorlage der Zeugnisse ") + QDir::toNativeSeparators(path(Template)) + told);
        RunWordCommand(test::ReportsMacro);
        messages->verifyDone();
        EXPECT_EQ(messages->shown().size(), 1u);
        messages->clearShown();
    }
}

// A school puts its logo into the header of a report's first page and changes the page's margins:
// every report carries the logo, and its further pages still name the pupil.
TEST_F(ReportTemplateTest, TheLogoOfTheTemplatesHeaderGoesIntoEveryReport)
{
    writeTemplateWithHeaderPicture(QStringLiteral("Pictures/logo.png"), {{QStringLiteral("Pictures/logo.png"), logo(QColor(20, 90, 160))}});
    RunWordCommand(test::ReportsMacro);
    const test::PrintedDocument printed = test::printDocument(path(Reports));
    ASSERT_TRUE(printed.converted);
    test::renderFirstPage(printed, QStringLiteral("Zeugnis-Vorlage-mit-Logo.png"));
    const std::vector<PrintedReport> reports = reportsOf(printed);
    EXPECT_EQ(test::picturesIn(printed), 3);
    expectPagesOfReports(reports, {fullName(0), fullName(1), fullName(2)}, test::Grade34Headings, test::ClosingStart);
}

// A template whose logo is damaged is a damaged template: told once, and the reports are made in
// the built-in look, never with an empty picture.
TEST_F(ReportTemplateTest, ATemplateWithADamagedPictureIsToldAsDamaged)
{
    const QString name = QStringLiteral("Pictures/logo.png");
    writeTemplateWithHeaderPicture(name, {{name, logo(QColor(20, 90, 160))}});
    writeBytes(Template, test::overwritten(readBytes(Template), name));
    messages->expect(messageOf(QStringLiteral("Die Vorlage der Zeugnisse")) + QStringLiteral(" ist beschädigt"));
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(desktop->opened, QStringList{path(Reports)});
    const QList<PackageEntry> entries = readOdfPackage(readBytes(Reports)).value_or(QList<PackageEntry>{});
    ASSERT_FALSE(entries.isEmpty());
    for (const PackageEntry& e : entries) {
        EXPECT_FALSE(e.data.isEmpty()) << e.name.toStdString();
        EXPECT_FALSE(e.name.startsWith(QLatin1String("Pictures/"))) << e.name.toStdString();
    }
    EXPECT_FALSE(madeStyles().contains("draw:image"));
}

// A reference of the template to one of its package's parts takes nothing into a document, and a
// picture of the template goes in under a name of its own, whatever its name in the template: no
// entry of the template stands beside or over a part or a picture of the document's own.
TEST_F(ReportTemplateTest, TheTemplatesEntriesNeverTakeThePlaceOfTheDocumentsOwn)
{
    const QString picture = QStringLiteral("Bild/SMILI.jpg");
    const QString own = QStringLiteral("Pictures/Bild1.jpg");
    auto makeDocument = [&](DocumentStyles styles) {
        OdtDocument document(std::move(styles));
        document.paragraphs(styles::ReportText, QStringLiteral("Text des Zeugnisses"));
        document.body().add(OdtDocument::paragraph(styles::ReportText)).add(document.picture(picture, 40).value());
        return document.bytes();
    };
    // The document's own entries, as it has them in the built-in look.
    QStringList builtInNames;
    QByteArray ownPicture;
    const QList<PackageEntry> builtInEntries = readOdfPackage(makeDocument(DocumentStyles::builtIn())).value();
    for (const PackageEntry& e : builtInEntries) {
        builtInNames << e.name;
        if (e.name == own)
            ownPicture = e.data;
    }
    ASSERT_FALSE(ownPicture.isEmpty());
    const QByteArray templatePicture = logo(QColor(200, 30, 30));
    struct Case {
        QString href;
        QList<PackageEntry> more;
    };
    const Case cases[] = {
        {QStringLiteral("content.xml"), {}},
        {QStringLiteral("./styles.xml"), {}},
        {QStringLiteral("meta.xml"), {}},
        {QStringLiteral("settings.xml"), {{QStringLiteral("settings.xml"), QByteArray("<office:document-settings/>")}}},
        {QStringLiteral("Pictures/Bild1.jpg"), {{QStringLiteral("Pictures/Bild1.jpg"), templatePicture}}},
        {QStringLiteral("./Pictures/Bild1.jpg"), {{QStringLiteral("Pictures/Bild1.jpg"), templatePicture}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href.toStdString());
        writeTemplateWithHeaderPicture(c.href, c.more);
        const QList<PackageEntry> entries = readOdfPackage(makeDocument(DocumentStyles::ofReportTemplate())).value();
        QStringList names;
        QMap<QString, QByteArray> parts;
        for (const PackageEntry& e : entries) {
            names << e.name;
            parts.insert(e.name, e.data);
        }
        EXPECT_EQ(names.size(), parts.size()) << names.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(parts.value(QStringLiteral("content.xml")).contains("Text des Zeugnisses"));
        EXPECT_EQ(parts.value(own), ownPicture);
        const std::optional<XmlPart> styles = parseXml(parts.value(QStringLiteral("styles.xml")));
        ASSERT_TRUE(styles);
        QString href;
        styles->root.forEachElement([&](const XmlElement& e) {
            if (e.is(odf::Draw, QStringLiteral("image")))
                href = e.attribute(odf::Xlink, QStringLiteral("href"));
        });
        if (c.more.isEmpty() || c.more.front().data != templatePicture) {
            EXPECT_EQ(names, builtInNames);
            EXPECT_EQ(href, c.href);
        } else {
            EXPECT_EQ(names.size(), builtInNames.size() + 1);
            EXPECT_NE(href, own);
            EXPECT_EQ(parts.value(href), templatePicture);
        }
    }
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
