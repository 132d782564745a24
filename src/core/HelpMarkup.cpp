/*
 * Turns plain help text into a list of blocks. blockStart tests each line for a title, heading,
 * bullet or numbered step. parseHelpMarkup then starts a new block, appends the line to the open
 * block, or starts a paragraph. The open flag carries across lines and is cleared by blank lines
 * and after titles and headings.
 */
#include "HelpMarkup.h"
#include <QRegularExpression>
#include <optional>

namespace zt {

namespace {
struct Start {
    HelpBlock::Kind kind;
    QString marker;
    QString text;
};

std::optional<Start> blockStart(const QString& line)
{
    // A step needs digits, a dot and at least one blank: "12. Speichern" gives marker "12." and
    // text "Speichern", while "12.Speichern" is plain text.
    static const QRegularExpression step(QStringLiteral("^(\\d+\\.) +(.*)$"));
    // The blank after the markers is required, so "#Titel" or "-Punkt" is no title or bullet but
    // plain text.
    if (line.startsWith(QLatin1String("## ")))
        return Start{HelpBlock::Heading, {}, line.mid(3)};
    if (line.startsWith(QLatin1String("# ")))
        return Start{HelpBlock::Title, {}, line.mid(2)};
    if (line.startsWith(QLatin1String("- ")))
        return Start{HelpBlock::Bullet, {}, line.mid(2)};
    const QRegularExpressionMatch m = step.match(line);
    if (m.hasMatch())
        return Start{HelpBlock::Step, m.captured(1), m.captured(2)};
    return std::nullopt;
}
} // namespace

QList<HelpBlock> parseHelpMarkup(const QString& source)
{
    QList<HelpBlock> blocks;
    bool open = false;
    for (QString line : source.split(QLatin1Char('\n'))) {
        // Dropping every carriage return lets files with Windows line ends parse the same as files
        // with bare newlines.
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty()) {
            open = false;
            continue;
        }
        if (const std::optional<Start> start = blockStart(line)) {
            blocks.append({start->kind, start->text.trimmed(), start->marker});
            // A title or heading is one line; what follows it starts a paragraph.
            open = start->kind != HelpBlock::Title && start->kind != HelpBlock::Heading;
            continue;
        }
        if (open) {
            // Continuation lines join with one blank: "- Erst" followed by "   weiter" gives the
            // bullet text "Erst weiter". open is true only after a block was appended, so last()
            // always exists here.
            blocks.last().text += QLatin1Char(' ') + line.trimmed();
            continue;
        }
        // A line with nothing open, such as the one right after a title or a blank line, starts a
        // new paragraph.
        blocks.append({HelpBlock::Paragraph, line.trimmed(), {}});
        open = true;
    }
    return blocks;
}

} // namespace zt
