/*
 * Holds the namespace URIs of the OpenDocument format and of the Dublin Core, XLink, SVG and
 * XSL-FO vocabularies it borrows, the prefixes they are written with, and the format version the
 * parts declare. The writers use these constants both to name elements and to declare the prefixes
 * on each part's root, so an element's namespace and its declaration come from one place.
 */
#pragma once
#include <QString>
#include <QXmlStreamNamespaceDeclarations>

namespace zt::odf {

inline const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
inline const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
inline const QString Text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
inline const QString Table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
inline const QString Draw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
inline const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
inline const QString Svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
inline const QString Meta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
inline const QString Dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
inline const QString Xlink = QStringLiteral("http://www.w3.org/1999/xlink");

// The prefixes every part this program writes declares on its root.
inline QXmlStreamNamespaceDeclarations namespaces()
{
    return {{QStringLiteral("office"), Office}, {QStringLiteral("style"), Style}, {QStringLiteral("text"), Text},
            {QStringLiteral("table"), Table},   {QStringLiteral("draw"), Draw},   {QStringLiteral("fo"), Fo},
            {QStringLiteral("svg"), Svg},       {QStringLiteral("meta"), Meta},   {QStringLiteral("dc"), Dc},
            {QStringLiteral("xlink"), Xlink}};
}

// Written as office:version on the roots of the content and meta parts.
inline const QString Version = QStringLiteral("1.3");

} // namespace zt::odf
