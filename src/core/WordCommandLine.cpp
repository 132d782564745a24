/*
 * Parses the word processor command lines that the windows issue into a document and a macro, and
 * builds the names of class report documents and of dated copies. parseWordCommand marks a line
 * valid only when staysInProgramFolder accepts its document.
 */
#include "WordCommandLine.h"
#include "ShortDate.h"
#include <QStringList>

namespace zt {

bool staysInProgramFolder(const QString& document)
{
    // Both separators are treated alike, so Texte\..\x and Texte/../x split the same way. Only a
    // whole ".." part is refused; a name like a..b is not.
    const QStringList parts = QString(document).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !document.startsWith(QLatin1Char('/')) && !document.startsWith(QLatin1Char('\\'))
        && !parts.contains(QStringLiteral(".."));
}

WordCommand parseWordCommand(const QString& commandLine)
{
    static const QString program = QStringLiteral("Winword.exe ");
    WordCommand c;
    if (!commandLine.startsWith(program, Qt::CaseInsensitive))
        return c;
    QString rest = commandLine.mid(program.size());
    // The last " /m" counts as the macro switch only when nothing after it holds a blank.
    // "Winword.exe Texte\a.doc /mStart" gives document Texte\a.doc and macro Start.
    const int macroAt = rest.lastIndexOf(QLatin1String(" /m"));
    if (macroAt >= 0 && !rest.mid(macroAt + 3).contains(QLatin1Char(' '))) {
        c.macro = rest.mid(macroAt + 3);
        rest = rest.left(macroAt);
    }
    c.document = rest;
    // "Winword.exe  /mX" leaves an empty document once the macro is cut off, so the command is
    // invalid even though it has a macro.
    c.valid = !c.document.isEmpty() && staysInProgramFolder(c.document);
    return c;
}

QString openDocumentOf(const QString& document)
{
    // The ending is matched without regard to case and only the last four characters are swapped:
    // Hilfe1.DOC gives Hilfe1.odt.
    if (document.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        return document.left(document.size() - 4) + QStringLiteral(".odt");
    return document;
}

QString ClassReportsDocument(const QString& className, int grade, const QString& halfYear)
{
    // halfYear is appended as given, with no separator after the grade number.
    return className + QStringLiteral("Zeugnisse") + QString::number(grade) + halfYear + QStringLiteral(".doc");
}

QString ClassReportListDocument(const QString& className, int grade, const QString& halfYear)
{
    return className + QStringLiteral("Zeugnisliste") + QString::number(grade) + halfYear + QStringLiteral(".doc");
}

QString datedCopyOf(const QString& document, const QDate& day, int number)
{
    const qsizetype dot = document.lastIndexOf(QLatin1Char('.'));
    const qsizetype folderEnd = document.lastIndexOf(QLatin1Char('\\'));
    // A dot counts as the extension's start only when it lies after the last backslash. In
    // Texte.alt\Liste there is none, so the date goes at the very end.
    const qsizetype stemEnd = dot > folderEnd ? dot : document.size();
    // A number of 1 or less adds nothing, so the first copy of a day has no count.
    const QString count = number > 1 ? QStringLiteral(" (%1)").arg(number) : QString();
    return document.left(stemEnd) + QLatin1Char(' ') + shortDate(day) + count + document.mid(stemEnd);
}

} // namespace zt
