/*
 * Opens documents named by a word command line. RunWordCommand hands the line to the launcher
 * service, together with a handler that warns when nothing opened the document. DocumentLauncher,
 * the service that MakeDocumentLauncher gives, parses the line, has the document prepared and
 * opens it on the desktop. Each failing step ends the run, most of them with a warning.
 */
#include "WordLauncher.h"
#include "core/ProgramFolder.h"
#include "core/WordCommandLine.h"
#include "documents/StandIns.h"
#include <QDir>
#include <QFileInfo>

namespace zt {

namespace {
void tellNothingOpened(const QString& document)
{
    MsgBox(QStringLiteral("Das Textverarbeitungsprogramm konnte nicht gestartet werden. Ist auf diesem Rechner "
                          "keines vorhanden, lassen sich die Zeugnisse, Listen und Hilfetexte nicht öffnen. Ihre "
                          "Eingaben in diesem Programm bleiben erhalten.\r\n\r\nDokument:\r\n%1")
               .arg(QDir::toNativeSeparators(document)),
           vbExclamation, QStringLiteral("Hinweis"));
}

class DocumentLauncher : public LauncherService {
public:
    void run(const QString& commandLine, NothingOpened nothingOpened) override
    {
        const WordCommand command = parseWordCommand(commandLine);
        if (!command.valid) {
            MsgBox(QStringLiteral("Dieser Aufruf nennt kein Dokument des Programmordners und wird nicht ausgeführt:\r\n%1")
                       .arg(commandLine),
                   vbExclamation, QStringLiteral("Hinweis"));
            return;
        }
        // The document is prepared from the clipboard text and today's date; a NotWritten status
        // ends the run without a box here.
        const PreparedDocument prepared =
            prepareDocument(command, {Clipboard::GetText(), Services::clock().today()});
        if (prepared.status == PreparedDocument::NotWritten)
            return;
        const QString document = Files::resolve(prepared.document);
        if (!QFileInfo(document).isFile()) {
            MsgBox(QStringLiteral("Das Dokument gibt es noch nicht. %1\r\n\r\nEs wird hier abgelegt:\r\n%2")
                       .arg(howDocumentIsMade(prepared.document), QDir::toNativeSeparators(document)),
                   vbExclamation, QStringLiteral("Hinweis"));
            return;
        }
        // The lambda captures the resolved path by value, so the handler still names the document
        // when the opener reports failure later.
        Services::desktop().open(document, [nothingOpened, document] { nothingOpened(document); });
    }
};
} // namespace

void RunWordCommand(const QString& commandLine)
{
    Services::launcher().run(commandLine, tellNothingOpened);
}

std::unique_ptr<LauncherService> MakeDocumentLauncher() { return std::make_unique<DocumentLauncher>(); }

} // namespace zt
