/*
 * Checks how a command line naming a .doc file, with an optional /m macro, turns into opening a
 * document. The .doc name is matched to the .odt of the same name in the program folder and handed
 * to the desktop's opener. A missing document, or a line outside the program folder, is told to
 * the teacher, and a macro first makes the document it opens. Most tests use TestProgram's
 * recording desktop and clipboard. One test installs the real desktop with FakeOpeners scripts on
 * PATH to check the non-blocking fallback from the opener to the office suite.
 */
#include "common/WordLauncher.h"
#include "core/ProgramFolder.h"
#include "documents/OdfNames.h"
#include "documents/OdfPackage.h"
#include "documents/XmlTree.h"
#include "OfficeDocuments.h"
#include "TestProgram.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// The /mAnzeigetext macro makes the launcher write the review document from the clipboard text
// before opening it.
const QString ReviewCommand = QStringLiteral("Winword.exe daten\\worddaten\\Anzeigetext.doc /mAnzeigetext");

// Stands in for the desktop's opener and the office suite: scripts in a folder that is the whole
// PATH while the object lives. Each writes the arguments it got beside itself and exits with the
// code given.
class FakeOpeners {
public:
    // PATH is replaced entirely by the temporary folder, so only scripts added here can be found;
    // the old value is kept for the destructor to restore.
    FakeOpeners() : path_(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(folder_.path())); }
    ~FakeOpeners() { qputenv("PATH", path_); }

    void add(const QString& name, int exitCode)
    {
        QFile script(folder_.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its argument count, then each argument on its own line, into its own
        // path plus .arguments. That file is how argumentsOf tells whether and how it was called.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.arguments\"\nexit %1\n")
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        // Without the owner execute bit, the script could not be started as a program.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    // The arguments a script got, or nothing while it has not run.
    QStringList argumentsOf(const QString& name) const
    {
        QFile arguments(folder_.filePath(name + QStringLiteral(".arguments")));
        if (!arguments.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the trailing newline, so a call with one argument reads back as the
        // count "1" followed by that argument.
        return QString::fromUtf8(arguments.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

// The program's own launcher, with the desktop's opening recorded.
class WordLauncherTest : public test::TestProgram {
protected:
    void SetUp() override
    {
        TestProgram::SetUp();
        installShippedData();
        Services::install(MakeDocumentLauncher());
    }
    QString nativePath(const QString& relative) { return QDir::toNativeSeparators(path(relative)); }
};

TEST_F(WordLauncherTest, ANamedDocumentOpensWhereItIsAndAMissingOneIsToldWithItsMakerAndPath)
{
    writeBytes(QStringLiteral("3aZeugnisse31.odt"), "odt");
    // The .doc named on the line is matched to the .odt of the same base name, which is opened at
    // its absolute path.
    RunWordCommand(QStringLiteral("Winword.exe 3aZeugnisse31.doc"));
    EXPECT_EQ(desktop->opened, QStringList{path(QStringLiteral("3aZeugnisse31.odt"))});

    // Each missing document is told with the name of what makes it, and the prompt carries its
    // native path.
    messages->expect(QStringLiteral("Basisdaten speichern"));
    RunWordCommand(QStringLiteral("Winword.exe 3aZeugnisliste31.doc"));
    EXPECT_TRUE(messages->shown().back().prompt.contains(nativePath(QStringLiteral("3aZeugnisliste31.odt"))));
    messages->expect(QStringLiteral("Zeugnisse mit  WinWord®  schreiben"));
    RunWordCommand(QStringLiteral("Winword.exe 3aZeugnisse32.doc"));
    // Neither missing document reached the desktop, so only the first opening is recorded.
    EXPECT_EQ(desktop->opened.size(), 1);
}

TEST_F(WordLauncherTest, WhenNothingCanOpenTheDocumentTheTeacherGetsItsPath)
{
    writeBytes(QStringLiteral("Texte/Hilfe1.odt"), "odt");
    // The recording desktop reports failure, and that is when the teacher is given the path.
    desktop->succeeds = false;
    messages->expect(QStringLiteral("Das Textverarbeitungsprogramm konnte nicht gestartet werden."));
    RunWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe1.doc"));
    EXPECT_TRUE(messages->shown().back().prompt.endsWith(nativePath(QStringLiteral("Texte/Hilfe1.odt"))));
}

// A macro's document is named by the class, not by the command line.
TEST_F(WordLauncherTest, WhenNothingCanOpenAMadeDocumentTheTeacherGetsThePathOfWhatWasMade)
{
    desktop->succeeds = false;
    const struct {
        QString commandLine;
        QString document;
    } cases[] = {
        {QStringLiteral("Winword.exe ZeugnisseSchreiben.doc /mZeugnisseSchreiben"), QStringLiteral("3aZeugnisse31.odt")},
        {QStringLiteral("Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu"), QStringLiteral("3aZeugnisliste31.odt")},
    };
    for (const auto& c : cases) {
        messages->expect(QStringLiteral("Das Textverarbeitungsprogramm konnte nicht gestartet werden."));
        RunWordCommand(c.commandLine);
        ASSERT_FALSE(messages->shown().empty());
        // The prompt must end with the document label and the native absolute path of the document
        // the macro made.
        EXPECT_TRUE(messages->shown().back().prompt.endsWith(QStringLiteral("Dokument:\r\n") + nativePath(c.document)))
            << messages->shown().back().prompt.toStdString();
    }
}

// The desktop's opener may start and then find no application for the document; the office suite is
// asked next, and when that is missing or fails too the teacher is told. Nobody waits: the opener's
// end arrives while the program goes on.
TEST_F(WordLauncherTest, WhenTheOpenerFindsNoApplicationTheOfficeSuiteIsAskedAndThenTheTeacherTold)
{
    // A Missing program is never added as a script, so it cannot be found on PATH at all.
    constexpr int Missing = -1;
    // Tracing the cases: an opener exiting with 3 and no office suite gets told; opener 4 then
    // office 1 asks both and tells; opener 3 then office 0 stops at the office suite; opener 0
    // alone succeeds; with no opener the office suite is asked directly; with neither the teacher
    // is told.
    const struct {
        int opener; // exit code, or Missing
        int office;
        bool openerAsked;
        bool officeAsked;
        bool told;
    } cases[] = {
        {3, Missing, true, false, true}, {4, 1, true, true, true},  {3, 0, true, true, false},
        {0, 0, true, false, false},      {Missing, 0, false, true, false}, {Missing, Missing, false, false, true},
    };
    const QString document = path(QStringLiteral("Texte/Hilfe1.odt"));
    writeBytes(QStringLiteral("Texte/Hilfe1.odt"), "odt");
    // With the real desktop in place of the recording one, the launcher starts the programs it
    // finds on PATH.
    Services::install(Services::makeRealDesktop());
    const QString opener = QStringLiteral("xdg-open");
    const QString office = QStringLiteral("soffice");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "opener " << c.opener << ", office suite " << c.office);
        // A new object per case gives a fresh PATH and folder, so an .arguments file from an
        // earlier case cannot pass for a new call.
        FakeOpeners openers;
        if (c.opener != Missing)
            openers.add(opener, c.opener);
        if (c.office != Missing)
            openers.add(office, c.office);
        messages->clearShown();
        if (c.told)
            messages->expect(QStringLiteral("Das Textverarbeitungsprogramm konnte nicht gestartet werden."));
        RunWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe1.doc"));
        // Right after RunWordCommand returns, nothing may have been shown yet, because the
        // opener's exit arrives later through the event loop.
        if (c.opener != Missing) {
            EXPECT_TRUE(messages->shown().empty()) << "the click waited for the opener";
        }
        if (c.told) {
            // qWaitFor keeps the event loop running until a message arrives, for up to 60 seconds.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !messages->shown().empty(); }, 60000));
            EXPECT_TRUE(messages->shown().back().prompt.endsWith(QStringLiteral("Dokument:\r\n")
                                                                 + nativePath(QStringLiteral("Texte/Hilfe1.odt"))));
        } else {
            // With no message expected, the test waits until the last program asked has written
            // its arguments. It then waits 300 ms more, so that a late message would still be
            // caught.
            const QString lastAsked = c.officeAsked ? office : opener;
            ASSERT_TRUE(QTest::qWaitFor([&] { return !openers.argumentsOf(lastAsked).isEmpty(); }, 60000));
            QTest::qWait(300);
            EXPECT_TRUE(messages->shown().empty());
        }
        // Every program asked gets exactly one argument, the absolute document path; the "1" is
        // the count the script writes first.
        const QStringList oneArgument{QStringLiteral("1"), document};
        EXPECT_EQ(openers.argumentsOf(opener), c.openerAsked ? oneArgument : QStringList());
        EXPECT_EQ(openers.argumentsOf(office), c.officeAsked ? oneArgument : QStringList());
    }
}

TEST_F(WordLauncherTest, ALineOutsideTheProgramFolderIsToldAndOpensNothing)
{
    messages->expect(QStringLiteral("nennt kein Dokument des Programmordners"));
    // A path that climbs above the program folder with .. is refused, and nothing is opened.
    RunWordCommand(QStringLiteral("Winword.exe ..\\Zeugnisse.doc"));
    EXPECT_TRUE(desktop->opened.isEmpty());
}

// The review of the shipped school as the review window puts it on the clipboard: its name and
// addition on one line, two blanks apart.
const QString ShippedSchoolReview =
    QStringLiteral("Grundschule am Lindenhof  Offene Ganztagsschule\r\nKlasse: 3a   Schuljahr: 2026/2027  1. Halbjahr\r\n"
                   "Şahin, Łukasz\r\nArbeitsverhalten:\r\nŁukasz arbeitet sorgfältig.\r\n");

// The paragraphs of a made document, their doubled blanks as one.
QStringList paragraphsOf(const QByteArray& package)
{
    // Only content.xml is read. A result other than one entry, or XML that does not parse, yields
    // no paragraphs, so a broken package fails the comparison instead of the run.
    const std::optional<QList<PackageEntry>> parts = readOdfPackage(package, {QStringLiteral("content.xml")});
    const std::optional<XmlPart> content = parts && parts->size() == 1 ? parseXml(parts->front().data) : std::nullopt;
    QStringList paragraphs;
    if (content)
        content->root.forEachElement([&](const XmlElement& e) {
            if (e.is(odf::Text, QStringLiteral("p")))
                paragraphs << e.allText();
        });
    return paragraphs;
}

// Two blanks run name and addition together into one name: the print gives the addition a line
// of its own.
TEST_F(WordLauncherTest, TheReviewPrintSetsTheSchoolsAdditionBelowItsName)
{
    clipboard->setText(ShippedSchoolReview);
    RunWordCommand(ReviewCommand);
    // Each CRLF-ended line becomes a paragraph and the first line splits at its two blanks; the
    // final line ending leaves an empty last paragraph.
    EXPECT_EQ(paragraphsOf(readBytes(QStringLiteral("Daten/worddaten/Anzeigetext.odt"))),
              (QStringList{QStringLiteral("Grundschule am Lindenhof"), QStringLiteral("Offene Ganztagsschule"),
                           QStringLiteral("Klasse: 3a Schuljahr: 2026/2027 1. Halbjahr"), QStringLiteral("Şahin, Łukasz"),
                           QStringLiteral("Arbeitsverhalten:"), QStringLiteral("Łukasz arbeitet sorgfältig."), QString()}));
    // Making the print leaves the clipboard text as it was.
    EXPECT_EQ(clipboard->text(), ShippedSchoolReview);
}

TEST_F(WordLauncherTest, TheReviewTextIsPrintedLineForLine)
{
    clipboard->setText(ShippedSchoolReview);
    RunWordCommand(ReviewCommand);
    const QString document = path(QStringLiteral("Daten/worddaten/Anzeigetext.odt"));
    ASSERT_EQ(desktop->opened, QStringList{document});
    const test::PrintedDocument printed = test::printDocument(document);
    ASSERT_TRUE(printed.converted);
    test::renderFirstPage(printed, QStringLiteral("Anzeigetext.png"));
    EXPECT_EQ(printed.pages, 1);
    // The PDF's text does not keep doubled blanks.
    auto lines = [](const QString& text) {
        QStringList found;
        // Carriage returns are dropped, blank lines skipped and each line simplified, so the
        // comparison ignores spacing that the PDF does not keep.
        for (const QString& line : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                found << line.simplified();
        // The lines are joined with | into one std::string, so a mismatch prints as a single
        // readable line.
        return found.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(lines(printed.text()), "Grundschule am Lindenhof|Offene Ganztagsschule|Klasse: 3a Schuljahr: 2026/2027 1. Halbjahr|"
                                     "Şahin, Łukasz|Arbeitsverhalten:|Łukasz arbeitet sorgfältig.");
}

TEST_F(WordLauncherTest, AReviewPrintThatCannotBeWrittenIsToldAndKeepsThePreviousOne)
{
    writeBytes(QStringLiteral("Daten/worddaten/Anzeigetext.odt"), "vorher");
    // Only the review document fails to write; any other file the launcher writes still goes
    // through.
    Files::setWriteFailure([](const QString& p) { return p.endsWith(QLatin1String("Anzeigetext.odt")); });
    messages->expect(QStringLiteral("Die Datei Daten\\worddaten\\Anzeigetext.odt konnte nicht gespeichert werden"));
    clipboard->setText(QStringLiteral("Text"));
    RunWordCommand(ReviewCommand);
    Files::setWriteFailure(nullptr);
    // A review that could not be written is never opened, and the old file keeps its bytes.
    EXPECT_TRUE(desktop->opened.isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("Daten/worddaten/Anzeigetext.odt")), QByteArray("vorher"));
}

} // namespace
