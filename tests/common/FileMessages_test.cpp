/*
 * Checks the messages a teacher sees when saving master files or reading documents fails. Each
 * message names the file, says the earlier version stays, and gives the cause the system reported.
 * The fixture's save writes a one-record file through saveMasterFile and expects it to fail.
 * Files::setWriteFailure forces a chosen errno for causes the real file system cannot be made to
 * produce, and it must be reset after each use. A OneSave scope gathers the failures of several
 * saves into one message: a shared cause is stated once, and differing causes are given file by
 * file.
 */
#include "common/FileMessages.h"
#include "core/FileProblems.h"
#include "core/MasterData.h"
#include "core/ProgramFolder.h"
#include "core/RecordFile.h"
#include "TestProgram.h"
#include <QDir>
#include <cerrno>

using namespace zt;

namespace {

class FileMessagesTest : public test::TestProgram {
protected:
    // Every path passed here must make the save fail, since saveMasterFile is expected to return
    // false; the caller sets up the message it should raise beforehand.
    void save(const QString& relativePath)
    {
        RecordWriter w;
        w.string(QStringLiteral("neu")).endRecord();
        EXPECT_FALSE(saveMasterFile(relativePath, w));
    }
};

// The middle of every single-file write failure message: "Die Datei " and the path come before it,
// and the cause comes after it.
const QString Kept = QStringLiteral(" konnte nicht gespeichert werden. Die bisherige Fassung bleibt erhalten. ");

// The teacher learns why a file could not be written, from what the system told.
TEST_F(FileMessagesTest, AFailedWriteNamesItsCause)
{
    // A file with known content serves two purposes: as a path component that cannot be a folder,
    // and as proof at the end that no failed save touched it.
    writeFile(QStringLiteral("Daten/Namen.Txt"), QStringLiteral("alt"));
    // A folder stands at the name of a master file, so saving that file finds a folder in its
    // place.
    QDir().mkpath(path(QStringLiteral("Daten/Basisdaten.txt")));
    // With 300 characters, the name is longer than common file systems allow, so the save fails
    // for its length alone.
    const QString tooLong = QStringLiteral("Daten\\") + QString(300, QLatin1Char('a')) + QStringLiteral(".txt");
    // simulated is 0 for failures the real file system produces from the path itself; otherwise it
    // is the errno the write-failure hook reports.
    struct Case { QString path; int simulated; QString cause; };
    const Case cases[] = {
        {tooLong, 0, QStringLiteral("Der Name ist für das Dateisystem zu lang.")},
        {QStringLiteral("Fehlt\\AGListe.txt"), 0, QStringLiteral("Der Ordner, in den sie gehört, ist nicht vorhanden.")},
        {QStringLiteral("Daten\\Namen.Txt\\AGListe.txt"), 0, QStringLiteral("Wo ein Ordner ihres Pfades sein müsste, liegt eine Datei.")},
        {QStringLiteral("Daten\\Basisdaten.txt"), 0, QStringLiteral("An ihrer Stelle liegt ein Ordner gleichen Namens.")},
        {QStringLiteral("Daten\\AGListe.txt"), ENOSPC, QStringLiteral("Der Datenträger ist voll.")},
        {QStringLiteral("Daten\\AGListe.txt"), EROFS, QStringLiteral("Der Datenträger ist schreibgeschützt.")},
        {QStringLiteral("Daten\\AGListe.txt"), EIO, QStringLiteral("Das System meldet den Fehler Nummer 5.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause.toStdString());
        if (c.simulated != 0)
            Files::setWriteFailure([](const QString&) { return true; }, c.simulated);
        // The expected message shows the path as it was passed, with backslashes, not in native
        // form.
        messages->expect(QStringLiteral("Die Datei ") + c.path + Kept + c.cause);
        save(c.path);
        // The hook is reset in every round, so a forced failure never carries over into a later
        // case.
        Files::setWriteFailure(nullptr);
        messages->verifyDone();
    }
    // None of the failed saves changed the existing file, including the one that tried to use
    // Namen.Txt as a folder.
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Namen.Txt")), QByteArray("alt"));
}

// The teacher learns why a file that is there cannot be read, from what the system told.
TEST_F(FileMessagesTest, AFileThatCannotBeReadNamesWhy)
{
    // 0 stands for no errno at all. ENXIO has no worded cause, so its message gives the number
    // instead.
    const std::pair<int, QString> cases[] = {
        {EACCES, QStringLiteral("Sie haben keine Berechtigung, sie zu lesen.")},
        {EIO, QStringLiteral("Der Datenträger meldet beim Lesen einen Fehler.")},
        {ENXIO, QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(ENXIO)},
        {0, QStringLiteral("Das System nennt keinen Grund.")},
    };
    for (const auto& [errorNumber, cause] : cases) {
        SCOPED_TRACE(cause.toStdString());
        // Unlike the relative backslash paths of write failures, this message shows the absolute
        // native path of the document.
        messages->expect(QStringLiteral("Das Dokument %1 kann nicht gelesen werden. %2 Es wird nicht überschrieben")
                             .arg(QDir::toNativeSeparators(path(QStringLiteral("3aZeugnisse31.odt"))), cause));
        reportUnreadableFile(QStringLiteral("3aZeugnisse31.odt"), FileProblem::DocumentUnreadable, errorNumber);
        messages->verifyDone();
    }
}

// One save that fails for several files tells a shared cause once, and different ones file by file.
TEST_F(FileMessagesTest, ASaveFailingForSeveralFilesNamesTheCauses)
{
    // Every write fails with ENOSPC, so both files of the first save share one cause, stated once
    // ahead of the file list.
    Files::setWriteFailure([](const QString&) { return true; }, ENOSPC);
    messages->expect(QStringLiteral("Ihre bisherigen Fassungen bleiben erhalten. Der Datenträger ist voll.\r\n"
                                    "\r\nDaten\\Basisdaten.txt\r\nDaten\\AGListe.txt"));
    {
        // Both failures inside this scope end up in the single message expected above, listed in
        // the order they were saved.
        const OneSave together;
        save(QStringLiteral("Daten\\Basisdaten.txt"));
        save(QStringLiteral("Daten\\AGListe.txt"));
    }
    Files::setWriteFailure(nullptr);
    // With differing causes, each file is followed by its own cause after a colon, and a failed
    // copy names its target with its source in brackets.
    messages->expect(QStringLiteral("Ihre bisherigen Fassungen bleiben erhalten.\r\n"
                                    "\r\nFehlt\\Basisdaten.txt: Der Ordner, in den sie gehört, ist nicht vorhanden."
                                    "\r\nDaten\\Sicherheit\\AGListe.txt (Kopie von Daten\\AGListe.txt): Die Datei, die "
                                    "kopiert werden sollte, ist nicht vorhanden oder kann nicht gelesen werden."));
    {
        const OneSave together;
        save(QStringLiteral("Fehlt\\Basisdaten.txt"));
        // The result of Files::copy goes straight into reportCopyFailure inside the same OneSave;
        // the expected text reports the source as missing or unreadable.
        reportCopyFailure(QStringLiteral("Daten\\AGListe.txt"), QStringLiteral("Daten\\Sicherheit\\AGListe.txt"),
                          Files::copy(QStringLiteral("Daten\\AGListe.txt"), QStringLiteral("Daten\\Sicherheit\\AGListe.txt")));
    }
}

} // namespace
