#include "app/GsStart.h"
#include "core/ProgramFolder.h"
#include "documents/OdfNames.h"
#include "documents/OdfPackage.h"
#include "documents/XmlTree.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"
#include "review/Listen.h"
#include "ReportClass.h"
#include "User.h"
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>

using namespace zt;

namespace {

const QString RebuildQuestion = QStringLiteral("Die Zeugnisse werden mit dem Programm 'Word' neu erstellt.");
const QString SaveNotice = QStringLiteral("Vergessen Sie nicht, die Änderungen in Word zu speichern");

class ClassReportsTest : public test::ReportClassTest {
protected:
    GsStart& openStartPage() { return *static_cast<GsStart*>(WindowRegistry::instance().Show(WindowNames::Start)); }
};

// The teacher's road: "Zeugnisse mit  WinWord®  schreiben", "Ja", and the reports open; "Erstellte
// Zeugnisse bearbeiten und drucken" opens the same document again.
TEST_F(ClassReportsTest, TheStartPageMakesTheReportsOfAGradeTwoClassAndOpensThemAgain)
{
    useClass(QStringLiteral("2b"));
    GsStart& start = openStartPage();
    messages->expect(RebuildQuestion, vbYes);
    User::click(start.Command4);
    const QString reports = path(QStringLiteral("2bZeugnisse21.odt"));
    ASSERT_EQ(desktop->opened, QStringList{reports});
    messages->expect(SaveNotice);
    User::click(start.Command6);
    EXPECT_EQ(desktop->opened, (QStringList{reports, reports}));

    const test::PrintedDocument printed = test::printDocument(reports);
    expectReports(printed, test::Grade12Headings, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(printed.text().contains(QStringLiteral("Förder")));
    EXPECT_FALSE(printed.text().contains(QStringLiteral("Leistungen in den Fächern")));
}

TEST_F(ClassReportsTest, AGradeFourClassGetsItsThreeAreasWithSupportBeforeTheRemarks)
{
    useClass(QStringLiteral("4a"));
    const test::PrintedDocument printed = makeAndPrint(test::ReportsMacro, QStringLiteral("4aZeugnisse41.odt"));
    // The store keeps support and clubs first; the report shows the interests before them.
    const std::vector<PrintedReport> reports = expectReports(printed, test::Grade34Headings, {0, 1, 3, 2, 4});
    EXPECT_FALSE(flat(printed.text()).contains(QStringLiteral("Sprechen und Zuhören")));
    // Texts of this length fit one page.
    for (const PrintedReport& r : reports)
        EXPECT_EQ(r.pages.size(), 1);
}

TEST_F(ClassReportsTest, ReportsAskedForBeforeTheyWereMadeAreToldWithTheButtonAndThePath)
{
    useClass(QStringLiteral("2b"));
    GsStart& start = openStartPage();
    messages->expect(SaveNotice);
    messages->expect(QStringLiteral("Die Zeugnisse entstehen mit der Taste 'Zeugnisse mit  WinWord®  schreiben'"));
    User::click(start.Command6);
    EXPECT_TRUE(messages->shown().back().prompt.contains(QDir::toNativeSeparators(path(QStringLiteral("2bZeugnisse21.odt")))));
    EXPECT_TRUE(desktop->opened.isEmpty());
}

// The reports the teacher may have finished in the word processor are kept before they are made
// anew: in the copy of the day, and a version edited later the same day in a numbered copy. Reports
// the program made and nobody touched need no copy.
TEST_F(ClassReportsTest, EveryEditedVersionOfTheReportsIsKept)
{
    useClass(QStringLiteral("2b"));
    const QString reports = QStringLiteral("2bZeugnisse21.odt");
    const QString copy = QStringLiteral("2bZeugnisse21 09.12.2026.odt");
    writeBytes(reports, "bearbeitet");
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(copy), QByteArray("bearbeitet"));
    EXPECT_TRUE(readBytes(reports).startsWith("PK"));

    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(copy), QByteArray("bearbeitet"));
    EXPECT_FALSE(fileExists(QStringLiteral("2bZeugnisse21 09.12.2026 (2).odt")));

    writeBytes(reports, "wieder bearbeitet");
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(copy), QByteArray("bearbeitet"));
    EXPECT_EQ(readBytes(QStringLiteral("2bZeugnisse21 09.12.2026 (2).odt")), QByteArray("wieder bearbeitet"));

    writeBytes(reports, "bearbeitet");
    clock->date = QDate(2026, 12, 10);
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(QStringLiteral("2bZeugnisse21 10.12.2026.odt")), QByteArray("bearbeitet"));
    EXPECT_EQ(desktop->opened.size(), 4);
}

TEST_F(ClassReportsTest, ReportsThatCannotBeWrittenAreToldAndTheOldOnesStay)
{
    useClass(QStringLiteral("2b"));
    writeBytes(QStringLiteral("2bZeugnisse21.odt"), "bearbeitet");
    Files::setWriteFailure([](const QString& p) { return p.endsWith(QLatin1String("2bZeugnisse21.odt")); });
    messages->expect(QStringLiteral("Die Datei 2bZeugnisse21.odt konnte nicht gespeichert werden"));
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(QStringLiteral("2bZeugnisse21.odt")), QByteArray("bearbeitet"));
    EXPECT_TRUE(desktop->opened.isEmpty());

    // Without the copy of the day, the edited reports are not written over.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("2bZeugnisse21 09.12.2026.odt"))));
    Files::setWriteFailure([](const QString& p) { return p.contains(QLatin1String("09.12.2026")); });
    messages->expect(QStringLiteral("Die Datei 2bZeugnisse21.odt konnte nicht nach 2bZeugnisse21 09.12.2026.odt kopiert werden"));
    RunWordCommand(test::ReportsMacro);
    Files::setWriteFailure(nullptr);
    EXPECT_EQ(readBytes(QStringLiteral("2bZeugnisse21.odt")), QByteArray("bearbeitet"));
    EXPECT_TRUE(desktop->opened.isEmpty());
}

// An edited document that cannot be read whole (a stick that fails, a share that went away) may
// hold what the teacher finished in the word processor: it is told with its path and stays as it
// is, with no copy made from a part of it and nothing opened, whether the start page, the master
// data or the lists window asked for it.
TEST_F(ClassReportsTest, AnEditedDocumentThatCannotBeReadWholeIsToldAndNeitherWrittenOverNorOpened)
{
    useClass(QStringLiteral("2b"), 3);
    // The question asked before, answered Yes.
    struct Case { QString document; QString question; std::function<void()> ask; };
    const Case cases[] = {
        {QStringLiteral("2bZeugnisse21.odt"), RebuildQuestion, [this] { User::click(openStartPage().Command4); }},
        {QStringLiteral("2bZeugnisliste21.odt"), QString(),
         [] { RunWordCommand(QStringLiteral("Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu")); }},
        {QStringLiteral("ZeugnisseAnlagen.odt"), QString(),
         [] { User::click(static_cast<Listen*>(WindowRegistry::instance().Show(WindowNames::Lists))->Command1(0)); }},
    };
    const QByteArray edited = QByteArray("im Textverarbeitungsprogramm bearbeitet ").repeated(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        writeBytes(c.document, edited);
        const QStringList before = QDir(path(QString())).entryList(QDir::Files);
        Files::setReadFailure([&c](const QString& p) { return p.endsWith(c.document); });
        if (!c.question.isEmpty())
            messages->expect(c.question, vbYes);
        messages->expect(QStringLiteral("Das Dokument %1 kann nicht gelesen werden. Der Datenträger meldet beim Lesen einen "
                                        "Fehler. Es wird nicht überschrieben und nicht geöffnet")
                             .arg(QDir::toNativeSeparators(path(c.document))));
        c.ask();
        Files::setReadFailure(nullptr);
        messages->verifyDone();
        EXPECT_EQ(std::count_if(messages->shown().begin(), messages->shown().end(),
                                [](const test::ShownMessage& m) { return ButtonsOf(m.style) == vbOKOnly; }),
                  1);
        messages->clearShown();
        EXPECT_EQ(readBytes(c.document), edited);
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), before);
        EXPECT_TRUE(desktop->opened.isEmpty());
        WindowRegistry::instance().UnloadAll();
    }
}

// A copy of the day that cannot be read may hold another version than the reports: it stays, and
// the reports go to the next numbered copy instead of being held back for the day.
TEST_F(ClassReportsTest, ACopyOfTheDayThatCannotBeReadLeavesTheReportsToTheNextNumberedCopy)
{
    useClass(QStringLiteral("2b"), 3);
    const QString copy = QStringLiteral("2bZeugnisse21 09.12.2026.odt");
    writeBytes(copy, "bearbeitet");
    writeBytes(QStringLiteral("2bZeugnisse21.odt"), "wieder bearbeitet");
    Files::setReadFailure([&copy](const QString& p) { return p.endsWith(copy); });
    RunWordCommand(test::ReportsMacro);
    Files::setReadFailure(nullptr);
    EXPECT_EQ(readBytes(copy), QByteArray("bearbeitet"));
    EXPECT_EQ(readBytes(QStringLiteral("2bZeugnisse21 09.12.2026 (2).odt")), QByteArray("wieder bearbeitet"));
    EXPECT_TRUE(readBytes(QStringLiteral("2bZeugnisse21.odt")).startsWith("PK"));
    EXPECT_EQ(desktop->opened, QStringList{path(QStringLiteral("2bZeugnisse21.odt"))});
}

// A missing store is told as the windows tell it, and every pupil still gets a report.
TEST_F(ClassReportsTest, AMissingStoreIsToldAndTheReportsAreMadeWithoutItsTexts)
{
    useClass(QStringLiteral("2b"));
    ASSERT_TRUE(Files::remove(QStringLiteral("Daten\\12Speicher.txt")));
    messages->expect(QStringLiteral("Die Datei Daten\\12Speicher.txt ist nicht vorhanden"));
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(desktop->opened, QStringList{path(QStringLiteral("2bZeugnisse21.odt"))});
}

// The document's name comes from the class in the pupil list; a class that names a step out of the
// program folder writes nothing there.
TEST_F(ClassReportsTest, AClassNameThatLeavesTheProgramFolderWritesNothing)
{
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              QStringLiteral("1,\"../a\",\"Becker\",\"Lea\",\"w\",\"05.03.2018\",\"\",\"\",\"\",\"\",\"Ort\"\r\n"));
    const QString outside = path(QStringLiteral("../aZeugnisse01.odt"));
    messages->expect(QStringLiteral("Die Klasse '../a' beginnt nicht mit einer der Ziffern 1 bis 4."));
    RunWordCommand(test::ReportsMacro);
    EXPECT_TRUE(desktop->opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(outside));
    QFile::remove(outside);
}

// Whether the reports lying there need a copy is read from the document itself, so it holds after
// the program was started anew: made and untouched needs none, edited in the word processor gets one.
TEST_F(ClassReportsTest, OnlyReportsEditedSinceTheyWereMadeGetACopyAlsoAfterARestart)
{
    useClass(QStringLiteral("2b"));
    const QString reports = QStringLiteral("2bZeugnisse21.odt");
    const QString copy = QStringLiteral("2bZeugnisse21 09.12.2026.odt");
    RunWordCommand(test::ReportsMacro);
    const QByteArray made = readBytes(reports);
    ASSERT_TRUE(made.startsWith("PK"));

    // Other data make other reports; still nothing of the teacher's was in the old ones.
    writeFile(QStringLiteral("Daten/12Speicher.txt"), QString());
    RunWordCommand(test::ReportsMacro);
    EXPECT_NE(readBytes(reports), made);
    EXPECT_FALSE(fileExists(copy));

    QList<PackageEntry> entries = readOdfPackage(readBytes(reports)).value();
    for (PackageEntry& e : entries)
        if (e.name == QLatin1String("content.xml"))
            e.data.replace("Lea Becker", "Lea Becker, von Hand ergänzt");
    const QByteArray edited = odfPackage(OdfTextMediaType, entries);
    writeBytes(reports, edited);
    RunWordCommand(test::ReportsMacro);
    EXPECT_EQ(readBytes(copy), edited);
    EXPECT_FALSE(fileExists(QStringLiteral("2bZeugnisse21 09.12.2026 (2).odt")));
}

// Each report ends in a closing block of its own: its tables have names no other table has, and its
// end, to which the report's page count refers, is its own.
TEST_F(ClassReportsTest, EveryReportHasAClosingBlockOfItsOwn)
{
    useClass(QStringLiteral("2b"), 3);
    RunWordCommand(test::ReportsMacro);
    const std::optional<QList<PackageEntry>> parts = readOdfPackage(readBytes(QStringLiteral("2bZeugnisse21.odt")), {QStringLiteral("content.xml")});
    ASSERT_TRUE(parts && parts->size() == 1);
    const std::optional<XmlPart> content = parseXml(parts->front().data);
    ASSERT_TRUE(content);
    QStringList tables;
    QStringList ends;
    int closings = 0;
    content->root.forEachElement([&](const XmlElement& e) {
        if (e.is(odf::Table, QStringLiteral("table")))
            tables << e.attribute(odf::Table, QStringLiteral("name"));
        if (e.is(odf::Text, QStringLiteral("bookmark")))
            ends << e.attribute(odf::Text, QStringLiteral("name"));
        if (e.is(odf::Text, QStringLiteral("p")) && e.allText() == test::ClosingStart)
            ++closings;
    });
    EXPECT_EQ(closings, 3);
    EXPECT_EQ(ends, (QStringList{QStringLiteral("Zeugnisende_1"), QStringLiteral("Zeugnisende_2"), QStringLiteral("Zeugnisende_3")}));
    EXPECT_EQ(QSet<QString>(tables.begin(), tables.end()).size(), tables.size()) << tables.join(QLatin1Char(' ')).toStdString();
}

// A half-year, grade or class that no window can use names no document: the teacher is told which
// value is wrong and where to correct it, and nothing is written or opened.
TEST_F(ClassReportsTest, UnusableValuesOfTheClassNameNoDocument)
{
    struct Case { QString className; QString halfYear; QString told; };
    const Case cases[] = {
        {QStringLiteral("2b"), QStringLiteral("2026/2027"), QStringLiteral("Das Halbjahr '2026/2027' ist weder 1 noch 2.")},
        {QStringLiteral("b2"), QStringLiteral("1"), QStringLiteral("Die Klasse 'b2' beginnt nicht mit einer der Ziffern 1 bis 4.")},
        {QStringLiteral("2b*"), QStringLiteral("1"), QStringLiteral("Die Klasse '2b*' enthält ein Zeichen, das in keinem Dateinamen stehen kann")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        writeFile(QStringLiteral("Daten/Basisdaten.txt"),
                  QStringLiteral("\"Grundschule\",\"\",\"Weg 1\",\"Ort\",\"29.01.2027\",\"2026/2027\",\"%1\",\"2027/2028\","
                                 "\"21.01.2027\",\"Frau Sommer\"\r\n")
                      .arg(c.halfYear));
        writeFile(QStringLiteral("Daten/Namen.Txt"),
                  QStringLiteral("1,\"%1\",\"Meyer\",\"Lea\",\"w\",\"05.03.2017\",\"\",\"\",\"\",\"\",\"Ort\"\r\n").arg(c.className));
        const QStringList before = QDir(path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& macro : {test::ReportsMacro, QStringLiteral("Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu")}) {
            messages->expect(c.told);
            RunWordCommand(macro);
        }
        for (const auto& m : messages->shown()) {
            EXPECT_TRUE(m.prompt.contains(QStringLiteral("Geben Sie im Fenster der Schul- und Schülerdaten "))) << m.prompt.toStdString();
        }
        messages->clearShown();
        EXPECT_TRUE(desktop->opened.isEmpty());
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

} // namespace
