/*
 * Turns file problem reports into German messages for the teacher, and installs them as the sink
 * that receives each report. messageOf chooses a text by the problem. For failed writes and
 * copies, causeOf adds what the teacher can do, and falls back to the system's error number. Two
 * further prompts ask before a damaged file is overwritten and tell when a text is longer than an
 * input box holds.
 */
#include "FileMessages.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <cerrno>

namespace zt {

namespace {
// What the system said, where it said nothing more telling.
QString systemCause(int errorNumber)
{
    // An error number of 0 means no cause was recorded, which gets its own sentence instead of
    // "Nummer 0".
    return errorNumber != 0 ? QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(errorNumber)
                            : QStringLiteral("Das System nennt keinen Grund.");
}

// What the teacher can do about a failed write or copy, from its cause.
QString causeOf(const FileProblemReport& r)
{
    // None and Other have no text of their own and fall through to the error number after the
    // switch; every other cause returns its own sentence.
    switch (r.cause) {
    case WriteCause::None:
    case WriteCause::Other:
        break;
    case WriteCause::DiskFull:
        return QStringLiteral("Der Datenträger ist voll.");
    case WriteCause::ReadOnlyDisk:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case WriteCause::NoPermission:
        return QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben: die Datei oder ihr Ordner ist "
                              "schreibgeschützt.");
    case WriteCause::NameTooLong:
        return QStringLiteral("Der Name ist für das Dateisystem zu lang.");
    case WriteCause::NameRefused:
        return QStringLiteral("Der Name enthält Zeichen, die das Dateisystem nicht zulässt.");
    case WriteCause::FolderMissing:
        return QStringLiteral("Der Ordner, in den sie gehört, ist nicht vorhanden.");
    case WriteCause::PathThroughFile:
        return QStringLiteral("Wo ein Ordner ihres Pfades sein müsste, liegt eine Datei.");
    case WriteCause::FolderInPlace:
        return QStringLiteral("An ihrer Stelle liegt ein Ordner gleichen Namens.");
    case WriteCause::SourceUnreadable:
        return QStringLiteral("Die Datei, die kopiert werden sollte, ist nicht vorhanden oder kann nicht gelesen "
                              "werden.");
    case WriteCause::OutsideProgramFolder:
        return QStringLiteral("Der Name führt aus dem Programmordner hinaus.");
    case WriteCause::Unread:
        return QStringLiteral("Sie ließ sich zuvor nicht ganz lesen; damit nichts von ihrem Inhalt verloren geht, wird "
                              "sie nicht überschrieben. Prüfen Sie den Datenträger oder die Verbindung zum Netz, und "
                              "öffnen Sie das Fenster neu, sobald die Datei wieder lesbar ist.");
    }
    // Reached for None, Other and any value that the switch does not list.
    return systemCause(r.errorNumber);
}

// Why a file that is there cannot be read, from the system's error number.
QString readCauseOf(int errorNumber)
{
    // Permission and I/O errors get plain sentences. Any other number goes to systemCause, so 0
    // reads as no reason given.
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie haben keine Berechtigung, sie zu lesen.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet beim Lesen einen Fehler.");
    default:
        return systemCause(errorNumber);
    }
}

// "die Formatvorlage „Siegel“", "die Formatvorlagen „Zeugnistext“, „Siegel“ und „Hinweis“".
QString namedStyles(const QString& one, const QString& several, const QStringList& names)
{
    // Quotes every name, then takes the last one off so it can follow "und". names must not be
    // empty, because takeLast needs an element; the only caller checks isEmpty first.
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("„%1“").arg(name);
    const QString last = quoted.takeLast();
    // One name takes the singular word. Two or more take the plural word, with commas between them
    // and "und" before the last.
    return quoted.isEmpty() ? one + QLatin1Char(' ') + last
                            : several + QLatin1Char(' ') + quoted.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QString messageOf(const FileProblemReport& r)
{
    // Each case fills its text from the report's fields. Document and template paths are resolved
    // against the program folder and shown with native separators, while the data-file cases show
    // r.path as it stands.
    switch (r.problem) {
    case FileProblem::Missing:
        return QStringLiteral("Die Datei %1 ist nicht vorhanden oder kann nicht gelesen werden. "
                              "Das Programm arbeitet ohne ihren Inhalt weiter.")
            .arg(r.path);
    case FileProblem::Damaged:
        return QStringLiteral("Die Datei %1 ist beschädigt oder unvollständig. "
                              "Das Programm übernimmt nur, was lesbar ist.")
            .arg(r.path);
    case FileProblem::TooManyRecords:
        return QStringLiteral("Die Datei %1 enthält mehr Einträge, als das Programm aufnehmen kann. "
                              "Es werden nur die ersten %2 Einträge gelesen.")
            .arg(r.path)
            .arg(r.limit);
    // WriteFailed and CopyFailed add the teacher's cause from causeOf as their last sentence.
    case FileProblem::WriteFailed:
        return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden. Die bisherige Fassung bleibt "
                              "erhalten. %2")
            .arg(r.path, causeOf(r));
    case FileProblem::CopyFailed:
        return QStringLiteral("Die Datei %1 konnte nicht nach %2 kopiert werden. Die bisherige Fassung "
                              "bleibt erhalten. %3")
            .arg(r.path, r.otherPath, causeOf(r));
    // A document that cannot be read is explained from errorNumber through readCauseOf, not from a
    // write cause.
    case FileProblem::DocumentUnreadable:
        return QStringLiteral("Das Dokument %1 kann nicht gelesen werden. %2 Es wird nicht überschrieben und nicht "
                              "geöffnet, damit nichts verloren geht, was darin steht. Liegt es auf einem USB-Stick oder "
                              "im Netz, prüfen Sie die Verbindung und versuchen Sie es noch einmal. Sie können das "
                              "Dokument auch umbenennen oder an einen anderen Ort verschieben; dann wird es neu erstellt.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)), readCauseOf(r.errorNumber));
    case FileProblem::TemplateMissing:
        return QStringLiteral("Die Vorlage der Zeugnisse %1 ist nicht vorhanden. Das Dokument wird mit dem eingebauten "
                              "Aussehen erstellt. Hat Ihre Schule eine eigene Vorlage, legen Sie sie unter diesem Namen "
                              "wieder in den Programmordner.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)));
    case FileProblem::TemplateFolderInPlace:
        return QStringLiteral("Die Vorlage der Zeugnisse %1 ist ein Ordner und keine Datei. Das Dokument wird mit dem "
                              "eingebauten Aussehen erstellt. Hat Ihre Schule eine eigene Vorlage, benennen Sie den Ordner "
                              "um und legen Sie die Vorlage unter diesem Namen in den Programmordner.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)));
    case FileProblem::TemplateUnreadable:
        return QStringLiteral("Die Vorlage der Zeugnisse %1 ist vorhanden, kann aber nicht gelesen werden. %2 Das Dokument "
                              "wird mit dem eingebauten Aussehen erstellt.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)), readCauseOf(r.errorNumber));
    case FileProblem::TemplateDamaged:
        return QStringLiteral("Die Vorlage der Zeugnisse %1 ist beschädigt und kann nicht gelesen werden. Das Dokument "
                              "wird mit dem eingebauten Aussehen erstellt.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)));
    case FileProblem::TemplateIncomplete: {
        QStringList missing;
        if (!r.missingStyles.isEmpty())
            missing << namedStyles(QStringLiteral("die Formatvorlage"), QStringLiteral("die Formatvorlagen"), r.missingStyles);
        if (!r.missingPageStyles.isEmpty())
            missing << namedStyles(QStringLiteral("die Seitenvorlage"), QStringLiteral("die Seitenvorlagen"), r.missingPageStyles);
        // fehlt or fehlen follows the total across both lists. One missing style and one missing
        // page style make two, so the text says fehlen and joins the two parts with "sowie".
        const bool one = r.missingStyles.size() + r.missingPageStyles.size() == 1;
        return QStringLiteral("In der Vorlage der Zeugnisse %1 %2 %3. Für sie gilt das eingebaute Aussehen, alles andere "
                              "kommt aus der Vorlage.")
            .arg(QDir::toNativeSeparators(Files::resolve(r.path)), one ? QStringLiteral("fehlt") : QStringLiteral("fehlen"),
                 missing.join(QStringLiteral(" sowie ")));
    }
    case FileProblem::UnusableValues:
        // detail already holds the full description of the unusable value; only the consequence is
        // added.
        return r.detail + QStringLiteral(" Bis dahin wird kein Dokument erstellt.");
    case FileProblem::SaveFailed: {
        // One cause for all is told once; else each file names its own.
        QStringList causes;
        for (const FileProblemReport& f : r.failures)
            causes << causeOf(f);
        // failures must hold at least one report, since front() reads the first cause. If two
        // failures were both caused by a full disk, oneCause is true: the header ends with " Der
        // Datenträger ist voll." and each line names only its file. With mixed causes the header
        // has no cause, and each line ends with ": " and its own cause.
        const bool oneCause = causes.count(causes.front()) == causes.size();
        QString files;
        for (qsizetype i = 0; i < causes.size(); ++i) {
            // causes was built in the order of failures, so index i matches in both lists.
            const FileProblemReport& f = r.failures[static_cast<std::size_t>(i)];
            // A failed copy lists its target first and its source in parentheses.
            files += QStringLiteral("\r\n") + (f.problem == FileProblem::CopyFailed
                                                   ? QStringLiteral("%1 (Kopie von %2)").arg(f.otherPath, f.path)
                                                   : f.path);
            if (!oneCause)
                files += QStringLiteral(": ") + causes.at(i);
        }
        return QStringLiteral("Die folgenden Dateien konnten nicht gespeichert werden. Ihre bisherigen Fassungen "
                              "bleiben erhalten.%1\r\n")
                   .arg(oneCause ? QLatin1Char(' ') + causes.front() : QString())
               + files;
    }
    }
    // A problem value that no case handles gives an empty message.
    return QString();
}
} // namespace

void installFileMessages()
{
    // Each report becomes one exclamation message box titled Hinweis; PrepareProgram installs this
    // sink during start-up.
    installFileProblemSink([](const FileProblemReport& r) { MsgBox(messageOf(r), vbExclamation, QStringLiteral("Hinweis")); });
}

bool ConfirmOverwriteDamagedFile(const QString& relativePath, const QString& detail)
{
    // A given detail is followed by a space so that it runs into the final question; an empty
    // detail adds nothing.
    const QString prompt =
        QStringLiteral("Die Datei %1 war beim Lesen beschädigt. Wenn Sie jetzt speichern, wird sie durch die "
                       "angezeigten Einträge ersetzt, und was nicht gelesen werden konnte, geht verloren. %2"
                       "Wollen Sie die Datei trotzdem überschreiben?")
            .arg(relativePath, detail.isEmpty() ? QString() : detail + QLatin1Char(' '));
    // The second button, No, is the default, so pressing Enter keeps the damaged file; only Yes
    // returns true.
    return MsgBox(prompt, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
}

void ReportTextLongerThanABox(const QString& relativePath, qsizetype length)
{
    // The German number format groups digits, so a length of 12345 reads as 12.345;
    // TextBox::MaxLength is formatted the same way.
    const QLocale german(QLocale::German);
    MsgBox(QStringLiteral("Die Datei %1 enthält einen Text mit %2 Zeichen, ein Eingabefeld fasst aber höchstens %3 "
                          "Zeichen. Das Feld zeigt nur den Anfang des Textes und kann ihn nicht ändern; beim Speichern "
                          "bleibt der Text vollständig erhalten.")
               .arg(relativePath, german.toString(length), german.toString(TextBox::MaxLength)),
           vbExclamation, QStringLiteral("Hinweis"));
}

} // namespace zt
