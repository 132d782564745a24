/*
 * Drives the competences window through simulated user actions and checks its captions, colours,
 * composed texts, locks, stored files, backups and messages. The fixture builds a three-pupil
 * class with empty stores and generated text blocks, or the tests start from the shipped data.
 * open and openAt reach the window through the window registry singleton; openAt also chooses a
 * pupil and shows an area. The registry keeps windows loaded between calls, so a test that loops
 * over cases unloads all windows and settles before the next case. Tests that inject write
 * failures through Files::setWriteFailure reset it before they end.
 */
#include "app/GsStart.h"
#include "composition/Kompetenzen.h"
#include "core/ProgramFolder.h"
#include "platform/Colour.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"
#include "Looks.h"
#include "TestProgram.h"
#include "User.h"
#include <QAbstractButton>
#include <QKeySequence>
#include <ostream>

// GoogleTest picks up this overload through argument lookup and uses it to print QString values,
// quoted, in failure messages instead of raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// The text store holds one line per pupil: four name fields, then one quoted composed text per
// area, as the expected bytes in the saving test show.
const QString TextStore = QStringLiteral("Daten/12Speicher.txt");
// The lock store holds one line per pupil: the four name fields, then eight 0/1 flags, one per
// area, where 1 marks a locked area.
const QString LockStore = QStringLiteral("Daten/12Sperre.txt");
// This is the question asked when leaving with input that is not yet in the stores; the leaving
// tests expect it with a scripted answer.
const QString SaveQuestion = QStringLiteral("Wollen Sie die Eintragungen noch speichern?");
// Green is the back colour of a chosen formulation, a marked lead-in label and an enabled save
// button.
constexpr int Green = 0x80FF80; // C5
// White is the back colour of a formulation that is not chosen, or whose area is not the one
// shown.
constexpr int White = 0xFFFFFF; // C8

// Joins n zeros with commas, so zeros(3) gives "0,0,0"; the saving test uses zeros(8) for a lock
// line in which no area is locked.
QString zeros(int n) { return QStringList(n, QStringLiteral("0")).join(QLatin1Char(',')); }

// Builds on test::TestProgram, whose helpers the tests use directly: writeFile, readFile,
// readBytes, backups, settle, messages, clock, launcher and clipboard.
class KompetenzenTest : public test::TestProgram {
protected:
    // Class 2b of three pupils (Emre's clubs have a gap) with empty stores; every block cell names
    // its file, column and row ("sp1r0" is row 0 of column 1 of the speaking blocks), every lead-in
    // its row ("L4").
    void useSmallClass(const QString& className = QStringLiteral("2b"), const QString& halfYear = QStringLiteral("1"))
    {
        // The shipped data comes first and the files the tests depend on are overwritten after it,
        // so calling this again inside one test resets them.
        installShippedData();
        // Each record has an id, the class, surname, first name, sex, birth date, four club fields
        // and a place. The second pupil has clubs only in the second and fourth club fields, which
        // is the gap the club sentence must skip.
        writeFile(QStringLiteral("Daten/Namen.Txt"),
                  QStringLiteral("1,\"%1\",\"Meier\",\"Anna\",\"w\",\"05.03.2018\",\"Chor\",\"\",\"\",\"\",\"Ort\"\r\n"
                                 "2,\"%1\",\"Kaya\",\"Emre\",\"m\",\"11.11.2017\",\"\",\"Chor\",\"\",\"Tanz\",\"Ort\"\r\n"
                                 "3,\"%1\",\"Roth\",\"Ida\",\"w\",\"01.02.2018\",\"\",\"\",\"\",\"\",\"Ort\"\r\n")
                      .arg(className));
        // The sixth field is the current school year, the seventh the half-year, the eighth the
        // next school year and the ninth the conference date; the placeholder test reads these
        // back.
        writeFile(QStringLiteral("Daten/Basisdaten.txt"),
                  QStringLiteral("\"Schule\",\"\",\"\",\"Ort\",\"\",\"2026/2027\",\"%1\",\"2027/2028\",\"21.01.2027\",\"Frau Sommer\"\r\n")
                      .arg(halfYear));
        // Both stores start empty, so a later readBytes that returns nothing proves the window
        // wrote nothing.
        writeFile(TextStore, QString());
        writeFile(LockStore, QString());
        // The grade is the first character of the class name, so "2b" selects Sprechen2.Txt,
        // Lesen2.Txt and the other grade files.
        const QString grade = className.left(1);
        // The two numbers are columns and rows: one column of 16 rows gives the interest captions
        // in0 to in15, and a one-column file carries no column in its names.
        writeNamedBlocks(QStringLiteral("Interessen12.Txt"), QStringLiteral("in"), 1, 16);
        writeNamedBlocks(QStringLiteral("Sprechen%1.Txt").arg(grade), QStringLiteral("sp"), 3, 4);
        writeNamedBlocks(QStringLiteral("Lesen%1.Txt").arg(grade), QStringLiteral("le"), 6, 7);
        writeNamedBlocks(QStringLiteral("Schreiben%1.Txt").arg(grade), QStringLiteral("sc"), 6, 6);
        // The math file has 18 columns of six rows, and different option groups read different
        // columns: Option28 reads column 5, Option35 column 7 and Option34 column 18.
        writeNamedBlocks(QStringLiteral("Mathe%1.Txt").arg(grade), QStringLiteral("ma"), 18, 6);
        writeNamedBlocks(QStringLiteral("Bemerkungen%1.Txt").arg(grade), QStringLiteral("be"), 3, 8);
        writeNamedBlocks(QStringLiteral("Versetzung%1.Txt").arg(grade), QStringLiteral("ve"), 1, 4);
        writeNamedBlocks(QStringLiteral("Sportusw.Txt"), QStringLiteral("sport"), 1, 7);
        // There are 22 lead-ins, L0 to L21. Area 3 shows the first and the last of them in Label9
        // and Label10.
        writeNamedBlocks(QStringLiteral("Zwischentexte.Txt"), QStringLiteral("L"), 1, 22);
    }

    // Show returns the registered window through its base type, and the cast assumes it is a
    // Kompetenzen. Show returns nullptr when opening fails, so the test that expects that failure
    // calls registry.Show directly instead.
    Kompetenzen& open() { return *static_cast<Kompetenzen*>(registry.Show(WindowNames::Competences)); }

    // Opened, with a pupil chosen and an area shown.
    Kompetenzen& openAt(int pupil, int area)
    {
        // The area buttons stay disabled until a pupil is chosen, so the pupil must be chosen
        // before the area button is clicked.
        Kompetenzen& w = open();
        User::chooseItem(w.Combo1, pupil);
        User::click(w.Command1(area));
        return w;
    }

    // This is the process-wide registry; its windows outlive a single test body unless UnloadAll
    // is called.
    WindowRegistry& registry = WindowRegistry::instance();
};

TEST_F(KompetenzenTest, LoadAndTheFirstChoiceOfAPupil)
{
    // With no pupil chosen yet, the combo sits at 2500,2500, the hint label shows, and every area
    // button, the save button and the clear button are disabled.
    useSmallClass();
    Kompetenzen& w = open();
    EXPECT_EQ(w.caption(), QStringLiteral("Interessen - Kompetenzen -  Bemerkungen "));
    EXPECT_EQ(w.Label2.caption(), QStringLiteral("2b"));
    ASSERT_EQ(w.Combo1.listCount(), 3);
    EXPECT_EQ(w.Combo1.list(0), QStringLiteral("Meier,  Anna"));
    EXPECT_EQ(std::pair(w.Combo1.left(), w.Combo1.top()), std::pair(2500, 2500));
    for (int area = 0; area < 8; ++area)
        EXPECT_FALSE(w.Command1(area).enabled()) << area;
    EXPECT_FALSE(w.Command2.enabled());
    EXPECT_FALSE(w.Command4.enabled());
    EXPECT_EQ(w.Command3.backColor(), 0x8080FF);
    EXPECT_TRUE(w.Label7.visible());
    EXPECT_EQ(w.Command1(4).caption(), QStringLiteral("Mathe Zahlen Operationen"));
    EXPECT_EQ(w.Command1(4).toolTip(), QStringLiteral("Eintragungen zu den Kompetenzen  Zahlen und Operationen"));
    EXPECT_EQ(w.Frame1(2).caption(), QStringLiteral("Lesen und mit Texten umgehen"));

    // Choosing index 1, the second pupil, moves the combo to the header at 8280,600, hides the
    // hint and enables the area buttons and the save button.
    User::chooseItem(w.Combo1, 1);
    EXPECT_FALSE(w.Label7.visible());
    EXPECT_EQ(std::pair(w.Combo1.left(), w.Combo1.top()), std::pair(8280, 600));
    EXPECT_TRUE(w.Command1(7).enabled());
    EXPECT_TRUE(w.Command2.enabled());
    EXPECT_EQ(w.Command2.backColor(), Green);
    // Area 0 is shown by default; the other area frames stay hidden until their button is clicked.
    EXPECT_TRUE(w.Frame1(0).visible());
    EXPECT_FALSE(w.Frame1(1).visible());
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("Emre"));
    // The button of the shown area takes its own colour, and the buttons of the other areas turn
    // grey.
    EXPECT_EQ(w.Command1(0).backColor(), 0xC0FFC0);
    EXPECT_EQ(w.Command1(1).backColor(), Colours::Grey);
    EXPECT_TRUE(w.Picture1.pictureFile().endsWith(QStringLiteral("SMILI.jpg")));

    // Captions from the grade's blocks, trimmed where the window trims them.
    EXPECT_EQ(w.Option1(15).caption(), QStringLiteral("in15"));
    // Each check traces a group to its column. For example, Option44 index 3 reads column 3 row 3
    // of the speaking file, and Check2 index 1 reads column 1 row 0 of the remarks because Check2
    // index 0 holds the club sentence.
    EXPECT_EQ(w.Option44(3).caption(), QStringLiteral("sp3r3"));
    EXPECT_EQ(w.Option45(0).caption(), QStringLiteral("le6r0"));
    EXPECT_EQ(w.Option24(5).caption(), QStringLiteral("sc6r5"));
    EXPECT_EQ(w.Option28(1).caption(), QStringLiteral("ma5r0"));
    EXPECT_EQ(w.Option35(1).caption(), QStringLiteral("ma7r1"));
    EXPECT_EQ(w.Option34(3).caption(), QStringLiteral("ma18r3"));
    EXPECT_EQ(w.Option23(7).caption(), QStringLiteral("be3r7"));
    EXPECT_EQ(w.Option21(3).caption(), QStringLiteral("ve3"));
    EXPECT_EQ(w.Check2(1).caption(), QStringLiteral("be1r0"));
    EXPECT_EQ(w.Check3(7).caption(), QStringLiteral("be2r7"));
    EXPECT_EQ(w.Check1(2).caption(), QStringLiteral("sport4"));
    // Emre's clubs, Club1 empty and Club2 and Club4 filled, are named in order.
    EXPECT_EQ(w.Check2(0).caption(), QStringLiteral("Emre hat an den Arbeitsgemeinschaften 'Chor' und 'Tanz' teilgenommen"));

    // In area 3 the other areas' text boxes stay visible but disabled, except box 0, which is
    // hidden.
    User::click(w.Command1(3));
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("L0"));
    EXPECT_EQ(w.Label10.caption(), QStringLiteral("L21"));
    EXPECT_TRUE(w.Text1(1).visible());
    EXPECT_FALSE(w.Text1(1).enabled());
    EXPECT_TRUE(w.Text1(3).enabled());
    EXPECT_FALSE(w.Text1(0).visible());
    EXPECT_EQ(w.Text1(1).backColor(), 0xC0E0FF);
    EXPECT_EQ(w.Text1(3).backColor(), 0xFFFFC0);
    // Clicking area 5 colours its button and its frame the same.
    User::click(w.Command1(5));
    EXPECT_EQ(w.Command1(5).backColor(), 0xC0E0FF);
    EXPECT_EQ(w.Frame1(5).backColor(), 0xC0E0FF);

    // The help button starts Word on a help document given by a backslash path; the launcher
    // records the command line instead of starting a process.
    User::click(w.Command8);
    EXPECT_EQ(launcher->commandLines, QStringList{QStringLiteral("Winword.exe Texte\\Hilfe3.doc")});
}

TEST_F(KompetenzenTest, GradeAndHalfYearDecideWhatAreasFourAndSevenShow)
{
    // Each case fixes the class, the half-year, whether the times tables row shows in area 4,
    // which lead-in Label12 carries, and whether area 7 offers promotion options or the closing
    // options.
    struct Case { const char* className; const char* halfYear; bool timesTables; const char* label12; bool promotion; bool closingsShown; };
    const Case cases[] = {
        {"1a", "2", false, "L20", true, false},
        {"2a", "1", true, "L4", false, true},
        {"2a", "2", true, "L4", true, false},
    };
    for (const Case& c : cases) {
        // For example, grade 1 in half-year 2 has no times tables and shows L20 in Label12, offers
        // promotion and disables the first closing; grade 2 in half-year 1 shows the times tables
        // and L4, hides promotion and enables the closings.
        useSmallClass(QString::fromLatin1(c.className), QString::fromLatin1(c.halfYear));
        Kompetenzen& w = openAt(0, 4);
        const std::string name = std::string(c.className) + " " + c.halfYear;
        EXPECT_EQ(w.Label12.caption(), QString::fromLatin1(c.label12)) << name;
        EXPECT_EQ(w.Label15.visible(), c.timesTables) << name;
        EXPECT_EQ(w.Option25(4).visible(), c.timesTables) << name;
        User::click(w.Command1(7));
        EXPECT_EQ(w.Option21(0).visible(), c.promotion) << name;
        EXPECT_TRUE(w.Option23(0).visible()) << name;
        EXPECT_EQ(w.Option23(0).enabled(), c.closingsShown) << name;
        EXPECT_EQ(w.Option23(7).visible(), c.closingsShown) << name;
        // Unloading and settling lets the next case start from freshly written files and a newly
        // built window.
        registry.UnloadAll();
        settle();
    }
}

// Each click composes its area from the pupil's parts, with the lead-in as it reads at the moment
// of the click, and passes it through the full placeholder set.
TEST_F(KompetenzenTest, ClicksComposeTheirAreas)
{
    useSmallClass(QStringLiteral("2b"), QStringLiteral("2"));
    Kompetenzen& w = openAt(1, 1);
    // Option2 reads speaking column 1 and Option44 column 3; the area text joins their two
    // sentences in column order, giving "sp1r1. sp3r2.".
    User::click(w.Option2(1));
    User::click(w.Option44(2));
    EXPECT_EQ(w.Text1(1).text(), QStringLiteral("sp1r1. sp3r2."));
    EXPECT_EQ(w.Option2(1).backColor(), Green);
    EXPECT_EQ(w.Option3(0).backColor(), White);

    User::click(w.Command1(2));
    // This reading formulation has no period of its own. Adding Option45 appends "le6r0." after a
    // space.
    User::click(w.Option7(3));
    EXPECT_EQ(w.Text1(2).text(), QStringLiteral("le4r3"));
    User::click(w.Option45(0));
    EXPECT_EQ(w.Text1(2).text(), QStringLiteral("le4r3 le6r0."));
    // Only the area shown carries marks.
    EXPECT_EQ(w.Option2(1).backColor(), White);

    User::click(w.Command1(4));
    User::click(w.Option15(2));
    // The first Option15 choice brings lead-in L4 in front of it and marks Label12 green.
    EXPECT_EQ(w.Text1(4).text(), QStringLiteral("L4 ma2r2."));
    EXPECT_EQ(w.Label12.backColor(), Green);
    // A choice in Option35 replaces the Option15 sentence and unmarks Option15's button. A later
    // Option15 choice is then appended after ma7r1.
    User::click(w.Option35(1));
    EXPECT_EQ(w.Text1(4).text(), QStringLiteral("L4 ma7r1"));
    EXPECT_EQ(w.Option15(2).backColor(), White);
    User::click(w.Option15(0));
    EXPECT_EQ(w.Text1(4).text(), QStringLiteral("L4 ma7r1 ma2r0."));
    User::click(w.Option28(1));
    // Option14 has lead-in L3, which goes in front of everything chosen before, and the Option28
    // sentence ends the text. That gives "L3 ma1r4. L4 ma7r1 ma2r0. ma5r0.".
    User::click(w.Option14(4));
    EXPECT_EQ(w.Text1(4).text(), QStringLiteral("L3 ma1r4. L4 ma7r1 ma2r0. ma5r0."));
    EXPECT_EQ(w.Option28(1).backColor(), Green);

    User::click(w.Command1(6));
    User::click(w.Option34(0));
    EXPECT_EQ(w.Text1(6).text(), QStringLiteral("L18 ma18r0. "));

    User::click(w.Command1(0));
    // Each ticked sports box adds "sportN. " in box order.
    User::click(w.Check1(0));
    User::click(w.Check1(2));
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral("sport0. sport4. "));
    // Choosing an interest puts a line with the first name and the interest, ended by CRLF, in
    // front of the sports sentences. Option1 index 0 removes that line again.
    User::click(w.Option1(3));
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral("Emre in3.\r\nsport0. sport4. "));
    EXPECT_EQ(w.Option1(3).backColor(), Green);
    User::click(w.Option1(0));
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral("sport0. sport4. "));
}

// A text typed into a box reached without a click is the teacher's own: leaving the box locks the
// area, so that no formulation can compose it away.
TEST_F(KompetenzenTest, TypedTextLocksItsAreaWhenTheBoxIsLeft)
{
    useSmallClass(QStringLiteral("2b"), QStringLiteral("2"));
    Kompetenzen& w = openAt(1, 1);
    // The box is reached by focus alone, with no formulation clicked, so the typed text counts as
    // the teacher's own.
    User::focus(w.Text1(1));
    User::typeText(w.Text1(1), QStringLiteral("Spricht frei vor der Klasse."));
    // Moving focus to the combo leaves the box: the frame is disabled, the lock picture shows, and
    // the typed text stays.
    User::focus(w.Combo1);
    EXPECT_FALSE(w.Frame1(1).enabled());
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_EQ(w.Text1(1).text(), QStringLiteral("Spricht frei vor der Klasse."));

    // Emptied by hand, the area stays locked: only "Aktuelle Eingabe neu" opens it again.
    while (!w.Text1(1).text().isEmpty())
        User::typeBackspace(w.Text1(1));
    // Even with the box emptied by hand, leaving it does not unlock the area.
    User::focus(w.Combo1);
    EXPECT_FALSE(w.Frame1(1).enabled());
    EXPECT_TRUE(w.Picture2.visible());
}

TEST_F(KompetenzenTest, RemarksByHalfYear)
{
    // Each case gives the expected area-7 text after the two remark ticks, after a closing click,
    // and after a promotion click.
    struct Case { const char* halfYear; const char* phrases; const char* closed; const char* promoted; };
    const Case cases[] = {
        {"1", "L19 be2r1 und be2r5 ", "L19 be2r1 und be2r5 be3r2.", "L19 be2r1 und be2r5 be3r2."},
        {"2", "L19 be2r1 und be2r5 be3r0", "L19 be2r1 und be2r5 be3r0", "L19 be2r1 und be2r5 be3r0\r\nve1."},
    };
    for (const Case& c : cases) {
        useSmallClass(QStringLiteral("2b"), QString::fromLatin1(c.halfYear));
        Kompetenzen& w = openAt(0, 7);
        // Two remarks from column 2 are joined with "und" behind lead-in L19. In half-year 1 a
        // trailing space waits for a closing; in half-year 2 the first closing, be3r0, is already
        // appended.
        User::click(w.Check3(1));
        User::click(w.Check3(5));
        EXPECT_EQ(w.Text1(7).text(), QString::fromLatin1(c.phrases)) << c.halfYear;
        EXPECT_EQ(w.Label5.backColor(), Green);
        // A click happens only where the option is visible. In half-year 2 the closing Option23(2)
        // is not clicked and the text stays the same; in half-year 1 the promotion Option21(1) is
        // not clicked.
        if (w.Option23(2).visible())
            User::click(w.Option23(2));
        EXPECT_EQ(w.Text1(7).text(), QString::fromLatin1(c.closed)) << c.halfYear;
        // In half-year 2 the promotion sentence goes on a new line after CRLF.
        if (w.Option21(1).visible())
            User::click(w.Option21(1));
        EXPECT_EQ(w.Text1(7).text(), QString::fromLatin1(c.promoted)) << c.halfYear;
        // The chosen closing keeps its mark only; in half-year 2 the first closing is marked.
        EXPECT_EQ(w.Option23(2).value(), false) << c.halfYear;
        EXPECT_EQ(w.Option23(c.halfYear[0] == '1' ? 2 : 0).backColor(), Green) << c.halfYear;

        // With both remarks unticked and the column 1 remark ticked, half-year 1 loses its
        // closing. Half-year 2 keeps its promotion line.
        User::click(w.Check3(1));
        User::click(w.Check3(5));
        User::click(w.Check2(1));
        EXPECT_EQ(w.Text1(7).text(), c.halfYear[0] == '1' ? QStringLiteral("be1r0.\r\n") : QStringLiteral("be1r0.\r\nve1."))
            << c.halfYear;
        // Ticking the club sentence puts it first, ended with a period and a space, in front of
        // the remarks.
        User::click(w.Check2(0));
        EXPECT_TRUE(w.Text1(7).text().startsWith(QStringLiteral("Anna hat an der Arbeitsgemeinschaft 'Chor' teilgenommen. be1r0.\r\n")));
        registry.UnloadAll();
        settle();
    }
}

// Placeholders of the full set, in a composition and in a double-click insertion.
TEST_F(KompetenzenTest, TheFullPlaceholderSet)
{
    useSmallClass(QStringLiteral("2b"), QStringLiteral("2"));
    // A single promotion row with placeholders replaces the generated file, so Option21(0)
    // composes it.
    writeFile(QStringLiteral("Daten/Versetzung2.Txt"),
              QStringLiteral("1,\"<Vorname> besucht im Schuljahr <Nextschj> <ihr/sein>e neue Klasse\"\r\n"));
    Kompetenzen& w = openAt(1, 7);
    User::click(w.Option21(0));
    // <Vorname> becomes the first name, <Nextschj> the master data's next school year, and
    // <ihr/sein> becomes "sein" because the pupil's sex field is "m".
    EXPECT_EQ(w.Text1(7).text(), QStringLiteral("Emre besucht im Schuljahr 2027/2028 seine neue Klasse."));

    User::click(w.Command1(0));
    // A double-click at position 0 inserts the clipboard text with its placeholders replaced from
    // the master data and the pupil, and a space in front.
    User::click(w.Text1(0));
    clipboard->setText(QStringLiteral("Konferenz <Konferenz>, <Er/Sie> <Schuljahr>"));
    User::dblClickAt(w.Text1(0), 0);
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral(" Konferenz 21.01.2027, Er 2026/2027"));
}

// A caption filled from the files shows its "&" as it stands, not as the mark of a shortcut key:
// a club of the master data, a formulation of the text blocks.
TEST_F(KompetenzenTest, CaptionsFromTheFilesShowTheirAmpersand)
{
    useSmallClass(QStringLiteral("2b"), QStringLiteral("2"));
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              QStringLiteral("1,\"2b\",\"Meier\",\"Anna\",\"w\",\"05.03.2018\",\"Kunst & Werken\",\"\",\"\",\"\",\"Ort\"\r\n"));
    writeFile(QStringLiteral("Daten/Sprechen2.Txt"),
              readFile(QStringLiteral("Daten/Sprechen2.Txt")).replace(QStringLiteral("sp1r0"), QStringLiteral("hört zu &erzählt")));
    // QKeySequence::mnemonic reads the shortcut from the widget's raw text; an empty result means
    // the "&" shown is not an active shortcut mark.
    const auto shortcutMark = [](const Control& c) {
        // The cast assumes the control's widget is a button, which holds for the option and check
        // controls passed here.
        return QKeySequence::mnemonic(static_cast<const QAbstractButton*>(c.widget())->text());
    };
    Kompetenzen& w = openAt(0, 1);
    EXPECT_EQ(w.Option2(0).caption(), QStringLiteral("hört zu &erzählt"));
    EXPECT_TRUE(shortcutMark(w.Option2(0)).isEmpty());
    User::click(w.Option2(0));
    // The composed text keeps the single "&" exactly as the block file has it.
    EXPECT_EQ(w.Text1(1).text(), QStringLiteral("hört zu &erzählt. "));
    User::click(w.Command1(7));
    EXPECT_EQ(w.Check2(0).caption(), QStringLiteral("Anna hat an der Arbeitsgemeinschaft 'Kunst & Werken' teilgenommen"));
    EXPECT_TRUE(shortcutMark(w.Check2(0)).isEmpty());
}

// The club sentence of the pupil chosen next takes the lines it needs while the remarks show.
TEST_F(KompetenzenTest, TheRowOfTheClubSentenceGrowsForThePupilChosenNext)
{
    useSmallClass();
    writeTwoClubMembers(QStringLiteral("2b"));
    Kompetenzen& w = openAt(0, 7);
    // The one-line height is taken while the first pupil is chosen and area 7 shows, and is
    // compared after switching to the second pupil.
    const int oneLine = w.Check2(0).height();
    User::chooseItem(w.Combo1, 1);
    EXPECT_TRUE(w.Frame1(7).visible());
    EXPECT_GT(w.Check2(0).height(), oneLine);
    EXPECT_TRUE(test::showsWholeText(w.Check2(0)));
    EXPECT_TRUE(test::readable(w.window()));
}

TEST_F(KompetenzenTest, LocksFollowTheTexts)
{
    useSmallClass();
    // Ida's interest text was stored with the flag 0.
    writeFile(TextStore, QStringLiteral("1,\"2b\",\"Meier\",\"Anna\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                        "2,\"2b\",\"Kaya\",\"Emre\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                        "3,\"2b\",\"Roth\",\"Ida\",\"Ida malt.\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    Kompetenzen& w = open();
    User::chooseItem(w.Combo1, 2);
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral("Ida malt."));
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_FALSE(w.Frame1(0).enabled());
    // Because the shown area is locked, the clear button is enabled and red.
    EXPECT_TRUE(w.Command4.enabled());
    EXPECT_EQ(w.Command4.backColor(), Colours::Red);

    // An empty box clicked stays open; a box with text clicked is locked at once.
    User::chooseItem(w.Combo1, 0);
    User::click(w.Command1(1));
    // Clicking an empty box leaves the area open, and the leave button's caption changes.
    User::click(w.Text1(1));
    EXPECT_FALSE(w.Picture2.visible());
    EXPECT_TRUE(w.Frame1(1).enabled());
    EXPECT_EQ(w.Command3.caption(), QStringLiteral("Alle Eingaben beenden"));
    User::click(w.Option2(0));
    // Once a formulation has filled the box, clicking into it locks the area at once.
    User::click(w.Text1(1));
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_FALSE(w.Frame1(1).enabled());

    // Leaving a pupil locks every area whose box shows text; its marks come back with it.
    User::click(w.Command1(2));
    // The area stays unlocked while the pupil is still chosen.
    User::click(w.Option4(1));
    EXPECT_FALSE(w.Picture2.visible());
    // Switching to another pupil shows that pupil's own state. Coming back, area 2 is locked
    // because it shows text, and its mark returns as a green colour while the option value stays
    // false.
    User::chooseItem(w.Combo1, 1);
    EXPECT_FALSE(w.Picture2.visible());
    EXPECT_EQ(w.Option4(1).backColor(), White);
    User::chooseItem(w.Combo1, 0);
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_EQ(w.Option4(1).backColor(), Green);
    EXPECT_FALSE(w.Option4(1).value());
}

// Choices stay with their pupil: a cleared area composes anew from what is chosen after it, and
// another pupil's choices never mix in.
TEST_F(KompetenzenTest, ChoicesStayWithTheirPupilAndClearingEmptiesTheArea)
{
    useSmallClass();
    Kompetenzen& w = openAt(0, 3);
    User::click(w.Option9(1));
    User::click(w.Option11(2));
    // Lead-in L0 sits between the column 1 sentence and the column 3 sentence of the writing area.
    EXPECT_EQ(w.Text1(3).text(), QStringLiteral("sc1r1 L0 sc3r2. "));
    User::chooseItem(w.Combo1, 1);
    User::click(w.Option12(0));
    // The second pupil's area 3 starts empty, so its first choice brings only its own lead-in and
    // sentence.
    EXPECT_EQ(w.Text1(3).text(), QStringLiteral("L1 sc4r0. "));
    User::chooseItem(w.Combo1, 0);
    // Returning to the first pupil restores both the text and its marks, including the lead-in
    // label.
    EXPECT_EQ(w.Text1(3).text(), QStringLiteral("sc1r1 L0 sc3r2. "));
    EXPECT_EQ(w.Option9(1).backColor(), Green);
    EXPECT_EQ(w.Label9.backColor(), Green);

    // The clear button empties the shown area, removes the lock and its marks, and disables
    // itself. The next choice then composes from nothing.
    User::click(w.Command4);
    EXPECT_EQ(w.Text1(3).text(), QString());
    EXPECT_FALSE(w.Picture2.visible());
    EXPECT_FALSE(w.Command4.enabled());
    EXPECT_EQ(w.Option9(1).backColor(), White);
    User::click(w.Option13(3));
    EXPECT_EQ(w.Text1(3).text(), QStringLiteral("L2 sc5r3."));

    // Area 0: the interest goes back to "none" and the sports boxes are unticked.
    User::click(w.Command1(0));
    User::click(w.Check1(1));
    User::click(w.Option1(2));
    // Clicking the filled box locks area 0, so the clear button becomes active for it.
    User::click(w.Text1(0));
    User::click(w.Command4);
    EXPECT_EQ(w.Text1(0).text(), QString());
    // Clearing area 0 selects Option1 index 0 again and unticks the sports boxes.
    EXPECT_TRUE(w.Option1(0).value());
    EXPECT_FALSE(w.Check1(1).value());
    User::click(w.Check1(3));
    EXPECT_EQ(w.Text1(0).text(), QStringLiteral("sport5. "));

    // Area 7 leaves the other areas' choices alone.
    User::click(w.Command1(7));
    User::click(w.Check3(0));
    User::click(w.Text1(7));
    // Clearing area 7 unticks its remarks and leaves area 3's text as it was.
    User::click(w.Command4);
    EXPECT_EQ(w.Text1(7).text(), QString());
    EXPECT_FALSE(w.Check3(0).value());
    EXPECT_EQ(w.Text1(3).text(), QStringLiteral("L2 sc5r3."));
}

TEST_F(KompetenzenTest, SavingWritesBothStoresAndTheCopiesOfTheDay)
{
    useSmallClass();
    Kompetenzen& w = openAt(1, 1);
    // Choosing a pupil never saves.
    EXPECT_EQ(readBytes(TextStore), QByteArray());
    User::click(w.Option3(2));
    User::click(w.Command1(6));
    User::click(w.Option29(0));
    User::click(w.Command2);
    // The expected store has the second pupil's speaking text in field 6 and area 6 text in field
    // 11, with every other field empty.
    const QByteArray texts = "1,\"2b\",\"Meier\",\"Anna\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                             "2,\"2b\",\"Kaya\",\"Emre\",\"\",\"sp2r2. \",\"\",\"\",\"\",\"\",\"L13 ma13r0. \",\"\"\r\n"
                             "3,\"2b\",\"Roth\",\"Ida\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    // The composed texts are locked once the pupil is left, not before.
    const QByteArray locks = ("1,\"2b\",\"Meier\",\"Anna\"," + zeros(8) + "\r\n2,\"2b\",\"Kaya\",\"Emre\"," + zeros(8)
                              + "\r\n3,\"2b\",\"Roth\",\"Ida\"," + zeros(8) + "\r\n").toLatin1();
    EXPECT_EQ(readBytes(TextStore), texts);
    EXPECT_EQ(readBytes(LockStore), locks);
    // Each save writes a copy of both stores into Daten/Sicherheit, named after the store with the
    // test clock's date appended.
    EXPECT_EQ(backups(), (QStringList{QStringLiteral("12Speicher09.12.2026.txt"), QStringLiteral("12Sperre09.12.2026.txt")}));
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Sicherheit/12Speicher09.12.2026.txt")), texts);

    // Moving the test clock to another day makes the next save write two new copies beside the
    // first two, four in all.
    clock->date = QDate(2026, 3, 5);
    User::chooseItem(w.Combo1, 0);
    User::click(w.Command2);
    // Leaving the second pupil locked its two filled areas, 1 and 6, which shows as flags 1 in the
    // second and seventh flag fields.
    EXPECT_TRUE(readBytes(LockStore).contains("2,\"2b\",\"Kaya\",\"Emre\",0,1,0,0,0,0,1,0\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("Daten/Sicherheit/12Sperre05.03.2026.txt")), readBytes(LockStore));
    EXPECT_EQ(backups().size(), 4);
}

// A save that fails for several files at once is one message that names each of them.
TEST_F(KompetenzenTest, ASaveThatFailsForSeveralFilesIsOneMessageNamingThemAll)
{
    // Each case names a path part to fail on and the files the one message must name, with
    // backslash paths.
    struct Case { const char* readOnly; QStringList named; };
    const Case cases[] = {
        {"/Daten/", {QStringLiteral("Daten\\12Speicher.txt"), QStringLiteral("Daten\\12Sperre.txt")}},
        {"/Sicherheit/", {QStringLiteral("Daten\\Sicherheit\\12Speicher09.12.2026.txt"),
                          QStringLiteral("Daten\\Sicherheit\\12Sperre09.12.2026.txt")}},
    };
    useSmallClass();
    Kompetenzen& w = openAt(1, 1);
    User::click(w.Option2(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        // The predicate fails every write whose path contains the case's folder part: first the
        // two stores, then the two dated copies.
        Files::setWriteFailure([&c](const QString& file) { return file.contains(QLatin1String(c.readOnly)); });
        // The shown messages are cleared so that the count of one refers to this case only.
        messages->clearShown();
        messages->expect(QStringLiteral("Die folgenden Dateien konnten nicht gespeichert werden."));
        User::click(w.Command2);
        messages->verifyDone();
        ASSERT_EQ(messages->shown().size(), 1u);
        for (const QString& file : c.named)
            EXPECT_TRUE(messages->shown().front().prompt.contains(file)) << file.toStdString();
    }
    // Without this reset the failure predicate would stay set for later writes.
    Files::setWriteFailure(nullptr);
}

TEST_F(KompetenzenTest, LeavingAsksOnlyWhereInputWouldBeLost)
{
    useSmallClass();
    // Before any pupil: no question.
    registry.Load(WindowNames::Insertion);
    User::click(open().Command3);
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Insertion));

    struct Case { int answer; bool saved; };
    // vbNo leaves without saving; vbYes saves the speaking text first. In both cases the window
    // unloads.
    for (const Case c : {Case{vbNo, false}, Case{vbYes, true}}) {
        Kompetenzen& w = openAt(0, 1);
        User::click(w.Option2(0));
        messages->expect(SaveQuestion, c.answer);
        User::click(w.Command3);
        // The question's style and title are checked as the message recorder captured them.
        EXPECT_EQ(messages->shown().back().style, 36);
        EXPECT_EQ(messages->shown().back().title, QStringLiteral("Zeugnistexte"));
        settle();
        EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
        EXPECT_EQ(readFile(TextStore).contains(QStringLiteral("\"sp1r0. \"")), c.saved) << c.answer;
    }

    // A save that fails keeps the window and its text.
    Kompetenzen& w = openAt(1, 1);
    User::click(w.Option2(1));
    // A failing write of the text store after answering yes shows its own message and keeps the
    // window loaded.
    Files::setWriteFailure([](const QString& file) { return file.endsWith(QStringLiteral("12Speicher.txt")); });
    messages->expect(SaveQuestion, vbYes);
    messages->expect(QStringLiteral("Daten\\12Speicher.txt konnte nicht gespeichert werden"));
    User::click(w.Command3);
    settle();
    EXPECT_TRUE(registry.IsLoaded(WindowNames::Competences));
    Files::setWriteFailure(nullptr);

    // The main menu asks only while something differs from the stores.
    auto& start = *static_cast<GsStart*>(registry.Show(WindowNames::Start));
    messages->expect(SaveQuestion, vbYes);
    User::click(start.Command1(3));
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
    EXPECT_TRUE(readFile(TextStore).contains(QStringLiteral("\"sp1r1. \"")));
    // Button 1 opens the competences window again. With only a pupil chosen, button 3 unloads it
    // without a scripted question.
    User::click(start.Command1(1));
    User::chooseItem(registry.find<Kompetenzen>(WindowNames::Competences)->Combo1, 2);
    User::click(start.Command1(3));
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));

    // The title bar leaves as "Abbrechen" does: a pupil chosen and nothing changed is no input.
    User::click(start.Command1(1));
    Kompetenzen& again = *registry.find<Kompetenzen>(WindowNames::Competences);
    User::chooseItem(again.Combo1, 2);
    // Closing through the title bar follows the same rule as button 3.
    again.window()->close();
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
}

TEST_F(KompetenzenTest, MissingAndOverlongFiles)
{
    // Without a pupil list the window cannot work: it says so and goes back to the start page.
    useSmallClass();
    // Without the pupil list, two messages follow, Show returns nullptr, and both windows are
    // unloaded.
    QFile::remove(path(QStringLiteral("Daten/Namen.Txt")));
    registry.Load(WindowNames::Insertion);
    messages->expect(QStringLiteral("Daten\\Namen.Txt ist nicht vorhanden"));
    messages->expect(QStringLiteral("Die Namensliste Daten\\Namen.Txt enthält keine Kinder"));
    EXPECT_EQ(registry.Show(WindowNames::Competences), nullptr);
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Insertion));
    messages->verifyDone();

    // A missing block file leaves its captions empty; an overlong one is read as far as kept;
    // missing stores are made from the list.
    useSmallClass();
    QFile::remove(path(QStringLiteral("Daten/Mathe2.Txt")));
    QFile::remove(path(TextStore));
    // Thirty lead-ins are written; the window reads only the first 26 and says so, so L7 still
    // shows.
    writeNamedBlocks(QStringLiteral("Zwischentexte.Txt"), QStringLiteral("L"), 1, 30);
    messages->expect(QStringLiteral("Daten\\Mathe2.Txt ist nicht vorhanden"));
    messages->expect(QStringLiteral("Es werden nur die ersten 26 Einträge gelesen."));
    Kompetenzen& w = openAt(0, 4);
    EXPECT_EQ(w.Option14(0).caption(), QString());
    EXPECT_EQ(w.Label15.caption(), QStringLiteral("L7"));
    // The missing text store is rebuilt from the pupil list, one line per pupil with empty texts.
    EXPECT_TRUE(readFile(TextStore).startsWith(QStringLiteral("1,\"2b\",\"Meier\",\"Anna\",\"\",")));
    registry.UnloadAll();
    settle();
    messages->verifyDone();

    // A pupil list cut off in its second record: the window works, but writes no store.
    useSmallClass();
    // The second record breaks off inside a quoted field. The list counts as damaged: the save
    // button stays disabled, and leaving writes no store and no backup.
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              QStringLiteral("1,\"2b\",\"Meier\",\"Anna\",\"w\",\"05.03.2018\",\"\",\"\",\"\",\"\",\"Ort\"\r\n2,\"2b\",\"Ka"));
    messages->expect(QStringLiteral("Daten\\Namen.Txt ist beschädigt"));
    messages->expect(QStringLiteral("Die Namensliste Daten\\Namen.Txt ist beschädigt"));
    Kompetenzen& damaged = openAt(0, 1);
    EXPECT_FALSE(damaged.Command2.enabled());
    User::click(damaged.Option2(0));
    User::click(damaged.Command3);
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
    EXPECT_EQ(readBytes(TextStore), QByteArray());
    EXPECT_TRUE(backups().isEmpty());
}

// The teacher's road: a grade 2 class composes all eight areas of a pupil from the shipped
// formulations and finds them in the store.
TEST_F(KompetenzenTest, AllEightAreasFromTheShippedFormulations)
{
    installShippedData();
    // Changing the shipped class "3a" to "2a" makes the window use the grade 2 block files.
    writeFile(QStringLiteral("Daten/Namen.Txt"),
              readFile(QStringLiteral("Daten/Namen.Txt")).replace(QStringLiteral("\"3a\""), QStringLiteral("\"2a\"")));
    auto& start = *static_cast<GsStart*>(registry.Show(WindowNames::Start));
    // The start page's button 1 opens the window, which is then found in the registry.
    User::click(start.Command1(1));
    Kompetenzen& w = *registry.find<Kompetenzen>(WindowNames::Competences);
    ASSERT_TRUE(w.shown());
    User::chooseItem(w.Combo1, 0);

    User::click(w.Option1(1));
    User::click(w.Check1(0));
    // The rendered images are written out for inspection; nothing here compares them.
    test::renderToPng(w.window(), QStringLiteral("Kompetenzen-area0.png"));
    // Each entry is an area and its clicks as pairs of option group number and index; the number
    // matches the OptionNN member that OptionGroup returns.
    const std::initializer_list<std::pair<int, std::vector<std::pair<int, int>>>> choices = {
        {1, {{2, 0}, {3, 1}, {44, 0}}},
        {2, {{4, 1}, {5, 0}, {6, 2}, {7, 0}}},
        {3, {{9, 0}, {11, 1}, {13, 0}, {24, 0}}},
        {4, {{14, 0}, {35, 0}, {15, 0}, {16, 1}, {28, 1}, {25, 0}}},
        {5, {{17, 0}, {19, 1}, {27, 0}}},
        {6, {{29, 0}, {30, 0}, {34, 0}}},
    };
    for (const auto& [area, clicks] : choices) {
        User::click(w.Command1(area));
        for (auto [group, index] : clicks)
            User::click(w.OptionGroup(group)(index));
        if (area == 4)
            test::renderToPng(w.window(), QStringLiteral("Kompetenzen-area4.png"));
    }
    User::click(w.Command1(7));
    User::click(w.Check2(0));
    User::click(w.Check3(0));
    User::click(w.Check3(2));
    User::click(w.Option23(1));
    test::renderToPng(w.window(), QStringLiteral("Kompetenzen-area7.png"));

    // Only areas 0, 1, 4 and 7 are compared word for word; the other areas are checked only to be
    // non-empty before saving.
    const QString texts[8] = {
        QStringLiteral("Lea interessiert sich besonders für Tiere und erzählt gern von ihnen.\r\n"
                       "Lea hat das Frühschwimmerabzeichen 'Seepferdchen' erworben. "),
        QStringLiteral("Lea erzählt und berichtet zusammenhängend, anschaulich und gut verständlich. Mündliche "
                       "Arbeitsaufträge versteht sie meistens und setzt sie um. In Gesprächen hört sie aufmerksam zu, "
                       "hält die Gesprächsregeln ein und begründet ihre Meinung."),
        QString(), QString(),
        QStringLiteral("Im Zahlenraum bis 100 orientiert sich Lea sicher und kennt den Aufbau der Zahlen aus Zehnern "
                       "und Einern. Plus- und Minusaufgaben im Zahlenraum bis 100 löst sie auch mit Zehnerüberschreitung "
                       "sicher und schnell. Rechengeschichten und einfache Sachaufgaben löst sie meist selbstständig und "
                       "richtig. Sie kann ihre Rechenwege verständlich erklären. Die Einmaleinsreihen beherrscht sie "
                       "sicher und auswendig."),
        QString(), QString(),
        QStringLiteral("Lea hat an den Arbeitsgemeinschaften 'Chor' und 'Tanz-AG' teilgenommen. \r\n"
                       "Lea brachte viel Hilfsbereitschaft und gute Ideen in den Unterricht ein."),
    };
    for (int area : {0, 1, 4, 7})
        EXPECT_EQ(w.Text1(area).text(), texts[area]) << area;
    QStringList shown;
    for (int area = 0; area < 8; ++area)
        shown << w.Text1(area).text();

    // Saving and then leaving raises no message, and the store's first line holds the pupil's name
    // fields followed by the eight shown texts, each quoted.
    User::click(w.Command2);
    User::click(w.Command3);
    settle();
    EXPECT_FALSE(registry.IsLoaded(WindowNames::Competences));
    EXPECT_TRUE(messages->shown().empty());
    const QString stored = readFile(TextStore);
    QStringList quoted;
    for (const QString& text : shown) {
        EXPECT_FALSE(text.isEmpty());
        quoted << QLatin1Char('"') + text + QLatin1Char('"');
    }
    EXPECT_TRUE(stored.startsWith(QStringLiteral("1,\"2a\",\"Becker\",\"Lea\",") + quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")));
}

// A teacher's own formulation stands whole in a row that grows to its lines, up to a few lines; a
// longer one shows what its row holds and the rest as its tool tip. Nothing overlaps, nothing
// leaves its group, its area or the window.
TEST_F(KompetenzenTest, ALongOwnFormulationIsReadable)
{
    // Each case pairs a formulation length with whether the row must show it whole or only in
    // part.
    for (const test::OwnFormulation& c : test::OwnFormulations) {
        SCOPED_TRACE(c.length);
        installShippedData();
        writeFile(QStringLiteral("Daten/Namen.Txt"),
                  readFile(QStringLiteral("Daten/Namen.Txt")).replace(QStringLiteral("\"3a\""), QStringLiteral("\"2a\"")));
        const QString formulation = test::formulationOf(c.length);
        // One shipped math formulation is swapped for a generated text of the case's length.
        replaceCell(QStringLiteral("Daten/Mathe2.Txt"), QStringLiteral("bis 100 orientiert sich <Vorname> sicher"), formulation);
        Kompetenzen& w = openAt(0, 4);
        // The caption must equal the formulation, so the window does not cut the text itself.
        ASSERT_EQ(w.Option14(1).caption(), formulation);
        EXPECT_EQ(static_cast<bool>(test::showsWholeText(w.Option14(1))), c.whole);
        EXPECT_TRUE(test::readable(w.window()));
        test::renderToPng(w.window(), QStringLiteral("Kompetenzen-formulation%1.png").arg(c.length));
        registry.UnloadAll();
        settle();
    }
}

// Every shipped formulation and lead-in is readable whole where the teacher chooses it, in both
// grades and half-years: a long one takes a second line in its column.
TEST_F(KompetenzenTest, EveryShippedCaptionIsShownWhole)
{
    // The class name carries its quotes because the replacement targets the quoted field in the
    // pupil list.
    for (const char* className : {"\"1a\"", "\"2a\""}) {
        for (const char* halfYear : {"1", "2"}) {
            SCOPED_TRACE(std::string(className) + " " + halfYear);
            installShippedData();
            writeFile(QStringLiteral("Daten/Namen.Txt"),
                      readFile(QStringLiteral("Daten/Namen.Txt")).replace(QStringLiteral("\"3a\""), QLatin1String(className)));
            // The half-year follows the school year in the master data, so the pair is replaced
            // together.
            writeFile(QStringLiteral("Daten/Basisdaten.txt"),
                      readFile(QStringLiteral("Daten/Basisdaten.txt"))
                          .replace(QStringLiteral("\"2026/2027\",\"1\""), QStringLiteral("\"2026/2027\",\"%1\"").arg(QLatin1String(halfYear))));
            // The pupil with the most clubs has the longest club sentence.
            Kompetenzen& w = openAt(5, 0);
            // A caption wraps to the button's width; its lines must fit the height.
            w.Command1.forEach([](int, CommandButton& b) {
                const int lines = test::lookOf(b).inkLines;
                EXPECT_LE(lines * b.widget()->fontMetrics().lineSpacing(), b.widget()->height()) << b.caption().toStdString();
            });
            for (int area = 0; area < Kompetenzen::Areas; ++area) {
                User::click(w.Command1(area));
                // Every child of the area frame that belongs to a control and is visible within
                // the window must show its whole text.
                for (QWidget* shown : w.Frame1(area).widget()->findChildren<QWidget*>()) {
                    const Control* c = Control::owning(shown);
                    if (c && shown->isVisibleTo(w.window())) {
                        EXPECT_TRUE(test::showsWholeText(*c)) << "area " << area;
                    }
                }
            }
            registry.UnloadAll();
            settle();
        }
    }
}

} // namespace
