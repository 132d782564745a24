/*
 * Runs every command line the windows hand to the word processor through parseWordCommand and
 * prepareDocument, then checks which document each one opens and whether that document exists as a
 * file afterwards. The fixture installs the shipped data before each test. All the rows share that
 * one program folder and run in the order listed, so a document made by one row is already on disk
 * for every later row.
 */
#include "core/ProgramFolder.h"
#include "documents/StandIns.h"
#include "TestProgram.h"
#include <QFileInfo>

using namespace zt;

namespace {

class StandInsTest : public test::TestProgram {
protected:
    void SetUp() override
    {
        TestProgram::SetUp();
        installShippedData();
    }
};

// Every command line of the windows, on the shipped class 3a in its first half-year: the document
// it opens, and whether a stand-in made it just now.
TEST_F(StandInsTest, EveryCommandLineOpensItsDocument)
{
    // made is whether the resolved document is a file once it has been prepared. The first two
    // rows expect false because nothing has made the class's documents yet. The same two documents
    // come back true after the ZeugnisseSchreiben and ZeugnislisteNeu rows have made them.
    struct Case {
        const char* commandLine;
        const char* document;
        bool made;
    };
    const Case cases[] = {
        // The class's documents are asked for before the stand-ins below make them.
        {"Winword.exe 3aZeugnisliste31.doc", "3aZeugnisliste31.odt", false},
        {"Winword.exe 3aZeugnisse31.doc", "3aZeugnisse31.odt", false},
        {"Winword.exe ZeugnisseSchreiben.doc /mZeugnisseSchreiben", "3aZeugnisse31.odt", true},
        {"Winword.exe Texte\\Hilfe1.doc", "Texte\\Hilfe1.odt", true},
        {"Winword.exe Texte\\Hilfe2.doc", "Texte\\Hilfe2.odt", true},
        {"Winword.exe Texte\\Hilfe3.doc", "Texte\\Hilfe3.odt", true},
        {"Winword.exe Texte\\Hilfe4.doc", "Texte\\Hilfe4.odt", true},
        {"Winword.exe Texte\\Hilfe5.doc", "Texte\\Hilfe5.odt", true},
        {"Winword.exe Texte\\Hilfe6.doc", "Texte\\Hilfe6.odt", true},
        {"Winword.exe Texte\\Hilfe7.doc", "Texte\\Hilfe7.odt", true},
        {"Winword.exe Texte\\Hilfe8.doc", "Texte\\Hilfe8.odt", true},
        {"Winword.exe Texte\\Hilfe9.doc", "Texte\\Hilfe9.odt", true},
        {"Winword.exe Texte\\Hilfe10.doc", "Texte\\Hilfe10.odt", true},
        {"Winword.exe Texte\\Hilfe11.doc", "Texte\\Hilfe11.odt", true},
        {"Winword.exe Texte\\Hilfe12.doc", "Texte\\Hilfe12.odt", true},
        {"Winword.exe Texte\\Hilfe13.doc", "Texte\\Hilfe13.odt", true},
        {"Winword.exe daten\\worddaten\\Anzeigetext.doc /mAnzeigetext", "Daten\\worddaten\\Anzeigetext.odt", true},
        {"Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu", "3aZeugnisliste31.odt", true},
        {"Winword.exe ZeugnisseAnlagen.doc /mZeugnisseAnlagen", "ZeugnisseAnlagen.odt", true},
        {"Winword.exe KlListe.doc /mKlassenliste", "KlListe.odt", true},
        {"Winword.exe StListe.doc /mStrichliste", "StListe.odt", true},
        {"Winword.exe BldListe.doc /mBilderliste", "BldListe.odt", true},
        {"Winword.exe Leerformular.doc /mLeerformular", "Leerformular.odt", true},
    };
    for (const Case& c : cases) {
        const WordCommand command = parseWordCommand(QString::fromUtf8(c.commandLine));
        // ASSERT ends the whole test at the first line that does not parse, instead of preparing
        // from an invalid command.
        ASSERT_TRUE(command.valid) << c.commandLine;
        // Every row gets the same second argument, so any difference between rows comes only from
        // its command line.
        const PreparedDocument prepared = prepareDocument(command, {QStringLiteral("Text"), QDate(2027, 1, 29)});
        EXPECT_EQ(prepared.status, PreparedDocument::Ready) << c.commandLine;
        EXPECT_EQ(prepared.document, QString::fromUtf8(c.document)) << c.commandLine;
        EXPECT_EQ(QFileInfo(Files::resolve(prepared.document)).isFile(), c.made) << c.commandLine;
    }
}

} // namespace
