/*
 * Edits the grade 1 and 2 text blocks of eight competence areas. Each area is a frame of line
 * boxes, the frames lie on one another, and one shows at a time. AreaDesigns gives each area its
 * button, caption, colour, hint and box groups. layOutArea turns the groups into two columns of
 * boxes, and BoxRuns maps those boxes onto the columns and lines of the block tables that
 * TableFiles names for the grade. Form_Load reads the class header and sets Grade, which GradeSet,
 * TableFiles and BoxRuns follow; Command3_Click loads, then the area buttons switch frames and
 * refill the boxes.
 */
#include "GSAenderung12.h"
#include "common/ClipboardInsertion.h"
#include "common/WordLauncher.h"
#include "platform/Colour.h"
#include "platform/Pictures.h"
#include "registry/WindowNames.h"
#include <QWidget>
#include <algorithm>

namespace zt {

namespace {
// There are eight areas: Command1 buttons 2 to 9, Frame1 to Frame8 and Text1 to Text8, each
// reached by an area number from 1.
constexpr int Areas = 8;
// Area button indices start at 2, so area = index − 2 + 1.
constexpr int FirstAreaButton = 2;

// Each frame shows its boxes in two columns of groups, one row a box.
struct BoxGrid {
    int columnLeft[2];
    int firstTop;
    int boxWidth;
    int boxHeight;
    int rowStep;
    int groupGap;
};
// The left column runs from 120 to 7320 and the right from 7500 to 14700, inside a frame's 14880
// twips; 285 of each 300-twip row are box.
constexpr BoxGrid Grid{
    .columnLeft = {120, 7500}, .firstTop = 300, .boxWidth = 7200, .boxHeight = 285, .rowStep = 300, .groupGap = 120};

const QString CrLf = QStringLiteral("\r\n");
const QString FullStopAndCommas =
    QStringLiteral("Der Punkt am Ende wird vom Programm gesetzt. Kommata bitte nur in der Mitte des Textes einfügen.");
const QString RedTextIsPutBefore = QStringLiteral("Der rote Text ist zwar veränderbar, wird aber automatisch davorgesetzt.");
const QString UsePlaceholderList = QStringLiteral("Nutzen Sie für die Platzhalter die Textvorgaben !");
// Shown with area 1 straight after loading. Choosing Interessen again shows its own, different
// hint.
const QString LoadHint = QStringList{QStringLiteral("Der Vorname wird hier vom Programm automatisch davorgesetzt. Auch der "
                                                   "Punkt am Ende wird vom Programm gesetzt. Kommata bitte nur in der Mitte "
                                                   "des Textes einfügen."),
                                    RedTextIsPutBefore, UsePlaceholderList}
                             .join(CrLf);

// A group of boxes that stays together on screen (a lead-in with its column), and the rows left
// free below it for a describing label.
struct BoxGroup {
    int boxes;
    // These rows stay free below the group's last box; the Bemerkungen labels fill them.
    int labelRows = 0;
};

struct AreaDesign {
    QString button;
    QString frame;
    Colour colour;
    QStringList hint;
    std::vector<BoxGroup> groups;
};

// Groups are given in box order: Sprechen's {4},{4},{4} makes boxes 0–3, 4–7 and 8–11, which
// BoxRuns maps to columns 1 to 3. Each colour is both the frame's background and the chosen area
// button's.
const AreaDesign AreaDesigns[Areas] = {
    {QStringLiteral("Interessen"), QStringLiteral("Interessen, Fähigkeiten, Fertigkeiten"), 0x80FF80,
     {FullStopAndCommas, UsePlaceholderList}, {{8}, {8}}},
    {QStringLiteral("Deutsch Sprechen und Zuhören"), QStringLiteral("Sprechen und Zuhören"), 0xC0E0FF,
     {FullStopAndCommas, UsePlaceholderList}, {{4}, {4}, {4}}},
    {QStringLiteral("Deutsch Lesen Texte"), QStringLiteral("Lesen und mit Texten umgehen"), 0x80FFFF,
     {FullStopAndCommas, UsePlaceholderList}, {{7}, {7}, {7}, {4}, {4}, {4}}},
    {QStringLiteral("Deutsch Schreiben Texte"), QStringLiteral("Schreiben, Texte verfassen"), 0xFFFF80,
     {FullStopAndCommas, RedTextIsPutBefore, UsePlaceholderList}, {{4}, {4}, {4}, {5}, {7}, {7}, {1}}},
    {QStringLiteral("Mathe Zahlen Operationen"), QStringLiteral("Zahlen und Operationen"), 0xC0FFFF,
     {FullStopAndCommas, RedTextIsPutBefore, UsePlaceholderList}, {{6}, {3}, {5}, {7}, {5}, {1}, {6}}},
    {QStringLiteral("Mathe Größen Messen"), QStringLiteral("Größen und Messen"), 0xC0E0FF,
     {FullStopAndCommas, RedTextIsPutBefore, UsePlaceholderList}, {{4}, {4}, {4}, {4}, {5}}},
    {QStringLiteral("Mathe  Raum Form"), QStringLiteral("Raum und Form"), 0x80FFFF,
     {FullStopAndCommas, RedTextIsPutBefore, UsePlaceholderList}, {{4}, {4}, {4}, {5}, {5}, {5}}},
    {QStringLiteral("Bemerkungen"), QStringLiteral("Bemerkungen und Versetzung"), 0xFFC0FF,
     {FullStopAndCommas, RedTextIsPutBefore,
      QStringLiteral("In den blau hinterlegten Feldern ist eine Mehrfachauswahl möglich."), UsePlaceholderList},
     {{1, 2}, {1, 2}, {8}, {8}, {4}}},
};

// A No at the load warning also closes the insertion dialog, and each box hands its text to the
// tables on losing the focus.
const EditorDesign Grade12EditorDesign{
    .overwriteMiddle = QStringLiteral("Im Programm für das 1. und 2. Schuljahr stehen dann nur die neuen Formulierungen zur "
                                      "Verfügung."),
    .unsavedTail = QStringLiteral("Wollen Sie jetzt noch speichern ?"),
    .traits = RefusedStartClosesInsertion | StoresOnLostFocus,
    // Both grades and the lead-ins as shipped, whatever the class.
    .currentFiles = {QStringLiteral("Interessen12.Txt"), QStringLiteral("Sprechen1.Txt"), QStringLiteral("Sprechen2.Txt"),
                     QStringLiteral("Lesen1.Txt"), QStringLiteral("Lesen2.Txt"), QStringLiteral("Schreiben1.Txt"),
                     QStringLiteral("Schreiben2.Txt"), QStringLiteral("Mathe1.Txt"), QStringLiteral("Mathe2.Txt"),
                     QStringLiteral("Bemerkungen1.Txt"), QStringLiteral("Bemerkungen2.Txt"), QStringLiteral("Versetzung1.Txt"),
                     QStringLiteral("Versetzung2.Txt"), QStringLiteral("Zwischentexte.Txt")},
};
} // namespace

GSAenderung12::GSAenderung12() : TextBlockEditor(WindowNames::Grade12Editor, Grade12EditorDesign)
{
    setCaption(QStringLiteral("Änderung der Texte 1 und 2"));
    resize(15360, 11100);
    createControls();
}

// area must be 1 to 8; it indexes the frames at area − 1.
Frame& GSAenderung12::AreaFrame(int area)
{
    Frame* frames[Areas] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8};
    return *frames[area - 1];
}

ControlArray<TextBox>& GSAenderung12::AreaBoxes(int area)
{
    ControlArray<TextBox>* boxes[Areas] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    return *boxes[area - 1];
}

void GSAenderung12::createControls()
{
    Label1.setCaption(QStringLiteral("Eingabefenster zur Änderung der Textbausteine"));
    Label1.move(240, 150, 6900, 450);
    // Box 0 takes class and school year and box 1 the half-year; Form_Load fills them.
    AddClassHeader(Text29);
    Text29.forEach([](int, TextBox& box) { box.setFontFace(Faces::ArialMetrics); });
    Command8.move(11100, 120, 600, 500);
    Command8.setPicture(Pictures::Help());
    Command8.Click = [this] { Command8_Click(); };
    Command6.move(13760, 120, 1360, 500);

    // The index reaches ChooseBlockFileNames: 0 loads the defaults, 1 the current set.
    Command3.add(0, *this, QStringLiteral("Standardtextbausteine laden")).move(240, 840, 3000, 450);
    Command3.add(1, *this, QStringLiteral("AktuelleTextbausteine laden")).move(3320, 840, 3000, 450);
    Command3.Click = [this](int i) { Command3_Click(i); };
    Command5.setCaption(QStringLiteral("Alles als aktuelle Textbausteine speichern"));
    // Save stands right of the load buttons; Form_Load hides and disables it until a set is
    // loaded.
    Command5.move(6400, 840, 4600, 450);
    Command2.add(0, *this, QStringLiteral("Textvorgaben für Platzhalter anzeigen")).move(240, 1380, 4200, 450);
    Command2.add(1, *this, QStringLiteral("Textvorgaben für Platzhalter verbergen")).move(4520, 1380, 4200, 450);
    Command2.Click = [this](int i) { Command2_Click(i); };

    for (int area = 1; area <= Areas; ++area) {
        const AreaDesign& design = AreaDesigns[area - 1];
        // Two rows of four, so that every caption shows whole.
        const int place = area - 1;
        // Example: area 6 gets place 5, left 240 + 1 × 3720 = 3960, top 2400.
        Command1.add(FirstAreaButton + place, *this, design.button)
            .move(240 + (place % 4) * 3720, 1920 + (place / 4) * 480, 3660, 420);
        Frame& frame = AreaFrame(area);
        frame.setCaption(design.frame);
        frame.setBackColor(design.colour);
        frame.setForeColor(Colours::Red);
        // The frames lie on top of one another.
        frame.move(240, 2940, 14880, 6600);
        frame.setVisible(false);
        layOutArea(area);
    }
    Command1.Click = [this](int i) { Command1_Click(i); };

    const QString remarkLabels[2] = {
        QStringLiteral("  In der ersten Zeile stehen Bemerkungen zum Schwimm- und Sportabzeichen. -  Sie sind "
                       "programmgesteuert und nicht veränderbar."),
        QStringLiteral("  In der zweiten Zeile stehen Bemerkungen zur Teilnahme an Arbeitsgemeinschaften. - Sie sind "
                       "programmgesteuert und nicht veränderbar.")};
    // Each label sits in the two rows left free under boxes 0 and 1 of Bemerkungen, one row below
    // its box and two rows tall.
    for (int i = 0; i < 2; ++i) {
        const TextBox& described = Text8(i);
        Label2.add(i, Frame8, remarkLabels[i])
            .move(described.left(), described.top() + Grid.rowStep, Grid.boxWidth, 2 * Grid.rowStep);
    }

    // Every box of a lead-in run is drawn red. Grade changes only a run's firstLine, so the boxes
    // found here, before Form_Load sets Grade, are the same for every grade.
    for (const BoxRun& run : BoxRuns()) {
        if (run.table != &LeadInLines)
            continue;
        for (int i = 0; i < run.count; ++i)
            (*run.boxes)(run.firstBox + i).setForeColor(Colours::Red);
    }
    Text1(0).setForeColor(Colours::Red);
    Text1(0).setBackColor(0x80FFFF);
    // Boxes 2 to 9 of Bemerkungen, its column-2 run, get the background that the area's hint names
    // for multiple choice.
    for (int i = 2; i <= 9; ++i)
        Text8(i).setBackColor(0xFFFFC0);

    // The hints start at 9660, 120 below the frames' bottom edge at 2940 + 6600 = 9540.
    PlaceGuidance(Label4,
                  QStringLiteral("Wählen Sie bitte erst die gewünschten Textbausteine und danach den Kompetenzbereich !"),
                  Label3, 9660, 1300);
}

// First finds split, the group where the right column starts, so that the taller column is as
// short as possible. It then places boxes in index order down each column.
void GSAenderung12::layOutArea(int area)
{
    const std::vector<BoxGroup>& groups = AreaDesigns[area - 1].groups;
    // Adds each group's box and label rows at 300 each, with a 120 gap between groups and none
    // before the first: {4},{4} gives 1200 + 120 + 1200 = 2520.
    const auto heightOf = [&groups](std::size_t from, std::size_t to) {
        int height = 0;
        for (std::size_t g = from; g < to; ++g)
            height += (groups[g].boxes + groups[g].labelRows) * Grid.rowStep + (g > from ? Grid.groupGap : 0);
        return height;
    };
    // The groups before the break fill the left column; the break keeps the taller column short.
    std::size_t split = 1;
    for (std::size_t s = 1; s < groups.size(); ++s) {
        if (std::max(heightOf(0, s), heightOf(s, groups.size())) < std::max(heightOf(0, split), heightOf(split, groups.size())))
            split = s;
    }
    ControlArray<TextBox>& boxes = AreaBoxes(area);
    Frame& frame = AreaFrame(area);
    // Indices run on across groups and columns, so each group's first box follows the last box of
    // the group before.
    int index = 0;
    int top = Grid.firstTop;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g == split)
            top = Grid.firstTop;
        const int left = Grid.columnLeft[g < split ? 0 : 1];
        for (int b = 0; b < groups[g].boxes; ++b, ++index, top += Grid.rowStep) {
            TextBox& box = boxes.add(index, frame);
            box.move(left, top, Grid.boxWidth, Grid.boxHeight);
            box.setFontFace(Faces::ArialMetrics);
        }
        // Skips the group's label rows and the gap before the next group.
        top += groups[g].labelRows * Grid.rowStep + Grid.groupGap;
    }
    // Connected once every box of the area exists, so each gets the shared line handlers.
    ConnectLineBoxes(boxes);
}

std::vector<TextBlockEditor::BoxRun> GSAenderung12::BoxRuns()
{
    // The lead-in before the third numbers column depends on the grade.
    const int numbersLeadIn = Grade == 2 ? 6 : 22;
    return {
        {&Text1, 0, 16, &InterestLines, 1, 1},
        {&Text2, 0, 4, &SpeakingColumns, 1, 1},
        {&Text2, 4, 4, &SpeakingColumns, 2, 1},
        {&Text2, 8, 4, &SpeakingColumns, 3, 1},
        {&Text3, 0, 7, &ReadingColumns, 1, 1},
        {&Text3, 7, 7, &ReadingColumns, 2, 1},
        {&Text3, 14, 7, &ReadingColumns, 3, 1},
        {&Text3, 21, 4, &ReadingColumns, 4, 1},
        {&Text3, 25, 4, &ReadingColumns, 5, 1},
        {&Text3, 29, 4, &ReadingColumns, 6, 1},
        {&Text4, 0, 4, &WritingColumns, 1, 1},
        {&Text4, 4, 4, &WritingColumns, 2, 1},
        {&Text4, 8, 4, &WritingColumns, 3, 1},
        {&Text4, 13, 4, &WritingColumns, 4, 1},
        {&Text4, 18, 6, &WritingColumns, 5, 1},
        {&Text4, 25, 6, &WritingColumns, 6, 1},
        {&Text4, 12, 1, &LeadInLines, 1, 2},
        {&Text4, 17, 1, &LeadInLines, 1, 3},
        {&Text4, 24, 1, &LeadInLines, 1, 22},
        {&Text4, 31, 1, &LeadInLines, 1, 1},
        {&Text5, 1, 5, &MathColumns, 1, 1},
        {&Text5, 7, 2, &MathColumns, 7, 1},
        {&Text5, 9, 5, &MathColumns, 2, 1},
        {&Text5, 15, 6, &MathColumns, 3, 1},
        {&Text5, 22, 4, &MathColumns, 4, 1},
        {&Text5, 26, 1, &MathColumns, 5, 1},
        {&Text5, 28, 5, &MathColumns, 6, 1},
        {&Text5, 0, 1, &LeadInLines, 1, 4},
        {&Text5, 6, 1, &LeadInLines, 1, 5},
        {&Text5, 14, 1, &LeadInLines, 1, numbersLeadIn},
        {&Text5, 21, 1, &LeadInLines, 1, 7},
        {&Text5, 27, 1, &LeadInLines, 1, 8},
        {&Text6, 1, 3, &MathColumns, 8, 1},
        {&Text6, 5, 3, &MathColumns, 9, 1},
        {&Text6, 9, 3, &MathColumns, 10, 1},
        {&Text6, 13, 3, &MathColumns, 11, 1},
        {&Text6, 17, 4, &MathColumns, 12, 1},
        {&Text6, 0, 1, &LeadInLines, 1, 9},
        {&Text6, 4, 1, &LeadInLines, 1, 10},
        {&Text6, 8, 1, &LeadInLines, 1, 11},
        {&Text6, 12, 1, &LeadInLines, 1, 12},
        {&Text6, 16, 1, &LeadInLines, 1, 13},
        {&Text7, 1, 3, &MathColumns, 13, 1},
        {&Text7, 5, 3, &MathColumns, 14, 1},
        {&Text7, 9, 3, &MathColumns, 15, 1},
        {&Text7, 13, 4, &MathColumns, 16, 1},
        {&Text7, 18, 4, &MathColumns, 17, 1},
        {&Text7, 23, 4, &MathColumns, 18, 1},
        {&Text7, 0, 1, &LeadInLines, 1, 14},
        {&Text7, 4, 1, &LeadInLines, 1, 15},
        {&Text7, 8, 1, &LeadInLines, 1, 16},
        {&Text7, 12, 1, &LeadInLines, 1, 17},
        {&Text7, 17, 1, &LeadInLines, 1, 18},
        {&Text7, 22, 1, &LeadInLines, 1, 19},
        {&Text8, 0, 1, &RemarkColumns, 1, 1},
        {&Text8, 1, 1, &LeadInLines, 1, 20},
        {&Text8, 2, 8, &RemarkColumns, 2, 1},
        {&Text8, 10, 8, &RemarkColumns, 3, 1},
        {&Text8, 18, 4, &PromotionLines, 1, 1},
    };
}

// Per-grade names join stem, GradeSet and ".Txt", e.g. "Lesen1.Txt" for grade 1, while
// Interessen12 and Zwischentexte serve both grades. Entry i must match file i of BlockFileNames.
// records is how many rows saving writes, and 0 keeps the lead-ins unwritten.
std::vector<TextBlockEditor::TableFile> GSAenderung12::TableFiles()
{
    const auto perGrade = [this](const char* stem) { return QLatin1String(stem) + GradeSet() + QStringLiteral(".Txt"); };
    return {
        {QStringLiteral("Interessen12.Txt"), &InterestLines, 16},
        {perGrade("Sprechen"), &SpeakingColumns, 4},
        {perGrade("Lesen"), &ReadingColumns, 7},
        {perGrade("Schreiben"), &WritingColumns, 6},
        {perGrade("Mathe"), &MathColumns, 6},
        {perGrade("Bemerkungen"), &RemarkColumns, 8},
        {perGrade("Versetzung"), &PromotionLines, 4},
        {QStringLiteral("Zwischentexte.Txt"), &LeadInLines, 0},
    };
}

// Grade 1 reads the files ending in 1; grade 2 and a grade of 0 read those ending in 2.
QString GSAenderung12::GradeSet() const
{
    return Grade == 1 ? QStringLiteral("1") : QStringLiteral("2");
}

void GSAenderung12::Form_Load()
{
    FillColourTable();
    // This also sets Grade, which TableFiles and BoxRuns use from here on.
    ShowClassHeader(Text29);
    Saved = 0;
    Loaded = 0;
    Command5.setVisible(false);
    // Area buttons, placeholder buttons and save stay disabled until a set is loaded.
    Command1.forEach([](int, CommandButton& b) { b.setEnabled(false); });
    Command2(0).setEnabled(false);
    Command2(1).setEnabled(false);
    Command5.setEnabled(false);
    Command3.forEach([this](int, CommandButton& b) { b.setBackColor(TableColour(LightGreenSlot)); });
    Command6.setBackColor(0x8080FF);
}

// Unlocks the area buttons and shows area 1 with the load hint before the warning. On No,
// ConfirmEditStart unloads the window and the insertion dialog, and nothing after it runs.
void GSAenderung12::Command3_Click(int Index)
{
    Loaded = 1;
    Command1.forEach([this](int, CommandButton& b) {
        b.setBackColor(TableColour(WhiteSlot));
        b.setEnabled(true);
    });
    Command3.forEach([](int, CommandButton& b) { b.setEnabled(false); });
    Command2(0).setBackColor(TableColour(LightGreenSlot));
    Command2(0).setEnabled(true);
    Label4.setVisible(false);
    ShowArea(1, LoadHint);
    if (!ConfirmEditStart())
        return;
    Command5.setEnabled(true);
    Command5.setVisible(true);
    Command5.setBackColor(TableColour(LightGreenSlot));
    // Names follow TableFiles' order, which LoadTextBlocks reads table by table. The boxes then
    // show the set, and the snapshot comes last, so leaving asks only about later edits.
    ChooseBlockFileNames(Index, TableFiles());
    LoadTextBlocks();
    ShowTextBlocks();
    RememberLoadedSet();
}

// Shows only the frame of area and paints its button in the area's colour. Other buttons keep
// their colour, so callers whiten them first.
void GSAenderung12::ShowArea(int area, const QString& hint)
{
    for (int a = 1; a <= Areas; ++a)
        AreaFrame(a).setVisible(a == area);
    Command1(FirstAreaButton + area - 1).setBackColor(AreaDesigns[area - 1].colour);
    Label3.setCaption(hint);
}

void GSAenderung12::Command1_Click(int Index)
{
    Command1.forEach([this](int, CommandButton& b) { b.setBackColor(TableColour(WhiteSlot)); });
    // Index 2 is area 1 and index 9 is area 8.
    const int area = Index - FirstAreaButton + 1;
    ShowArea(area, AreaDesigns[area - 1].hint.join(CrLf));
    if (Index == 6 && Grade == 1) {
        for (int i = 27; i <= 32; ++i)
            Text5(i).setVisible(false);
    }
    // Refills the boxes from the tables, which storing on lost focus keeps up to date.
    ShowTextBlocks();
}

// Index 0 shows the placeholder dialog and 1 hides it.
void GSAenderung12::Command2_Click(int Index) { ShowHideInsertionDialog(Index, Command2(0), Command2(1), HideMeans::Hide); }

void GSAenderung12::Command8_Click() { RunWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe6.doc")); }

} // namespace zt
