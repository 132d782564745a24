/*
 * Builds an OpenDocument text in memory and writes it as a package. A document holds a content
 * part as an XML tree, the styles it was given and the pictures it embeds. Paragraphs, fields,
 * items and tables are appended to the body in call order, and each distinct automatic style they
 * need is added once and named by its family and a running number. bytes() serializes content and
 * styles, records their checksums in the meta part as a fingerprint and packs everything;
 * isUnchangedSinceMade() compares that fingerprint with a package's directory.
 */
#include "OdtDocument.h"
#include "OdfNames.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>

namespace zt {

namespace {
// The name of the meta field that holds the fingerprint; writing and checking must use the same
// one.
const QString Fingerprint = QStringLiteral("Zeugnistexte-Fassung");

// Fixed decimals give the same text for the same value: 0.825 becomes "0.825cm" and 2.5 becomes
// "2.50pt".
QString cm(qreal value) { return QString::number(value, 'f', 3) + QStringLiteral("cm"); }
QString pt(qreal value) { return QString::number(value, 'f', 2) + QStringLiteral("pt"); }

// The width between the built-in margins; tables take the width between the margins of whatever
// page style they stand on, this only gives their columns' proportions a measure.
constexpr qreal TextWidthCm = 16.5;

// Two styles with the same element names, attributes and nested children give the same key, with
// children in parentheses, so automaticStyle can reuse one. Attributes called "name" are left out,
// so a style already named matches an unnamed one with the same contents. Attribute order counts.
void appendKey(QString& key, const XmlElement& e)
{
    key += e.name;
    for (const XmlAttribute& a : e.attributes) {
        if (a.name == QLatin1String("name"))
            continue;
        key += QLatin1Char(' ');
        key += a.name;
        key += QLatin1Char('=');
        key += a.value;
    }
    for (const XmlElement& c : e.children) {
        key += QLatin1Char('(');
        appendKey(key, c);
        key += QLatin1Char(')');
    }
}

XmlElement styleElement(const QString& family, const QString& parent = {})
{
    XmlElement s(odf::Style, QStringLiteral("style"));
    s.set(odf::Style, QStringLiteral("family"), family);
    if (!parent.isEmpty())
        s.set(odf::Style, QStringLiteral("parent-style-name"), parent);
    return s;
}

QString alignmentOf(Qt::Alignment a)
{
    // When several flags are set, right wins over centre and centre over justify; left, or no
    // horizontal flag, gives "start".
    if (a & Qt::AlignRight)
        return QStringLiteral("end");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (a & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("start");
}

// What the program wrote, by the checksums the package's directory keeps of its parts.
QString fingerprintOf(quint32 content, quint32 styles)
{
    // Each checksum becomes eight lower-case hex digits, so 0x1a2b and 0xff give
    // "00001a2b-000000ff".
    return QStringLiteral("%1-%2").arg(content, 8, 16, QLatin1Char('0')).arg(styles, 8, 16, QLatin1Char('0'));
}

QByteArray metaPart(const QString& fingerprint)
{
    XmlPart part;
    part.namespaces = odf::namespaces();
    part.root = XmlElement(odf::Office, QStringLiteral("document-meta"));
    part.root.set(odf::Office, QStringLiteral("version"), odf::Version);
    XmlElement& meta = part.root.add(odf::Office, QStringLiteral("meta"));
    meta.add(odf::Meta, QStringLiteral("generator")).addText(QStringLiteral("Zeugnistexte"));
    meta.add(odf::Dc, QStringLiteral("language")).addText(QStringLiteral("de-DE"));
    // What the program wrote, so that a document nobody changed since needs no copy, also after a
    // restart; the word processor keeps the field but writes the parts anew.
    XmlElement& field = meta.add(odf::Meta, QStringLiteral("user-defined"));
    field.set(odf::Meta, QStringLiteral("name"), Fingerprint);
    field.addText(fingerprint);
    return writeXml(part);
}

// The same for every document: how the word processor prints it.
const QByteArray& settingsPart()
{
    // Read once from the program's resources and shared by every document.
    static const QByteArray part = [] {
        QFile file(QStringLiteral(":/documents/settings.xml"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    return part;
}

// The picture as print needs it: at most 300 dots per inch of its printed width, as JPEG.
std::optional<std::pair<QByteArray, QSizeF>> printablePicture(const QString& relativePath, qreal widthPoints)
{
    const std::optional<QByteArray> file = Files::readData(relativePath);
    if (!file)
        return std::nullopt;
    QBuffer source;
    source.setData(*file);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // This is 300 dots per inch over 72 points per inch: a photo 40 pt wide gets at most
    // qRound(166.67) = 167 dots. Narrower images are kept as they are and never enlarged.
    const int widthDots = qRound(widthPoints * 300.0 / 72);
    if (image.width() > widthDots)
        image = image.scaledToWidth(widthDots, Qt::SmoothTransformation);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    // JPEG has no alpha channel, so the image is converted to 32-bit RGB before it is written.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    // The printed size keeps the image's proportions: a 1000 by 1500 image at 40 pt becomes 40 by
    // about 60 pt.
    return std::make_pair(buffer.data(), QSizeF(widthPoints, widthPoints * image.height() / image.width()));
}
} // namespace

OdtDocument::OdtDocument(DocumentStyles styles) : styles_(std::move(styles))
{
    content_.namespaces = odf::namespaces();
    content_.root = XmlElement(odf::Office, QStringLiteral("document-content"));
    content_.root.set(odf::Office, QStringLiteral("version"), odf::Version);
    // The font declarations come first in the content root. They are copied from the styles, or
    // left empty when the styles have none.
    const XmlElement* fonts = styles_.fontFaces();
    content_.root.add(fonts ? *fonts : XmlElement(odf::Office, QStringLiteral("font-face-decls")));
    content_.root.add(odf::Office, QStringLiteral("automatic-styles"));
    content_.root.add(odf::Office, QStringLiteral("body")).add(odf::Office, QStringLiteral("text"));
}

// By name, whatever else the content part comes to hold before them; the constructor made both.
XmlElement& OdtDocument::body()
{
    return content_.root.childOrAdded(odf::Office, QStringLiteral("body")).childOrAdded(odf::Office, QStringLiteral("text"));
}

XmlElement& OdtDocument::automaticStyles() { return content_.root.childOrAdded(odf::Office, QStringLiteral("automatic-styles")); }

void OdtDocument::appendText(XmlElement& parent, const QString& text)
{
    // Most texts hold nothing that needs an element of its own or must be left out.
    const auto special = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || c.isSurrogate();
    };
    // A single blank between words survives as plain text; only a leading blank, or a second blank
    // in a row, needs text:s.
    if (!text.startsWith(QLatin1Char(' ')) && !text.contains(QLatin1String("  ")) && std::none_of(text.begin(), text.end(), special)) {
        parent.addText(text);
        return;
    }
    // Blanks after the first of a run, and any at the start, would collapse: they are counted.
    QString run;
    int blanks = 0;
    auto flushBlanks = [&] {
        if (blanks == 0)
            return;
        // At the very start of the parent, or right after an element such as a tab or line break,
        // a blank would collapse, so all blanks there go into text:s. Anywhere else the first
        // blank stays a plain space.
        const bool first = run.isEmpty() && (parent.children.empty() || !parent.children.back().isText());
        if (!first) {
            run += QLatin1Char(' ');
            --blanks;
        }
        // For "a   b", the run becomes "a " and is followed by a text:s with c="2"; for one
        // leading blank, a text:s without a count is written.
        if (blanks > 0) {
            parent.addText(run);
            run.clear();
            XmlElement& s = parent.add(odf::Text, QStringLiteral("s"));
            if (blanks > 1)
                s.set(odf::Text, QStringLiteral("c"), QString::number(blanks));
        }
        blanks = 0;
    };
    auto element = [&](const QString& name) {
        flushBlanks();
        parent.addText(run);
        run.clear();
        parent.add(odf::Text, name);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ')) {
            ++blanks;
            continue;
        }
        // A CR right before an LF is skipped, so "\r\n" gives one line break, while a lone "\r"
        // gives one of its own.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue;
        // Line ends and separators become text:line-break and tabs become text:tab. Of the other
        // characters, control characters are dropped, and so is a surrogate without its low half;
        // a proper pair is kept whole.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            element(QStringLiteral("line-break"));
        else if (c == QLatin1Char('\t'))
            element(QStringLiteral("tab"));
        else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Surrogate) {
            flushBlanks();
            run += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            flushBlanks();
            run += c;
            run += text[++i];
        }
    }
    // Blanks at the end are written as well, so a text's trailing spaces survive.
    flushBlanks();
    parent.addText(run);
}

XmlElement OdtDocument::paragraph(const QString& style, const QString& text)
{
    XmlElement p(odf::Text, QStringLiteral("p"));
    p.set(odf::Text, QStringLiteral("style-name"), style);
    appendText(p, text);
    return p;
}

void OdtDocument::paragraphs(const QString& style, const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // Each line becomes a paragraph of its own and an empty line becomes an empty paragraph, so
    // "a\n\nb" gives three.
    for (const QString& line : text.split(lineEnd))
        body().add(paragraph(style, line));
}

XmlElement OdtDocument::field(const QString& style, const QString& label, const QString& value)
{
    // The label with its colon sits in a span of the label style; the value follows in the
    // paragraph itself, after a text:tab.
    XmlElement p = paragraph(style);
    XmlElement& span = p.add(odf::Text, QStringLiteral("span"));
    span.set(odf::Text, QStringLiteral("style-name"), styles::Label);
    appendText(span, label + QLatin1Char(':'));
    appendText(p, QStringLiteral("\t") + value);
    return p;
}

QString OdtDocument::automaticStyle(XmlElement style)
{
    QString key;
    appendKey(key, style);
    // A style equal to one already added, apart from its name, gets that style's name and is not
    // added again.
    const auto known = automaticNames_.constFind(key);
    if (known != automaticNames_.constEnd())
        return *known;
    static const QMap<QString, QString> prefixes = {{QStringLiteral("paragraph"), QStringLiteral("P")},
                                                    {QStringLiteral("text"), QStringLiteral("T")},
                                                    {QStringLiteral("table"), QStringLiteral("Tabelle")},
                                                    {QStringLiteral("table-column"), QStringLiteral("Spalte")},
                                                    {QStringLiteral("table-row"), QStringLiteral("Zeile")},
                                                    {QStringLiteral("table-cell"), QStringLiteral("Zelle")},
                                                    {QStringLiteral("graphic"), QStringLiteral("Bild")}};
    XmlElement& styles = automaticStyles();
    // The number counts every automatic style so far, of any family: after a table style Tabelle1
    // and a column style Spalte2, the next new paragraph style is P3. A family not in the map gets
    // the prefix S.
    const QString name = prefixes.value(style.attribute(odf::Style, QStringLiteral("family")), QStringLiteral("S"))
                       + QString::number(styles.children.size() + 1);
    style.set(odf::Style, QStringLiteral("name"), name);
    styles.add(std::move(style));
    automaticNames_.insert(key, name);
    return name;
}

QString OdtDocument::automaticStyle(const QString& family, const std::vector<XmlAttribute>& properties, const QString& parent)
{
    XmlElement s = styleElement(family, parent);
    // The properties go into one child named after the family, such as paragraph-properties for
    // "paragraph".
    s.add(odf::Style, family + QStringLiteral("-properties")).attributes = properties;
    return automaticStyle(std::move(s));
}

QString OdtDocument::paragraphVariant(const QString& parent, const std::vector<XmlAttribute>& properties)
{
    return automaticStyle(QStringLiteral("paragraph"), properties, parent);
}

XmlElement OdtDocument::newTable(const QList<int>& percents, const std::vector<XmlAttribute>& properties)
{
    XmlElement t(odf::Table, QStringLiteral("table"));
    // Tables are numbered per document: Tabelle1, Tabelle2 and so on.
    t.set(odf::Table, QStringLiteral("name"), QStringLiteral("Tabelle%1").arg(++tables_));
    std::vector<XmlAttribute> tableProperties = {{odf::Style, QStringLiteral("width"), cm(TextWidthCm)},
                                                 {odf::Table, QStringLiteral("align"), QStringLiteral("margins")}};
    tableProperties.insert(tableProperties.end(), properties.begin(), properties.end());
    t.set(odf::Table, QStringLiteral("style-name"), automaticStyle(QStringLiteral("table"), tableProperties));
    for (const int percent : percents) {
        // A 5 percent column gets 0.825cm of the 16.5cm measure and a relative width of "500*";
        // columns with equal percents share one column style.
        const QString column = automaticStyle(
            QStringLiteral("table-column"), {{odf::Style, QStringLiteral("column-width"), cm(TextWidthCm * percent / 100)},
                                             {odf::Style, QStringLiteral("rel-column-width"), QString::number(percent * 100) + QLatin1Char('*')}});
        t.add(odf::Table, QStringLiteral("table-column")).set(odf::Table, QStringLiteral("style-name"), column);
    }
    return t;
}

XmlElement& OdtDocument::addRow(XmlElement& table, const QString& style)
{
    XmlElement& row = table.add(odf::Table, QStringLiteral("table-row"));
    if (!style.isEmpty())
        row.set(odf::Table, QStringLiteral("style-name"), style);
    return row;
}

XmlElement& OdtDocument::addCell(XmlElement& row, const QString& style)
{
    XmlElement& cell = row.add(odf::Table, QStringLiteral("table-cell"));
    if (!style.isEmpty())
        cell.set(odf::Table, QStringLiteral("style-name"), style);
    // set() returns the cell, so the caller can add the cell's paragraph to it directly.
    return cell.set(odf::Office, QStringLiteral("value-type"), QStringLiteral("string"));
}

void OdtDocument::table(const DocumentTable& table)
{
    QList<int> percents;
    for (const TableColumn& c : table.columns)
        percents << c.percent;
    XmlElement t = newTable(percents, {{odf::Fo, QStringLiteral("margin-top"), cm(0.15)}, {odf::Fo, QStringLiteral("margin-bottom"), cm(0.15)}});
    // One row style and one cell style serve every row and cell; keep-together stops a row from
    // breaking across pages.
    const QString row = automaticStyle(QStringLiteral("table-row"), {{odf::Fo, QStringLiteral("keep-together"), QStringLiteral("always")}});
    const QString cell = automaticStyle(QStringLiteral("table-cell"), {{odf::Fo, QStringLiteral("padding"), pt(table.cellPaddingPoints)},
                                                                       {odf::Fo, QStringLiteral("border"), QStringLiteral("0.5pt solid #000000")}});
    // A size other than the table styles' own, for a list that must fit its page.
    auto textStyle = [&](const QString& named, Qt::Alignment alignment) {
        XmlElement s = styleElement(QStringLiteral("paragraph"), named);
        s.add(odf::Style, QStringLiteral("paragraph-properties")).set(odf::Fo, QStringLiteral("text-align"), alignmentOf(alignment));
        // The class and photo lists, at 9.5 pt, get a font-size; the tally list, at 10 pt, gets
        // none.
        if (table.fontPoints != 10)
            s.add(odf::Style, QStringLiteral("text-properties")).set(odf::Fo, QStringLiteral("font-size"), pt(table.fontPoints));
        return automaticStyle(std::move(s));
    };
    auto fill = [&](XmlElement& into, const QStringList& texts, bool header, int rowIndex) {
        XmlElement& r = addRow(into, row);
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            // Through automaticStyle, each column alignment makes one paragraph style per parent,
            // so header and body cells of the same column still use different styles.
            XmlElement p = paragraph(textStyle(header ? styles::TableHeader : styles::TableText, table.columns[c].alignment));
            // Header rows pass -1, so pictures match body rows only. A picture that cannot be read
            // or converted is left out and the cell keeps its text, and a frame that is added
            // stands before the text in the cell's paragraph.
            for (const TablePicture& picture : table.pictures)
                if (!header && picture.row == rowIndex && picture.column == c)
                    if (std::optional<XmlElement> frame = this->picture(picture.relativePath, picture.widthPoints))
                        p.add(std::move(*frame));
            // Missing texts give empty cells, and texts past the last column are ignored.
            appendText(p, texts.value(c));
            addCell(r, cell).add(std::move(p));
        }
    };
    QStringList headers;
    for (const TableColumn& c : table.columns)
        headers << c.header;
    // The headers form a row of their own inside table-header-rows, before all body rows.
    fill(t.add(odf::Table, QStringLiteral("table-header-rows")), headers, true, -1);
    for (qsizetype r = 0; r < table.rows.size(); ++r)
        fill(t, table.rows[r], false, static_cast<int>(r));
    body().add(std::move(t));
}

std::optional<XmlElement> OdtDocument::picture(const QString& relativePath, qreal widthPoints)
{
    const auto printable = printablePicture(relativePath, widthPoints);
    if (!printable)
        return std::nullopt;
    // Pictures are numbered in the order they are added, and draw:name reads the size after the
    // append, so both use the same number: the first picture is Bild1, stored as
    // Pictures/Bild1.jpg.
    const QString name = QStringLiteral("Pictures/Bild%1.jpg").arg(pictures_.size() + 1);
    pictures_.append({name, printable->first});
    XmlElement graphic = styleElement(QStringLiteral("graphic"));
    graphic.add(odf::Style, QStringLiteral("graphic-properties"))
        .set(odf::Style, QStringLiteral("vertical-pos"), QStringLiteral("top"))
        .set(odf::Style, QStringLiteral("vertical-rel"), QStringLiteral("baseline"))
        .set(odf::Fo, QStringLiteral("border"), QStringLiteral("none"))
        .set(odf::Fo, QStringLiteral("padding"), cm(0));
    XmlElement frame(odf::Draw, QStringLiteral("frame"));
    // With as-char anchoring, the frame stands in the text line like a character and is placed at
    // the top, relative to the baseline.
    frame.set(odf::Draw, QStringLiteral("style-name"), automaticStyle(std::move(graphic)))
        .set(odf::Draw, QStringLiteral("name"), QStringLiteral("Bild%1").arg(pictures_.size()))
        .set(odf::Text, QStringLiteral("anchor-type"), QStringLiteral("as-char"))
        .set(odf::Svg, QStringLiteral("width"), pt(printable->second.width()))
        .set(odf::Svg, QStringLiteral("height"), pt(printable->second.height()));
    frame.add(odf::Draw, QStringLiteral("image"))
        .set(odf::Xlink, QStringLiteral("href"), name)
        .set(odf::Xlink, QStringLiteral("type"), QStringLiteral("simple"))
        .set(odf::Xlink, QStringLiteral("show"), QStringLiteral("embed"))
        .set(odf::Xlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
    return frame;
}

void OdtDocument::item(const QString& marker, const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // One paragraph, whatever line breaks the text holds.
    body().add(paragraph(styles::Item, marker + QLatin1Char('\t') + text.split(lineEnd).join(QLatin1Char(' '))));
}

QByteArray OdtDocument::bytes(const QString& mediaType) const
{
    const QByteArray contentBytes = writeXml(content_);
    const QByteArray stylesBytes = styles_.bytes();
    // The fingerprint covers only content and styles, so meta.xml itself can hold it; settings and
    // pictures are not part of it.
    QList<PackageEntry> entries{{QStringLiteral("content.xml"), contentBytes},
                                {QStringLiteral("styles.xml"), stylesBytes},
                                {QStringLiteral("meta.xml"), metaPart(fingerprintOf(entryChecksum(contentBytes), entryChecksum(stylesBytes)))},
                                {QStringLiteral("settings.xml"), settingsPart()}};
    // Pictures this document embeds come before those the styles bring, and each one is listed in
    // the manifest.
    entries << pictures_ << styles_.pictures();
    return odfPackage(mediaType, entries);
}

bool OdtDocument::save(const QString& relativePath) const
{
    // The folder is everything before the last separator of either kind: "Texte\Hilfe3.odt" gives
    // "Texte" and "KlListe.odt" gives none. The folder is made only when it is missing.
    const qsizetype folderEnd = std::max(relativePath.lastIndexOf(QLatin1Char('\\')), relativePath.lastIndexOf(QLatin1Char('/')));
    const QString folder = relativePath.left(std::max<qsizetype>(folderEnd, 0));
    WriteResult written = folder.isEmpty() || Files::folderExists(folder) ? WriteResult() : Files::makeFolder(folder);
    if (written)
        written = Files::writeData(relativePath, bytes());
    // A failure to make the folder or to write is reported here, so callers only need the false.
    if (!written)
        reportWriteFailure(relativePath, written);
    return bool(written);
}

bool OdtDocument::isUnchangedSinceMade(const QByteArray& package)
{
    const std::optional<QMap<QString, quint32>> checksums = odfPackageChecksums(package);
    const std::optional<QList<PackageEntry>> meta = readOdfPackage(package, {QStringLiteral("meta.xml")});
    // Without exactly one readable meta part, or without content.xml in the directory, the
    // document counts as changed.
    if (!checksums || !meta || meta->size() != 1 || !checksums->contains(QStringLiteral("content.xml")))
        return false;
    const std::optional<XmlPart> metaXml = parseXml(meta->front().data);
    if (!metaXml)
        return false;
    QString recorded;
    // When several fields match, the one visited last counts. If none matches, recorded stays
    // empty, and no fingerprint is empty.
    metaXml->root.forEachElement([&](const XmlElement& e) {
        if (e.is(odf::Meta, QStringLiteral("user-defined")) && e.attribute(odf::Meta, QStringLiteral("name")) == Fingerprint)
            recorded = e.allText();
    });
    // A package without styles.xml is checked with 0 as its styles checksum.
    return recorded == fingerprintOf(checksums->value(QStringLiteral("content.xml")), checksums->value(QStringLiteral("styles.xml")));
}

} // namespace zt
