#include "DocumentStyles.h"
#include "OdfNames.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include <QFile>
#include <QSet>

namespace zt {

namespace {
const XmlPart& builtInPart()
{
    static const XmlPart part = [] {
        QFile file(QStringLiteral(":/documents/styles.xml"));
        file.open(QIODevice::ReadOnly);
        return parseXml(file.readAll()).value();
    }();
    return part;
}

QString styleKey(const XmlElement& e)
{
    return e.name + QLatin1Char('|') + e.attribute(odf::Style, QStringLiteral("family")) + QLatin1Char('|')
         + e.attribute(odf::Style, QStringLiteral("name"));
}

QString displayName(const XmlElement& e)
{
    const QString display = e.attribute(odf::Style, QStringLiteral("display-name"));
    return display.isEmpty() ? e.attribute(odf::Style, QStringLiteral("name")) : display;
}

XmlElement* childNamed(XmlElement& parent, const QString& ns, const QString& element, const QString& name)
{
    for (XmlElement& c : parent.children)
        if (c.is(ns, element) && c.attribute(odf::Style, QStringLiteral("name")) == name)
            return &c;
    return nullptr;
}

// Adds to `into` each child of `from` (fonts, styles, page styles) that it has no child of the same
// kind and name for; returns the names of those added that a document asks for by name.
QStringList addMissing(XmlElement& into, const XmlElement& from)
{
    QSet<QString> present;
    for (const XmlElement& c : into.children)
        if (!c.isText())
            present.insert(styleKey(c));
    QStringList added;
    for (const XmlElement& c : from.children) {
        if (c.isText() || present.contains(styleKey(c)))
            continue;
        into.add(c);
        if (c.is(odf::Style, QStringLiteral("style")))
            added << QStringLiteral("„%1“").arg(displayName(c));
        else if (c.is(odf::Style, QStringLiteral("master-page")))
            added << QStringLiteral("Seitenvorlage „%1“").arg(displayName(c));
    }
    return added;
}

// Every package entry a style part refers to, as pictures in headers and footers.
QList<PackageEntry> referencedEntries(XmlElement& root, const QList<PackageEntry>& entries)
{
    QSet<QString> names;
    root.forEachElement([&](XmlElement& e) {
        const QString href = e.attribute(odf::Xlink, QStringLiteral("href"));
        if (!href.isEmpty())
            names.insert(href.startsWith(QLatin1String("./")) ? href.mid(2) : href);
    });
    QList<PackageEntry> used;
    for (const PackageEntry& e : entries)
        if (names.contains(e.name))
            used << e;
    return used;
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
    const std::optional<QByteArray> bytes = Files::readData(ReportTemplate);
    if (!bytes) {
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateMissing);
        return builtIn();
    }
    const std::optional<QList<PackageEntry>> entries = readOdfPackage(*bytes);
    std::optional<XmlPart> part;
    if (entries)
        for (const PackageEntry& e : *entries)
            if (e.name == QLatin1String("styles.xml"))
                part = parseXml(e.data);
    if (!part || !part->root.is(odf::Office, QStringLiteral("document-styles"))) {
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateDamaged);
        return builtIn();
    }
    DocumentStyles styles;
    styles.part_ = std::move(*part);
    const XmlElement& builtInRoot = builtInPart().root;
    QStringList missing;
    for (const QString& section : {QStringLiteral("font-face-decls"), QStringLiteral("styles"), QStringLiteral("automatic-styles"),
                                   QStringLiteral("master-styles")}) {
        const XmlElement* from = builtInRoot.child(odf::Office, section);
        if (from)
            missing << addMissing(styles.part_.root.childOrAdded(odf::Office, section), *from);
    }
    // The template's own prefixes stay; the program's are offered where the template lacks their
    // namespaces, and the writer gives any whose prefix the template took another.
    for (const QXmlStreamNamespaceDeclaration& d : odf::namespaces())
        if (std::none_of(styles.part_.namespaces.begin(), styles.part_.namespaces.end(),
                         [&](const QXmlStreamNamespaceDeclaration& t) { return t.namespaceUri() == d.namespaceUri(); }))
            styles.part_.namespaces << d;
    styles.pictures_ = referencedEntries(styles.part_.root, *entries);
    if (!missing.isEmpty())
        reportTemplateProblem(ReportTemplate, FileProblem::TemplateIncomplete, missing.join(QStringLiteral(", ")));
    return styles;
}

QString DocumentStyles::addReportPages(const QString& suffix, const QString& pupilName, const QString& className,
                                       const QString& endBookmark)
{
    XmlElement& masters = part_.root.childOrAdded(odf::Office, QStringLiteral("master-styles"));
    const QString first = styles::ReportPage + QLatin1Char('_') + suffix;
    const QString following = styles::FollowingPage + QLatin1Char('_') + suffix;
    auto clone = [&](const QString& of, const QString& name, const QString& next) {
        const XmlElement* source = childNamed(masters, odf::Style, QStringLiteral("master-page"), of);
        XmlElement page = source ? *source : XmlElement(odf::Style, QStringLiteral("master-page"));
        page.set(odf::Style, QStringLiteral("name"), name).set(odf::Style, QStringLiteral("next-style-name"), next);
        page.remove(odf::Style, QStringLiteral("display-name"));
        if (!page.hasAttribute(odf::Style, QStringLiteral("page-layout-name")))
            page.set(odf::Style, QStringLiteral("page-layout-name"), QStringLiteral("A4"));
        replaceInTexts(page, QStringLiteral("<Name>"), pupilName);
        replaceInTexts(page, QStringLiteral("<Klasse>"), className);
        page.forEachElement([&](XmlElement& e) {
            if (e.is(odf::Text, QStringLiteral("bookmark-ref")) && e.attribute(odf::Text, QStringLiteral("ref-name")) == styles::ReportEnd)
                e.set(odf::Text, QStringLiteral("ref-name"), endBookmark);
        });
        masters.add(std::move(page));
    };
    clone(styles::ReportPage, first, following);
    clone(styles::FollowingPage, following, following);
    return first;
}

const XmlElement* DocumentStyles::fontFaces() const { return part_.root.child(odf::Office, QStringLiteral("font-face-decls")); }

QByteArray DocumentStyles::bytes() const { return writeXml(part_); }

} // namespace zt
