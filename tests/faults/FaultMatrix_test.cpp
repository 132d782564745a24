// Every window against every fault of the files it reads or writes. A window is one row.
#include "app/GsStart.h"
#include "composition/GSAGFI.h"
#include "composition/GsArbeitsverhalten.h"
#include "composition/Kompetenzen.h"
#include "core/ActiveForm.h"
#include "editors/GSAenderung12.h"
#include "editors/GSAenderung34.h"
#include "editors/GSAVSVAenderung.h"
#include "FaultMatrix.h"
#include "insertion/Einfuegungen.h"
#include "masterdata/GsBasis.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"
#include "review/GsAnzeige.h"
#include "review/Listen.h"
#include "User.h"

using namespace zt;
using namespace zt::test;

namespace {

using F = Fault;

// Appended to the stem of every copy-of-the-day path below, as in
// Sicherheit\\AVSVspeicher09.12.2026.txt or "2aZeugnisse21 09.12.2026.odt", so those paths match
// what the program writes only on the test clock's day.
const QString BackupDate = QStringLiteral("09.12.2026"); // by the test clock
// Queued by visitEditor before the double click on Label1 in the defaults rows, where the input
// box asks for it during that click.
const QString Password = QStringLiteral("Wolkenbruch");

// Prefixes the name with the data folder in the backslash form the program uses, so
// data("Namen.Txt") yields "Daten\\Namen.Txt", read only, with no record limit and no silent
// faults; the arguments fill PathUse's fields in their declared order.
PathUse data(const QString& name, int use = Reads, int recordSlots = 0, std::vector<Fault> silent = {})
{
    return {QStringLiteral("Daten\\") + name, use, recordSlots, std::move(silent)};
}

// A store of the class that the window reads and writes, with its copy of the day. A store the
// teacher has not filled yet is empty or made anew.
std::vector<PathUse> store(const QString& stem)
{
    // Both entries of one store: the store itself, read and written with 36 record slots, where a
    // missing or empty file must pass without a message, and its copy of the day under Sicherheit,
    // which is only written. For "AVSVspeicher" this gives Daten\\AVSVspeicher.txt and
    // Daten\\Sicherheit\\AVSVspeicher09.12.2026.txt.
    return {data(stem + QStringLiteral(".txt"), ReadsAndWrites, 36, {F::MissingFile, F::EmptyFile}),
            data(QStringLiteral("Sicherheit\\") + stem + BackupDate + QStringLiteral(".txt"), Writes)};
}

// The data folder with no silent faults, so every row listing it expects a missing data folder to
// be reported.
const PathUse DataFolder{QStringLiteral("Daten"), Folder};
// Made when it is missing; the master data pass over it.
const PathUse BackupFolder{QStringLiteral("Daten\\Sicherheit"), Folder, 0, {F::MissingFolder}};
// A picture that cannot be shown is replaced by another one without a word.
const PathUse PictureFolder{QStringLiteral("Bild"), Folder, 0, {F::MissingFolder}};

// Appends the groups in the order given and keeps any duplicates, so a row's paths are faulted in
// exactly that order, fixed entries first and then the store or block groups.
std::vector<PathUse> join(std::initializer_list<std::vector<PathUse>> parts)
{
    std::vector<PathUse> all;
    for (const std::vector<PathUse>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A plain static_cast with no runtime check: the caller must pass the form of exactly this window
// type, which the row's window name decides.
template <class Window>
Window& as(Form& form)
{
    return static_cast<Window&>(form);
}

// The single registry through which the visits check loaded windows and leave them.
WindowRegistry& registry() { return WindowRegistry::instance(); }

// Commands 2 and 3 each hide themselves and show the other, which the two expectations check in
// turn; then the review is opened from the main menu, and LeaveAll is given both the review opened
// here and the start window itself.
void visitStart(Form& form, ScriptedInputBox&)
{
    auto& w = as<GsStart>(form);
    User::click(w.Command2);
    EXPECT_TRUE(w.Command3.visible());
    User::click(w.Command3);
    EXPECT_TRUE(w.Command2.visible());
    // The main menu notes its entry for the insertion dialog.
    User::click(w.Command1(ReviewEntries));
    EXPECT_TRUE(registry().IsLoaded(WindowNames::Review));
    registry().LeaveAll({WindowNames::Review, WindowNames::Start});
}

// Works on a pupil only when Combo1 holds at least one; the option and Command4 are clicked only
// when enabled, so the same visit serves cells whose data left them off. Command5 is clicked in
// every case and ends the visit.
void visitBehaviour(Form& form, ScriptedInputBox&)
{
    auto& w = as<GsArbeitsverhalten>(form);
    if (w.Combo1.listCount() > 0) {
        User::chooseItem(w.Combo1, 0);
        User::click(w.Command1);
        EXPECT_TRUE(w.Frame1.visible());
        if (w.Frame1.enabled())
            User::click(w.Option1(2));
        if (w.Command4.enabled())
            User::click(w.Command4);
    }
    User::click(w.Command5);
}

// Chooses item 0 without checking the combo's count, unlike visitBehaviour; this row also names
// the closesWith message of a window with no pupils.
void visitCompetences(Form& form, ScriptedInputBox&)
{
    auto& w = as<Kompetenzen>(form);
    User::chooseItem(w.Combo1, 0);
    User::click(w.Command1(1));
    EXPECT_TRUE(w.Frame1(1).visible());
    if (w.Frame1(1).enabled())
        User::click(w.Option2(1));
    if (w.Command2.enabled())
        User::click(w.Command2);
    User::click(w.Command3);
}

// The check box is tested through its widget's isEnabled, not an enabled() accessor; Command1(0)
// is clicked only when enabled, and Command1(1) ends the visit in every case.
void visitSupportClubs(Form& form, ScriptedInputBox&)
{
    auto& w = as<GSAGFI>(form);
    User::chooseItem(w.Combo1, 0);
    User::click(w.Command2(0));
    if (w.Check1(0).widget()->isEnabled())
        User::click(w.Check1(0));
    if (w.Command1(0).enabled())
        User::click(w.Command1(0));
    User::click(w.Command1(1));
}

// Loads a set, changes a line and saves the set as the current one; after the defaults, the
// password copy puts the current files over them.
void visitEditor(TextBlockEditor& w, CommandButton& load, CommandButton& area, TextBox& line, bool defaults,
                 ScriptedInputBox& inputs)
{
    User::click(load);
    // ASSERT, not EXPECT: without the save button the edit makes no sense, and the fatal failure
    // returns from visitEditor at once, skipping the edit, the save and the leave.
    ASSERT_TRUE(w.Command5.visible());
    User::click(area);
    // The typed text changes the chosen line, so the save that follows has something new to write.
    User::typeText(line, QStringLiteral(" neu"));
    User::click(w.Command5);
    if (defaults) {
        // Queued before the double click, because the password is asked for during it.
        inputs.answerNext(Password);
        User::dblClick(w.Label1);
    }
    // Command6 ends the visit, whether or not the defaults were copied.
    User::click(w.Command6);
}

void visitBehaviourEditor(Form& form, bool defaults, ScriptedInputBox& inputs)
{
    auto& w = as<GSAVSVAenderung>(form);
    // Load button 0 is taken for the defaults and button 1 for the current files; the area button
    // and the line differ for each of the three editors.
    visitEditor(w, w.Command1(defaults ? 0 : 1), w.Command4(1), w.Text2(1), defaults, inputs);
}

void visitGradeEditor(Form& form, bool defaults, ScriptedInputBox& inputs)
{
    auto& w = as<GSAenderung12>(form);
    // In this editor the load buttons are Command3, not Command1, and the area button is
    // Command1(3).
    visitEditor(w, w.Command3(defaults ? 0 : 1), w.Command1(3), w.Text2(1), defaults, inputs);
}

void visitGrade34Editor(Form& form, bool defaults, ScriptedInputBox& inputs)
{
    auto& w = as<GSAenderung34>(form);
    // In this editor the area button is Command2(0) and the line edited is Text1(1).
    visitEditor(w, w.Command1(defaults ? 0 : 1), w.Command2(0), w.Text1(1), defaults, inputs);
}

void visitInsertion(Form& form, ScriptedInputBox& inputs)
{
    auto& w = as<Einfuegungen>(form);
    // Row 2 is clicked only when the list has more than two rows; in the placeholder lists rows 0
    // and 1 are the header and the separator, which copy nothing, so row 2 is the first that must
    // fill the clipboard.
    if (w.List1.listCount() > 2) {
        User::chooseRow(w.List1, 2);
        EXPECT_FALSE(Clipboard::GetText().isEmpty());
    }
    // The snippet lists can be edited; each edit is saved at once.
    if (w.Command1(2).visible()) {
        inputs.answerNext(QStringLiteral("Ein neuer Eintrag"));
        User::click(w.Command1(2));
        EXPECT_EQ(w.List1.list(w.List1.listCount() - 1), QStringLiteral("Ein neuer Eintrag"));
        User::chooseRow(w.List1, 0);
        User::click(w.Command1(0));
    }
    // Left through the title bar rather than through one of its buttons.
    w.CloseByTitleBar();
}

void visitMasterData(Form& form, ScriptedInputBox& inputs)
{
    auto& w = as<GsBasis>(form);
    User::click(w.Command7(0));
    User::click(w.Command5);
    // Without Command4(2) the rest of the visit cannot run, so the fatal failure returns here.
    ASSERT_TRUE(w.Command4(2).visible());
    User::click(w.Command4(2));
    User::focus(w.Text2(1));
    User::typeText(w.Text2(1), QStringLiteral("Neu"));
    // Queued before Command2(0), which asks for the name during its click.
    inputs.answerNext(QStringLiteral("Garten-AG"));
    User::click(w.Command2(0));
    User::click(w.Command6);
    User::click(w.Command1(0));
    // "Ende" ends the program; the main menu leaves the window without it.
    registry().LeaveAll({WindowNames::MasterData});
}

void visitReview(Form& form, ScriptedInputBox&)
{
    auto& w = as<GsAnzeige>(form);
    // Both check boxes are set before Command1(0); Command1(1) must then be enabled and must put
    // text on the clipboard, and Command1(2) ends the visit.
    User::click(w.Check1(WorkPart));
    User::click(w.Check1(RemarksPart));
    User::click(w.Command1(0));
    EXPECT_TRUE(w.Command1(1).enabled());
    User::click(w.Command1(1));
    EXPECT_FALSE(Clipboard::GetText().isEmpty());
    User::click(w.Command1(2));
}

// "Zeugnisse mit  WinWord®  schreiben", answered Yes.
void visitReports(Form& form, ScriptedInputBox&)
{
    User::click(as<GsStart>(form).Command4);
    registry().LeaveAll({WindowNames::Start});
}

void visitHelp(Form& form, ScriptedInputBox&)
{
    // Command8 asks for the help document; the start window is then left through the registry.
    User::click(as<GsStart>(form).Command8);
    registry().LeaveAll({WindowNames::Start});
}

void visitLists(Form& form, ScriptedInputBox&)
{
    auto& w = as<Listen>(form);
    // Clicks list button 1 and then button 5, the "Beenden" that listRow uses, without checking
    // what list 1 produced.
    User::click(w.Command1(1));
    User::click(w.Command1(5));
}

// The grade editor's block files of one grade, named as current files or as their defaults.
std::vector<PathUse> gradeBlocks(const QString& grade, bool defaults, int use)
{
    // For grade "2" without defaults this yields Daten\\Sprechen2.Txt to Daten\\Versetzung2.Txt;
    // with defaults, Daten\\Standard\\Sprechen2Standard.Txt and so on; every file gets 11 record
    // slots.
    std::vector<PathUse> files;
    for (const char* stem : {"Sprechen", "Lesen", "Schreiben", "Mathe", "Bemerkungen", "Versetzung"}) {
        const QString name = QLatin1String(stem) + grade;
        files.push_back(defaults ? data(QStringLiteral("Standard\\") + name + QStringLiteral("Standard.Txt"), use, 11)
                                 : data(name + QStringLiteral(".Txt"), use, 11));
    }
    return files;
}

// The grade 3/4 block files with the records a window keeps of each: the editor's arrays, or
// the composition window's rows.
enum class Keeper { Editor, Composition };

std::vector<PathUse> grade34Blocks(Keeper keeper, bool defaults, int use)
{
    // The slot count may differ by keeper: Förder34 keeps 11 records in the editor but 9 in the
    // composition window, while Interessen34 and AG keep 16 and 3 in both.
    const bool editor = keeper == Keeper::Editor;
    const std::pair<const char*, int> files[] = {{"Förder34", editor ? 11 : 9},    {"Zensurabweichung", editor ? 11 : 8},
                                                 {"Interessen34", 16},              {"Versetzung3", editor ? 11 : 5},
                                                 {"Bemerkungen34", editor ? 6 : 9}, {"AG", 3}};
    std::vector<PathUse> paths;
    for (const auto& [stem, records] : files) {
        // fromUtf8, since stems such as Förder34 hold a non-ASCII letter.
        const QString name = QString::fromUtf8(stem);
        paths.push_back(defaults ? data(QStringLiteral("Standard\\") + name + QStringLiteral("Standard.Txt"), use, records)
                                 : data(name + QStringLiteral(".Txt"), use, records));
    }
    return paths;
}

// A snippet file is read and written with no record limit, and an empty one must pass without a
// message.
PathUse snippets(const QString& name) { return data(name, ReadsAndWrites, 0, {F::EmptyFile}); }

WindowRow insertionRow(const char* name, int entry, std::vector<PathUse> snippetFiles)
{
    // Every insertion row reads AktivForm.txt for its entry and Platzhalter.txt with 31 slots,
    // whatever the entry; the rows for the two editors pass no snippet file.
    return {name,
            WindowNames::Insertion,
            QStringLiteral("2a"),
            entry,
            join({{data(QStringLiteral("AktivForm.txt")), data(QStringLiteral("Platzhalter.txt"), Reads, 31), DataFolder},
                  snippetFiles}),
            visitInsertion};
}

// One row per window and entry; the same window appears in several rows where another entry or its
// defaults make it touch other files.
const WindowRow Rows[] = {
    {"StartPage", WindowNames::Start, QStringLiteral("1a"), 0,
     {data(QStringLiteral("Basisdaten.txt"), ReadsAndWrites), data(QStringLiteral("Namen.Txt")),
      data(QStringLiteral("AktivForm.txt"), Writes), DataFolder, PictureFolder},
     visitStart},
    {"BehaviourTexts", WindowNames::Behaviour, QStringLiteral("2a"), BehaviourEntry,
     join({{data(QStringLiteral("Namen.Txt"), Reads, 36), data(QStringLiteral("TexteAV.txt"), Reads, 11),
            data(QStringLiteral("AVKategorien.txt"), Reads, 11), data(QStringLiteral("TexteSV.txt"), Reads, 11),
            data(QStringLiteral("SVKategorien.txt"), Reads, 11), DataFolder, BackupFolder, PictureFolder},
           store(QStringLiteral("AVSVspeicher")), store(QStringLiteral("AVSVWahl"))}),
     visitBehaviour},
    {"Competences", WindowNames::Competences, QStringLiteral("2a"), CompetencesEntry,
     join({{data(QStringLiteral("Namen.Txt"), Reads, 36), data(QStringLiteral("Basisdaten.txt")),
            data(QStringLiteral("Interessen12.Txt"), Reads, 19), data(QStringLiteral("Sprechen2.Txt"), Reads, 11),
            data(QStringLiteral("Lesen2.Txt"), Reads, 11), data(QStringLiteral("Schreiben2.Txt"), Reads, 11),
            data(QStringLiteral("Mathe2.Txt"), Reads, 11), data(QStringLiteral("Bemerkungen2.Txt"), Reads, 11),
            data(QStringLiteral("Versetzung2.Txt"), Reads, 11), data(QStringLiteral("Sportusw.Txt"), Reads, 11),
            data(QStringLiteral("Zwischentexte.Txt"), Reads, 26), DataFolder, BackupFolder, PictureFolder},
           store(QStringLiteral("12Speicher")), store(QStringLiteral("12Sperre"))}),
     visitCompetences, QStringLiteral("enthält keine Kinder")},
    {"BehaviourBlocks", WindowNames::BehaviourEditor, QStringLiteral("2a"), BehaviourBlocksEditor,
     {data(QStringLiteral("AVKategorien.txt"), ReadsAndWrites, 8), data(QStringLiteral("TexteAV.txt"), ReadsAndWrites, 11),
      data(QStringLiteral("SVKategorien.txt"), ReadsAndWrites, 8), data(QStringLiteral("TexteSV.txt"), ReadsAndWrites, 11),
      DataFolder},
     [](Form& f, ScriptedInputBox& inputs) { visitBehaviourEditor(f, false, inputs); }},
    {"BehaviourBlockDefaults", WindowNames::BehaviourEditor, QStringLiteral("2a"), BehaviourBlocksEditor,
     {data(QStringLiteral("Standard\\AVKategorienStandard.txt"), ReadsAndWrites, 8),
      data(QStringLiteral("Standard\\TexteAVStandard.txt"), ReadsAndWrites, 11),
      data(QStringLiteral("Standard\\SVKategorienStandard.txt"), ReadsAndWrites, 8),
      data(QStringLiteral("Standard\\TexteSVStandard.txt"), ReadsAndWrites, 11), data(QStringLiteral("AVKategorien.txt"), Writes),
      data(QStringLiteral("TexteAV.txt"), Writes), data(QStringLiteral("SVKategorien.txt"), Writes),
      data(QStringLiteral("TexteSV.txt"), Writes), PathUse{QStringLiteral("Daten\\Standard"), Folder}},
     [](Form& f, ScriptedInputBox& inputs) { visitBehaviourEditor(f, true, inputs); }},
    {"GradeBlocks", WindowNames::Grade12Editor, QStringLiteral("2a"), GradeBlocksEditor,
     join({{data(QStringLiteral("Namen.Txt")), data(QStringLiteral("Basisdaten.txt")),
            data(QStringLiteral("Interessen12.Txt"), ReadsAndWrites, 21), data(QStringLiteral("Zwischentexte.Txt"), Reads, 31),
            DataFolder},
           gradeBlocks(QStringLiteral("2"), false, ReadsAndWrites)}),
     [](Form& f, ScriptedInputBox& inputs) { visitGradeEditor(f, false, inputs); }},
    // The defaults of the class's grade are loaded and saved as its current files; the password
    // copy then puts the current files of both grades over their defaults.
    {"GradeBlockDefaults", WindowNames::Grade12Editor, QStringLiteral("2a"), GradeBlocksEditor,
     join({{data(QStringLiteral("Standard\\Interessen12Standard.Txt"), ReadsAndWrites, 21),
            data(QStringLiteral("Standard\\ZwischentexteStandard.Txt"), ReadsAndWrites, 31),
            data(QStringLiteral("Interessen12.Txt"), Writes), data(QStringLiteral("Zwischentexte.Txt"), CopiesFrom),
            PathUse{QStringLiteral("Daten\\Standard"), Folder}},
           gradeBlocks(QStringLiteral("2"), true, ReadsAndWrites), gradeBlocks(QStringLiteral("2"), false, Writes),
           gradeBlocks(QStringLiteral("1"), false, CopiesFrom), gradeBlocks(QStringLiteral("1"), true, Writes)}),
     [](Form& f, ScriptedInputBox& inputs) { visitGradeEditor(f, true, inputs); }},
    {"SupportClubs", WindowNames::SupportClubs, QStringLiteral("3a"), SupportClubsEntry,
     join({{data(QStringLiteral("Namen.Txt"), Reads, 36), data(QStringLiteral("Basisdaten.txt")),
            data(QStringLiteral("Sportusw.Txt"), Reads, 16), DataFolder, BackupFolder, PictureFolder},
           grade34Blocks(Keeper::Composition, false, Reads), store(QStringLiteral("34Speicher")),
           store(QStringLiteral("34Sperre"))}),
     visitSupportClubs, QStringLiteral("enthält keine Kinder")},
    {"Grade34Blocks", WindowNames::Grade34Editor, QStringLiteral("3a"), GradeBlocksEditor,
     join({{data(QStringLiteral("Namen.Txt")), data(QStringLiteral("Basisdaten.txt")), DataFolder},
           grade34Blocks(Keeper::Editor, false, ReadsAndWrites)}),
     [](Form& f, ScriptedInputBox& inputs) { visitGrade34Editor(f, false, inputs); }},
    // The password copy puts both promotion files over their defaults, whatever the grade.
    {"Grade34BlockDefaults", WindowNames::Grade34Editor, QStringLiteral("3a"), GradeBlocksEditor,
     join({{data(QStringLiteral("Versetzung4.Txt"), CopiesFrom), data(QStringLiteral("Standard\\Versetzung4Standard.Txt"), Writes),
            PathUse{QStringLiteral("Daten\\Standard"), Folder}},
           grade34Blocks(Keeper::Editor, true, ReadsAndWrites), grade34Blocks(Keeper::Editor, false, Writes)}),
     [](Form& f, ScriptedInputBox& inputs) { visitGrade34Editor(f, true, inputs); }},
    insertionRow("InsertionForBehaviour", BehaviourEntry, {snippets(QStringLiteral("Einfügungen1.txt"))}),
    insertionRow("InsertionForCompetences", CompetencesEntry, {snippets(QStringLiteral("Einfügungen2.txt"))}),
    insertionRow("InsertionForSupportAndClubs", SupportClubsEntry, {snippets(QStringLiteral("Einfügungen2.txt"))}),
    insertionRow("InsertionForBehaviourBlocks", BehaviourBlocksEditor, {}),
    insertionRow("InsertionForGradeBlocks", GradeBlocksEditor, {}),
    {"MasterData", WindowNames::MasterData, QStringLiteral("3a"), MasterData,
     join({{data(QStringLiteral("Basisdaten.txt"), ReadsAndWrites),
            data(QStringLiteral("Namen.Txt"), ReadsAndWrites, 36),
            data(QStringLiteral("AGListe.txt"), ReadsAndWrites, 25, {F::MissingFile, F::EmptyFile}),
            data(QStringLiteral("Sibankpfad.txt"), ReadsAndWrites, 0, {F::MissingFile}),
            data(QStringLiteral("sib1undsib2.txt")),
            data(QStringLiteral("Bildliststeuer.Txt"), Writes), data(QStringLiteral("Namen1.txt"), Writes),
            data(QStringLiteral("AVSVspeicher.txt"), Writes), data(QStringLiteral("AVSVWahl.txt"), Writes),
            data(QStringLiteral("12Speicher.txt"), Writes), data(QStringLiteral("12Sperre.txt"), Writes),
            data(QStringLiteral("34Speicher.txt"), Writes), data(QStringLiteral("34Sperre.txt"), Writes), DataFolder,
            BackupFolder}}),
     visitMasterData},
    {"Review", WindowNames::Review, QStringLiteral("2a"), ReviewEntries,
     {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36),
      data(QStringLiteral("AVSVspeicher.txt"), Reads, 36, {F::EmptyFile}),
      data(QStringLiteral("12Speicher.txt"), Reads, 36, {F::EmptyFile}), DataFolder},
     visitReview},
    {"ReviewOfGrade3", WindowNames::Review, QStringLiteral("3a"), ReviewEntries,
     {data(QStringLiteral("34Speicher.txt"), Reads, 36, {F::EmptyFile})},
     visitReview},
    {"Lists", WindowNames::Lists, QStringLiteral("2a"), 0, {PathUse{QStringLiteral("Daten"), Folder, 0, {F::MissingFolder}}},
     visitLists},
};

// Documents take only write-side entries; editedDocument differs from document only in the Edited
// flag.
PathUse document(const QString& path) { return {path, Writes | Document}; }
PathUse editedDocument(const QString& path) { return {path, Writes | Document | Edited}; }
// The copy of the day that a document the teacher may have edited leaves before it is made anew; one
// that cannot be read stays, and the next numbered copy takes the document without a word.
PathUse keptCopy(const QString& path) { return {path, Writes | KeptCopy, 0, {F::ReadFailsPartway}}; }
// The report template, whose look the report documents take.
const PathUse ReportTemplate{QStringLiteral("ZeugnisseSchreiben.ott"), Reads};

// The lists window's button for a list, and then its "Beenden".
WindowRow listRow(const char* name, int button, PathUse written, std::vector<PathUse> reads)
{
    // The written document goes last, after every file the row reads.
    reads.push_back(std::move(written));
    // The button is captured by value, because the returned row's visit runs long after this call
    // has ended.
    return {name, WindowNames::Lists, QStringLiteral("2a"), 0, std::move(reads), [button](Form& form, ScriptedInputBox&) {
                auto& w = as<Listen>(form);
                User::click(w.Command1(button));
                User::click(w.Command1(5));
            }};
}

// Every document that a stand-in makes, asked for as the teacher asks for it, with the program's
// own launcher: the files its stand-in reads, and the document it writes.
const WindowRow Documents[] = {
    {"ReviewPrint", WindowNames::Review, QStringLiteral("2a"), ReviewEntries,
     {PathUse{QStringLiteral("Daten\\worddaten"), Folder, 0, {F::MissingFolder}},
      document(QStringLiteral("Daten\\worddaten\\Anzeigetext.odt"))},
     visitReview},
    // The reports and the report list are named after the class and the half-year.
    {"Reports", WindowNames::Start, QStringLiteral("2a"), 0,
     {data(QStringLiteral("Basisdaten.txt"), Reads | NamesDocument), data(QStringLiteral("Namen.Txt"), Reads | NamesDocument, 36),
      data(QStringLiteral("AVSVspeicher.txt"), Reads, 36, {F::EmptyFile}),
      data(QStringLiteral("12Speicher.txt"), Reads, 36, {F::EmptyFile}), PathUse{QStringLiteral("Daten"), Folder | NamesDocument},
      ReportTemplate, editedDocument(QStringLiteral("2aZeugnisse21.odt")), keptCopy(QStringLiteral("2aZeugnisse21 ") + BackupDate + QStringLiteral(".odt"))},
     visitReports},
    {"ReportList", WindowNames::MasterData, QStringLiteral("3a"), MasterData,
     {data(QStringLiteral("Basisdaten.txt"), ReadsAndWrites | NamesDocument), data(QStringLiteral("Namen.Txt"), ReadsAndWrites | NamesDocument, 36),
      editedDocument(QStringLiteral("3aZeugnisliste31.odt")), keptCopy(QStringLiteral("3aZeugnisliste31 ") + BackupDate + QStringLiteral(".odt"))},
     visitMasterData},
    // The help is written anew from the program's own text; a missing folder is made.
    {"Help", WindowNames::Start, QStringLiteral("2a"), 0,
     {PathUse{QStringLiteral("Texte"), Folder, 0, {F::MissingFolder}}, document(QStringLiteral("Texte\\Hilfe1.odt"))},
     visitHelp},
    listRow("Attachments", 0, editedDocument(QStringLiteral("ZeugnisseAnlagen.odt")),
            {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36),
             data(QStringLiteral("12Speicher.txt"), Reads, 36, {F::EmptyFile}), DataFolder, ReportTemplate,
             keptCopy(QStringLiteral("ZeugnisseAnlagen ") + BackupDate + QStringLiteral(".odt"))}),
    listRow("BlankForm", 4, document(QStringLiteral("Leerformular.odt")),
            {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36), DataFolder, ReportTemplate}),
    listRow("ClassList", 1, document(QStringLiteral("KlListe.odt")),
            {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36), DataFolder}),
    listRow("TallyList", 2, document(QStringLiteral("StListe.odt")),
            {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36), DataFolder}),
    listRow("PhotoList", 3, document(QStringLiteral("BldListe.odt")),
            {data(QStringLiteral("Basisdaten.txt")), data(QStringLiteral("Namen.Txt"), Reads, 36),
             data(QStringLiteral("Bildliststeuer.Txt"), Reads, 36), DataFolder, PictureFolder}),
};

// All cells of one row run inside a single test, so the test name that NameOfRow makes identifies
// the row, not the single fault.
TEST_P(FaultMatrix, EveryFaultOfEveryFile) { runCells(); }

// The windows and the documents are two instantiations of one test, so a row's name needs to be
// unique only within its own array.
INSTANTIATE_TEST_SUITE_P(EveryWindow, FaultMatrix, ::testing::ValuesIn(Rows), NameOfRow);
INSTANTIATE_TEST_SUITE_P(EveryDocument, FaultMatrix, ::testing::ValuesIn(Documents), NameOfRow);

} // namespace
