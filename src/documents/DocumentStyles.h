#pragma once
#include "OdfPackage.h"
#include "XmlTree.h"
#include <QString>
#include <QStringList>

namespace zt {

// The report template beside the program, which a school may adapt in the word processor.
inline const QString ReportTemplate = QStringLiteral("ZeugnisseSchreiben.ott");

// The names of the styles a document's parts take; the built-in style sheet defines each.
namespace styles {
inline const QString SchoolName = QStringLiteral("Schulname");
inline const QString SchoolLines = QStringLiteral("Schulangaben");
inline const QString Title = QStringLiteral("Dokumenttitel");
inline const QString classLine = QStringLiteral("Klassenzeile");
inline const QString Pupil = QStringLiteral("Schülerangaben");
inline const QString AreaHeading = QStringLiteral("Bereichsüberschrift");
inline const QString ReportText = QStringLiteral("Zeugnistext");
inline const QString Closing = QStringLiteral("Abschlusszeile");
inline const QString Signature = QStringLiteral("Unterschriftszeile");
inline const QString Seal = QStringLiteral("Siegel");
inline const QString TableHeader = QStringLiteral("Tabellenkopf");
inline const QString TableText = QStringLiteral("Tabellentext");
inline const QString Note = QStringLiteral("Hinweis");
inline const QString WritingLine = QStringLiteral("Schreiblinie");
inline const QString Text = QStringLiteral("Fließtext");
inline const QString Heading = QStringLiteral("Zwischenüberschrift");
inline const QString Item = QStringLiteral("Aufzählung");
inline const QString PageHeader = QStringLiteral("Seitenkopf");
inline const QString Label = QStringLiteral("Feldname"); // a text style
inline const QString Standard = QStringLiteral("Standard");
// Page styles: a report's first page, and its further pages with the pupil in the header.
inline const QString ReportPage = QStringLiteral("Zeugnisseite");
inline const QString FollowingPage = QStringLiteral("Folgeseite");
// Where a report ends, for the page count in the header of its further pages.
inline const QString ReportEnd = QStringLiteral("Zeugnisende");
} // namespace styles

// The styles part of a document: page layout, page styles and the named styles of its parts.
class DocumentStyles {
public:
    // The program's own look.
    static DocumentStyles builtIn();
    // The report template's look, the built-in styles standing in for what it lacks; a template that
    // is missing, a folder, unreadable, damaged or incomplete is told once.
    static DocumentStyles ofReportTemplate();
    // The same from the template's bytes, told as the report template's.
    static DocumentStyles ofTemplatePackage(const QByteArray& package);

    // Page styles of their own for one report, cloned from the report page styles: in them <Name> and
    // <Klasse> become the pupil and the class, and the page count refers to `endBookmark`. Returns
    // the name of the report's first page style.
    QString addReportPages(const QString& suffix, const QString& pupilName, const QString& className,
                           const QString& endBookmark);

    // The font declarations, which the content part repeats.
    const XmlElement* fontFaces() const;
    QByteArray bytes() const;
    // The pictures of the template's headers and footers, which go into the package with the styles.
    // They are named Pictures/Vorlage<n>, with their extension, as none of a package's parts and
    // none of a document's own pictures (Pictures/Bild<n>.jpg) are.
    const QList<PackageEntry>& pictures() const { return pictures_; }

private:
    XmlPart part_;
    QList<PackageEntry> pictures_;
};

} // namespace zt
