/*
 * Builds the styles part of generated documents, either from a style sheet in the program's
 * resources or from the report template's package. A template's styles part is kept and completed
 * from the built-in sheet with every font, style and page style it lacks under the same kind and
 * name. Lacking named styles and page styles are reported, lacking namespaces are added, and the
 * pictures it refers to are copied under new names. addReportPages then clones the two report page
 * styles once per report, filling in pupil and class.
 */
#include "DocumentStyles.h"
#include "OdfNames.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace zt {

namespace {
const XmlPart& builtInPart()
{
    // Read and parsed on the first call only; every later call returns the same part.
    static const XmlPart part = [] {
        QFile file(QStringLiteral(":/documents/styles.xml"));
        file.open(QIODevice::ReadOnly);
        return parseXml(file.readAll()).value();
    }();
    return part;
}

// Two elements count as the same style only when element name, style family and style name all
// match, so a paragraph style and a text style of one name are different.
QString styleKey(const XmlElement& e)
{
    return e.name + QLatin1Char('|') + e.attribute(odf::Style, QStringLiteral("family")) + QLatin1Char('|')
         + e.attribute(odf::Style, QStringLiteral("name"));
}

QString displayName(const XmlElement& e)
{
    const QString display = e.attribute(odf::Style, QStringLiteral("display-name"));
    // Reports use the name a user sees: the display name where set, else the internal name.
    return display.isEmpty() ? e.attribute(odf::Style, QStringLiteral("name")) : display;
}

XmlElement* childNamed(XmlElement& parent, const QString& ns, const QString& element, const QString& name)
{
    // Returns the first child of that kind with that style:name, or nullptr when there is none.
    for (XmlElement& c : parent.children)
        if (c.is(ns, element) && c.attribute(odf::Style, QStringLiteral("name")) == name)
            return &c;
    return nullptr;
}

// The styles and the page styles a template lacks, by the names it shows.
struct MissingStyles {
    QStringList styles;
    QStringList pageStyles;
};

// Adds to `into` each child of `from` (fonts, styles, page styles) that it has no child of the same
// kind and name for; those that a document asks for by name go into `missing`.
void addMissing(XmlElement& into, const XmlElement& from, MissingStyles& missing)
{
    // The keys of what `into` already holds are gathered before anything is added.
    QSet<QString> present;
    for (const XmlElement& c : into.children)
        if (!c.isText())
            present.insert(styleKey(c));
    for (const XmlElement& c : from.children) {
        if (c.isText() || present.contains(styleKey(c)))
            continue;
        into.add(c);
        // Only style:style and style:master-page elements are listed as missing; font declarations
        // and other kinds, such as page layouts, are added without notice.
        if (c.is(odf::Style, QStringLiteral("style")))
            missing.styles << displayName(c);
        else if (c.is(odf::Style, QStringLiteral("master-page")))
            missing.pageStyles << displayName(c);
    }
}

// The parts of a package, which a reference of the template never takes into a document.
bool isPartOfPackage(const QString& name)
{
    static const QSet<QString> parts{QStringLiteral("mimetype"), QStringLiteral("content.xml"), QStringLiteral("styles.xml"),
                                     QStringLiteral("meta.xml"), QStringLiteral("settings.xml")};
    // Everything under META-INF/ counts as well, so the manifest is never taken as a picture.
    return parts.contains(name) || name.startsWith(QLatin1String("META-INF/"));
}

// The extension that tells a picture's kind, where its name ends in one of ASCII letters and digits.
QString extensionOf(const QString& name)
{
    // The match is anchored at the end: logo.png gives .png, while a name without a
    // letters-and-digits extension gives an empty string, so its copy is named without one.
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]+$"));
    return extension.match(name).captured();
}

// Every package entry a style part refers to, as pictures in headers and footers, each taken under a
// name of its own (see pictures()) and referred to by it.
QList<PackageEntry> takePictures(XmlElement& root, const QList<PackageEntry>& entries)
{
    // Package parts are kept out of the lookup, so an href naming content.xml or styles.xml is
    // left unchanged.
    QHash<QString, const PackageEntry*> byName;
    for (const PackageEntry& e : entries)
        if (!isPartOfPackage(e.name))
            byName.insert(e.name, &e);
    QHash<QString, QString> renamed;
    QList<PackageEntry> taken;
    root.forEachElement([&](XmlElement& e) {
        const QString href = e.attribute(odf::Xlink, QStringLiteral("href"));
        // A leading "./" is dropped, so "./Pictures/a.png" and "Pictures/a.png" find the same
        // entry.
        const QString name = href.startsWith(QLatin1String("./")) ? href.mid(2) : href;
        // An href naming nothing in the package is left as it is.
        const PackageEntry* entry = byName.value(name);
        if (!entry)
            return;
        // There is one new name per entry: the first picture logo.png becomes
        // Pictures/Vorlage1.png, and a second reference to it gets the same name without a second
        // copy.
        QString& as = renamed[name];
        if (as.isEmpty()) {
            as = QStringLiteral("Pictures/Vorlage%1").arg(taken.size() + 1) + extensionOf(name);
            taken.append({as, entry->data});
        }
        e.set(odf::Xlink, QStringLiteral("href"), as);
    });
    return taken;
}

void replaceInTexts(XmlElement& e, const QString& from, const QString& to)
{
    for (XmlElement& c : e.children) {
        if (c.isText())
            c.text.replace(from, to);
        else
            replaceInTexts(c, from, to);
    }
}
} // namespace

DocumentStyles DocumentStyles::builtIn()
{
    DocumentStyles styles;
    styles.part_ = builtInPart();
    return styles;
}

DocumentStyles DocumentStyles::ofReportTemplate()
{
    // Each failure to read falls back to the built-in styles after a single report; only a read
    // without a cause goes on to the package.
    const ReadResult read = Files::read(ReportTemplate);
    switch (read.cause()) {
    case ReadCause::None:
        break;
    case ReadCause::Missing:
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateMissing);
        return builtIn();
    case ReadCause::FolderInPlace:
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateFolderInPlace);
        return builtIn();
    case ReadCause::Unreadable:
        reportUnreadableFile(ReportTemplate, FileProblem::TemplateUnreadable, read.errorNumber());
        return builtIn();
    }
    return ofTemplatePackage(read.bytes());
}

DocumentStyles DocumentStyles::ofTemplatePackage(const QByteArray& package)
{
    const std::optional<QList<PackageEntry>> entries = readOdfPackage(package);
    std::optional<XmlPart> part;
    // If a package holds several styles.xml entries, the last one is used.
    if (entries)
        for (const PackageEntry& e : *entries)
            if (e.name == QLatin1String("styles.xml"))
                part = parseXml(e.data);
    // A package that cannot be unpacked, lacks styles.xml, does not parse or has a root other than
    // office:document-styles counts as damaged.
    if (!part || !part->root.is(odf::Office, QStringLiteral("document-styles"))) {
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateDamaged);
        return builtIn();
    }
    DocumentStyles styles;
    styles.part_ = std::move(*part);
    const XmlElement& builtInRoot = builtInPart().root;
    MissingStyles missing;
    // Only these four sections are completed; a section the built-in sheet lacks is skipped.
    for (const QString& section : {QStringLiteral("font-face-decls"), QStringLiteral("styles"), QStringLiteral("automatic-styles"),
                                   QStringLiteral("master-styles")}) {
        const XmlElement* from = builtInRoot.child(odf::Office, section);
        if (from)
            addMissing(styles.part_.root.childOrAdded(odf::Office, section), *from, missing);
    }
    // The template's own prefixes stay; the program's are offered where the template lacks their
    // namespaces, and the writer gives any whose prefix the template took another.
    for (const QXmlStreamNamespaceDeclaration& d : odf::namespaces())
        if (std::none_of(styles.part_.namespaces.begin(), styles.part_.namespaces.end(),
                         [&](const QXmlStreamNamespaceDeclaration& t) { return t.namespaceUri() == d.namespaceUri(); }))
            styles.part_.namespaces << d;
    // entries holds a value here, because without it part stayed empty and the function returned
    // above.
    styles.pictures_ = takePictures(styles.part_.root, *entries);
    // Missing styles from all four sections are reported together, in one report.
    if (!missing.styles.isEmpty() || !missing.pageStyles.isEmpty())
        reportMissingStyles(ReportTemplate, missing.styles, missing.pageStyles);
    return styles;
}

QString DocumentStyles::addReportPages(const QString& suffix, const QString& pupilName, const QString& className,
                                       const QString& endBookmark)
{
    // Each call adds two page styles named with the suffix: suffix 3 gives Zeugnisseite_3 and
    // Folgeseite_3, and the first of them is returned.
    XmlElement& masters = part_.root.childOrAdded(odf::Office, QStringLiteral("master-styles"));
    const QString first = styles::ReportPage + QLatin1Char('_') + suffix;
    const QString following = styles::FollowingPage + QLatin1Char('_') + suffix;
    auto clone = [&](const QString& of, const QString& name, const QString& next) {
        const XmlElement* source = childNamed(masters, odf::Style, QStringLiteral("master-page"), of);
        // The page is copied before masters.add can move the children that source points into.
        // Where the template lacks the source page style, a bare page style still gives the
        // caller's name a definition.
        XmlElement page = source ? *source : XmlElement(odf::Style, QStringLiteral("master-page"));
        // Both clones name the following style as next, so the second and every later page of the
        // report take it.
        page.set(odf::Style, QStringLiteral("name"), name).set(odf::Style, QStringLiteral("next-style-name"), next);
        // Without this, every clone would show the source's display name.
        page.remove(odf::Style, QStringLiteral("display-name"));
        if (!page.hasAttribute(odf::Style, QStringLiteral("page-layout-name")))
            page.set(odf::Style, QStringLiteral("page-layout-name"), QStringLiteral("A4"));
        // The placeholders are replaced within each text node on its own.
        replaceInTexts(page, QStringLiteral("<Name>"), pupilName);
        replaceInTexts(page, QStringLiteral("<Klasse>"), className);
        // Each report's page count is pointed at its own end bookmark instead of one name shared
        // by all reports.
        page.forEachElement([&](XmlElement& e) {
            if (e.is(odf::Text, QStringLiteral("bookmark-ref")) && e.attribute(odf::Text, QStringLiteral("ref-name")) == styles::ReportEnd)
                e.set(odf::Text, QStringLiteral("ref-name"), endBookmark);
        });
        masters.add(std::move(page));
    };
    // Both clones are taken from the template's originals, since the clones carry names ending in
    // the suffix.
    clone(styles::ReportPage, first, following);
    clone(styles::FollowingPage, following, following);
    return first;
}

const XmlElement* DocumentStyles::fontFaces() const { return part_.root.child(odf::Office, QStringLiteral("font-face-decls")); }

// Serialised afresh on each call, so page styles added since are included.
QByteArray DocumentStyles::bytes() const { return writeXml(part_); }

} // namespace zt
