#include "core/ProgramFolder.h"
#include "documents/OdfNames.h"
#include "documents/OdfPackage.h"
#include "documents/XmlTree.h"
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

// A template that is not there, a folder in its place, one that cannot be read whole and a damaged
// one are each told as what they are, with the full path; the reports come in the built-in look.
TEST_F(ReportTemplateTest, ATemplateThatCannotServeIsToldAsWhatItIsAndTheReportsAreMadeInTheBuiltInLook)
{
    const QByteArray shipped = readBytes(Template);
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
        EXPECT_EQ(messages->shown().size(), 1u);
        messages->clearShown();
    }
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
