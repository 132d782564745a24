#pragma once
#include "DocumentStyles.h"
#include "XmlTree.h"
#include <QList>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zt {

struct TableColumn {
    QString header;
    int percent = 0; // of the width between the margins
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A picture in a cell of a table, before the cell's text; row 0 is the first row after the headers.
struct TablePicture {
    int row = 0;
    int column = 0;
    QString relativePath;
    qreal widthPoints = 0;
};

// A list's table: bordered, its header row repeated on every page it runs onto, no row split across
// two pages.
struct DocumentTable {
    QList<TableColumn> columns;
    QList<QStringList> rows;
    // Pictures that cannot be read are left out.
    QList<TablePicture> pictures;
    qreal fontPoints = 10;
    // Room above and below the text of each cell, for columns the teacher fills by hand.
    qreal cellPaddingPoints = 2;
};

// One OpenDocument text as the program writes it: the body built from paragraphs and tables in
// named styles, the styles part and the page layout from `DocumentStyles`, written as a package that
// gives the same bytes for the same document.
class OdtDocument {
public:
    explicit OdtDocument(DocumentStyles styles = DocumentStyles::builtIn());

    DocumentStyles& styles() { return styles_; }
    // The body, to which the parts are added in order.
    XmlElement& body();

    // A paragraph of the style holding the text: a line break in the text breaks the line, a tab
    // goes to the next tab stop, and blanks stay as typed.
    static XmlElement paragraph(const QString& style, const QString& text = {});
    static void appendText(XmlElement& parent, const QString& text);
    // One paragraph per line of the text; an empty text still gives one.
    void paragraphs(const QString& style, const QString& text);
    // A label in the label style, a tab and its value: "Name:  Lea Becker".
    static XmlElement field(const QString& style, const QString& label, const QString& value);

    // A style of the content part, the same one for the same properties; returns its name.
    QString automaticStyle(XmlElement style);
    // A style of the family with the given properties (of the family's properties element).
    QString automaticStyle(const QString& family, const std::vector<XmlAttribute>& properties, const QString& parent = {});
    // A variant of a named paragraph style that differs in the given paragraph properties.
    QString paragraphVariant(const QString& parent, const std::vector<XmlAttribute>& properties);
    // A table as wide as the space between the margins, its columns in these proportions; the
    // properties add to the table's own (a table that must not break across pages).
    XmlElement newTable(const QList<int>& percents, const std::vector<XmlAttribute>& properties = {});
    // A row of the table, and a cell of the row holding the element.
    static XmlElement& addRow(XmlElement& table, const QString& style);
    static XmlElement& addCell(XmlElement& row, const QString& style);

    void table(const DocumentTable& table);
    // A picture file of the program folder as a frame in the text, scaled to the width and reduced
    // to what print needs; nothing when it cannot be read whole.
    std::optional<XmlElement> picture(const QString& relativePath, qreal widthPoints);
    // One entry of a list: the marker (a bullet, a step's number) hangs in front of the text, and
    // the text's further lines start under its first.
    void item(const QString& marker, const QString& text);

    // The package, as save writes it; a template is the same package under its own media type.
    QByteArray bytes(const QString& mediaType = OdfTextMediaType) const;
    // Writes the document through the crash-safe writer, its folder made where it is missing; a
    // failure is reported and leaves the previous document in place.
    bool save(const QString& relativePath) const;

    // Whether a package is one this program wrote and nobody has changed since.
    static bool isUnchangedSinceMade(const QByteArray& package);

private:
    XmlElement& automaticStyles();

    DocumentStyles styles_;
    // The content part: its fonts, its automatic styles and its body, in this order.
    XmlPart content_;
    QHash<QString, QString> automaticNames_; // properties -> name
    QList<PackageEntry> pictures_;
    int tables_ = 0;
};

} // namespace zt
