/*
 * Makes the program's help documents. A name of the form Texte\HilfeN.odt (also with a slash, in
 * any case) maps to the built-in source :/help/HilfeN.txt. That source's markup is parsed into
 * blocks, laid out as paragraphs and items, and saved under the given name.
 */
#include "HelpDocuments.h"
#include "OdfNames.h"
#include "OdtDocument.h"
#include "core/HelpMarkup.h"
#include <QFile>
#include <QRegularExpression>

namespace zt {

namespace {
// The source of a help document, or an empty name when there is none.
QString sourceOf(const QString& document)
{
    static const QRegularExpression name(QStringLiteral("^Texte[\\\\/]Hilfe(\\d+)\\.odt$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(document);
    if (!m.hasMatch())
        return QString();
    // toInt drops leading zeros: Texte/Hilfe01.odt looks for Hilfe1.txt.
    const QString source = QStringLiteral(":/help/Hilfe%1.txt").arg(m.captured(1).toInt());
    // A name of the right shape whose number has no built-in source is no help document.
    return QFile::exists(source) ? source : QString();
}

void layOut(OdtDocument& document, const QList<HelpBlock>& blocks)
{
    // Every help document opens with a note line aligned to the end of the line.
    document.body().add(OdtDocument::paragraph(document.paragraphVariant(styles::Note, {{odf::Fo, QStringLiteral("text-align"), QStringLiteral("end")}}),
                                               QStringLiteral("Zeugnistexte – Hilfe")));
    for (const HelpBlock& b : blocks) {
        switch (b.kind) {
        case HelpBlock::Title:
            document.paragraphs(styles::Title, b.text);
            break;
        case HelpBlock::Heading:
            document.paragraphs(styles::Heading, b.text);
            break;
        case HelpBlock::Paragraph:
            document.paragraphs(styles::Text, b.text);
            break;
        // Bullets take a fixed bullet sign, while steps take the marker the markup gives them.
        case HelpBlock::Bullet:
            document.item(QStringLiteral("•"), b.text);
            break;
        case HelpBlock::Step:
            document.item(b.marker, b.text);
            break;
        }
    }
}
} // namespace

bool isHelpDocument(const QString& document) { return !sourceOf(document).isEmpty(); }

std::optional<QString> makeHelpDocument(const QString& document)
{
    // Only a help document comes here (isHelpDocument), whose source is built into the program.
    QFile source(sourceOf(document));
    // A name that is no help document fails here too, as a file with an empty name cannot be
    // opened.
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    OdtDocument help;
    layOut(help, parseHelpMarkup(QString::fromUtf8(source.readAll())));
    // On a failed save nothing is returned; the document's name comes back only once it was
    // written.
    if (!help.save(document))
        return std::nullopt;
    return document;
}

} // namespace zt
