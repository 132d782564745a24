/*
 * Builds the window for editing the text blocks of the third and fourth school year as three
 * coloured frames that lie on top of one another, so only one can be shown at a time.
 * createControls places every box, BoxRuns ties ranges of boxes to tables and columns, and
 * TableFiles ties those tables to files; both of these depend on HalfYear and Grade. Form_Load
 * resets the state and locks every box that no run covers. A load button then confirms the start,
 * picks the standard or the current files, loads and shows them, and makes the area buttons usable
 * for switching frames.
 */
#include "GSAenderung34.h"
#include "common/ClipboardInsertion.h"
#include "common/WordLauncher.h"
#include "platform/Colour.h"
#include "platform/Pictures.h"
#include "registry/WindowNames.h"
#include <set>

namespace zt {

namespace {
// Counts the entries of AreaDesigns, the frames returned by AreaFrames and the buttons in
// Command2; all three are indexed by the same area number.
constexpr int Areas = 3;

// The frames lie on top of one another and show their boxes in two columns, one row a box; a
// box leaves a little room to the next row.
constexpr int FrameTop = 2520;
constexpr int ColumnLeft[2] = {120, 7500};
// Two boxes plus the gap between the columns fit inside a frame: 7500 + 7200 = 14700 twips, which
// is within the frame width of 14880.
constexpr int BoxWidth = 7200;
constexpr int RowStep = 360;

constexpr Colour LightBlue = 0xFFFFC0;
constexpr Colour LightYellow = 0x80FFFF;

const QString CrLf = QStringLiteral("\r\n");
const QString FullStopAndCommas =
    QStringLiteral("Der Punkt am Ende wird vom Programm gesetzt. Kommata bitte nur in der Mitte des Textes einfügen.");
const QString UsePlaceholderList = QStringLiteral("Nutzen Sie für die Platzhalter die Textvorgaben !");
const QString FourHints = QStringList{FullStopAndCommas,
                                      QStringLiteral("Der rote Text ist zwar veränderbar, wird aber automatisch gesetzt."),
                                      QStringLiteral("In den blau hinterlegten Feldern ist Mehrfachauswahl möglich."),
                                      UsePlaceholderList}
                              .join(CrLf);

// One entry per area, holding the caption shared by its button and its frame, the colour marking
// the frame and the chosen button, and the hint shown in Label2 while that area is selected.
struct AreaDesign {
    QString caption;
    Colour colour;
    QString hint;
};
const AreaDesign AreaDesigns[Areas] = {
    {QStringLiteral("Förderteilnahme und AG"), 0xC0FFC0, FourHints},
    {QStringLiteral("Interessen"), 0xC0E0FF, FullStopAndCommas + CrLf + UsePlaceholderList},
    {QStringLiteral("Bemerkungen"), 0xFFC0FF, FourHints},
};

// Unlike TableFiles, currentFiles does not depend on Grade, so it lists both promotion files.
const EditorDesign Grade34EditorDesign{
    .overwriteMiddle = QStringLiteral("Im Programm für das 3. und 4. Schuljahr stehen dann nur die neuen Formulierungen zur "
                                      "Verfügung."),
    .unsavedTail = QStringLiteral("Wollen Sie die Änderungen noch speichern?"),
    .traits = RefusedStartClosesInsertion | StoresOnLostFocus,
    // Both promotion files, whatever the class.
    .currentFiles = {QStringLiteral("Förder34.Txt"), QStringLiteral("Zensurabweichung.Txt"),
                     QStringLiteral("Interessen34.Txt"), QStringLiteral("Versetzung3.Txt"),
                     QStringLiteral("Versetzung4.Txt"), QStringLiteral("Bemerkungen34.Txt"), QStringLiteral("AG.Txt")},
};
} // namespace

GSAenderung34::GSAenderung34() : TextBlockEditor(WindowNames::Grade34Editor, Grade34EditorDesign)
{
    setCaption(QStringLiteral("34Änderung"));
    resize(15360, 10680);
    createControls();
}

// Frames come back in area order, so index i is the frame selected by Command2(i).
std::array<Frame*, Areas> GSAenderung34::AreaFrames() { return {&Frame1, &Frame2, &Frame3}; }

void GSAenderung34::createControls()
{
    Label1.setCaption(QStringLiteral("Eingabefenster zur Änderung der Textbausteine"));
    Label1.move(240, 150, 6900, 450);
    AddClassHeader(Text5);
    Text5.forEach([](int, TextBox& box) {
        box.setForeColor(Colours::Red);
        box.setBackColor(LightBlue);
    });
    Command8.move(11100, 120, 600, 500);
    Command8.setPicture(Pictures::Help());
    Command8.Click = [this] { Command8_Click(); };
    Command6.setToolTip(QStringLiteral("Zurück zum Startmenü"));
    Command6.move(13760, 120, 1360, 500);

    Command1.add(0, *this, QStringLiteral("Standardtextbausteine laden")).move(240, 840, 3000, 450);
    Command1(0).setToolTip(QStringLiteral("Die Standardformulierungen des Programmes laden"));
    Command1.add(1, *this, QStringLiteral("Aktuelle Textbausteine laden")).move(3320, 840, 3000, 450);
    Command1(1).setToolTip(QStringLiteral("Die augenblicklich aktuellen Formulierungen laden"));
    Command1.Click = [this](int i) { Command1_Click(i); };
    Command5.setCaption(QStringLiteral("Alles als aktuelle Formulierungen speichern"));
    Command5.setToolTip(QStringLiteral("Die augenblicklichen Formulierungen als aktuelle Formulierungen speichern"));
    Command5.move(6400, 840, 4600, 450);
    Command7.add(0, *this, QStringLiteral("Textvorgaben für Platzhalter anzeigen")).move(240, 1380, 4200, 450);
    Command7.add(1, *this, QStringLiteral("Textvorgaben für Platzhalter verbergen")).move(4520, 1380, 4200, 450);
    Command7.Click = [this](int i) { Command7_Click(i); };

    for (int area = 0; area < Areas; ++area) {
        const AreaDesign& design = AreaDesigns[area];
        // Area buttons step 3720 twips apart but are only 3660 wide, which puts them at lefts 240,
        // 3960 and 7680 with a 60-twip gap between them.
        Command2.add(area, *this, design.caption).move(240 + area * 3720, 1920, 3660, 420);
        Frame& frame = *AreaFrames()[area];
        frame.setCaption(design.caption);
        frame.setBackColor(design.colour);
        // Every frame gets the same rectangle and starts hidden; Command2_Click decides which one
        // is visible.
        frame.move(240, FrameTop, 14880, 6600);
        frame.setVisible(false);
    }
    Command2.Click = [this](int i) { Command2_Click(i); };

    // The club sentences and the interest sentences are long: one a row.
    placeBoxes(Text1, Frame1, {0, 8, 0, 0});
    placeBoxes(Text2, Frame1, {0, 4, 0, 9, 1, true});
    placeBoxes(Text3, Frame2, {0, 14, 0, 0, 1, true});
    placeBoxes(Text4, Frame2, {0, 1, 0, 15, 2, true});
    // Grade deviation and lead remarks at the left, the phrases and the progress sentence beside
    // the lead remark they follow; the promotion sentences below, one a row.
    placeBoxes(Text4, Frame3, {1, 5, 0, 0});
    placeBoxes(Text4, Frame3, {6, 3, 0, 6});
    placeBoxes(Text4, Frame3, {9, 5, 1, 0});
    placeBoxes(Text4, Frame3, {14, 3, 1, 6});
    placeBoxes(Text4, Frame3, {17, 4, 0, 10, 1, true});

    // Red on light yellow: what the composition window fills in or treats by itself.
    const QString clubsFromTheList = QStringLiteral(
        "In diesem Feld werden die aus der Datenbank übernommenen Arbeitsgemeinschaften automatisch angezeigt.");
    Text2(0).setText(clubsFromTheList);
    Text2(1).setText(clubsFromTheList);
    Text4(0).setText(QStringLiteral("Hier stehen Bemerkungen zum Schwimm- und Sportabzeichen und zur Radfahrprüfung. Sie "
                                    "sind durch das Programm gesteuert und nicht veränderbar.")
                     + CrLf);
    // These four boxes are not covered by any run in BoxRuns, so LockBoxesWithoutCell makes them
    // read-only as well.
    for (TextBox* fixed : {&Text2(0), &Text2(1), &Text3(0), &Text4(0)}) {
        fixed->setForeColor(Colours::Red);
        fixed->setBackColor(LightYellow);
    }
    // Red text marks boxes that the first hint describes as changeable but set automatically.
    for (TextBox* setByTheProgram : {&Text4(1), &Text4(5), &Text4(16)})
        setByTheProgram->setForeColor(Colours::Red);
    // Light blue marks the boxes that the hints describe as allowing multiple choice.
    for (int i = 1; i <= 6; ++i)
        Text1(i).setBackColor(LightBlue);
    for (int i : {2, 3, 4, 9, 10, 11, 12, 13})
        Text4(i).setBackColor(LightBlue);
    for (ControlArray<TextBox>* boxes : {&Text1, &Text2, &Text3, &Text4})
        ConnectLineBoxes(*boxes);

    PlaceGuidance(Label5,
                  QStringLiteral("Laden Sie zuerst die gewünschten Textbausteine und wählen Sie danach den Bereich, den "
                                 "Sie bearbeiten möchten!"),
                  Label2, 9240, 1200);
}

void GSAenderung34::placeBoxes(ControlArray<TextBox>& boxes, Frame& frame, const BoxPlace& place)
{
    for (int i = 0; i < place.count; ++i) {
        // Row 0 sits one RowStep below the frame top, which leaves room for the caption. For
        // example, with row 9, rowsEach 1 and i 0, top = (1 + 9) * 360 = 3600.
        const int top = (1 + place.row + i * place.rowsEach) * RowStep;
        // A wide box runs from the left column to the right edge of the right column: 7500 + 7200
        // - 120 = 14580 twips.
        const int width = place.wide ? ColumnLeft[1] + BoxWidth - ColumnLeft[0] : BoxWidth;
        // Boxes that span more than one row are created multi-line. Each box is 30 twips shorter
        // than its rows, which keeps a gap to the next box.
        boxes.add(place.firstBox + i, frame, place.rowsEach > 1)
            .move(ColumnLeft[place.column], top, width, place.rowsEach * RowStep - 30);
    }
}

// Maps HalfYear "1" to 1 and "2" to 2. Any other value gives 0, which BoxRuns treats as having no
// half-year columns.
int GSAenderung34::HalfYearColumn() const
{
    if (HalfYear == QStringLiteral("1"))
        return 1;
    if (HalfYear == QStringLiteral("2"))
        return 2;
    return 0;
}

std::vector<TextBlockEditor::BoxRun> GSAenderung34::BoxRuns()
{
    std::vector<BoxRun> runs = {
        {&Text1, 0, 8, &SupportLines, 1, 1},
        {&Text2, 2, 2, &ClubLines, 1, 1},
        {&Text3, 0, 14, &InterestLines, 1, 1},
        {&Text4, 1, 1, &DeviationLines, 1, 4},
        {&Text4, 2, 3, &DeviationLines, 1, 1},
        {&Text4, 6, 3, &RemarkColumns, 1, 1},
        {&Text4, 9, 5, &RemarkColumns, 2, 1},
        {&Text4, 14, 2, &RemarkColumns, 3, 1},
        {&Text4, 16, 1, &RemarkColumns, 4, 1},
    };
    const int halfYear = HalfYearColumn();
    if (halfYear == 0)
        return runs;
    // The value passed here works out to 5 for the first half year and 6 for the second.
    runs.push_back({&Text4, 5, 1, &DeviationLines, 1, 4 + halfYear});
    // Boxes 17 to 20 are tied to a promotion column only for grades 3 and 4; for any other grade
    // they stay without a cell.
    if (Grade == 3 || Grade == 4)
        runs.push_back({&Text4, 17, 4, &PromotionColumns, halfYear, 1});
    return runs;
}

std::vector<TextBlockEditor::TableFile> GSAenderung34::TableFiles()
{
    return {
        {QStringLiteral("Förder34.Txt"), &SupportLines, 8},
        {QStringLiteral("Zensurabweichung.Txt"), &DeviationLines, 6},
        {QStringLiteral("Interessen34.Txt"), &InterestLines, 14},
        {QStringLiteral("Versetzung3.Txt"), Grade == 3 ? &PromotionColumns : nullptr, 5},
        {QStringLiteral("Versetzung4.Txt"), Grade == 4 ? &PromotionColumns : nullptr, 5},
        {QStringLiteral("Bemerkungen34.Txt"), &RemarkColumns, 5},
        {QStringLiteral("AG.Txt"), &ClubLines, 2},
    };
}

void GSAenderung34::Form_Load()
{
    FillColourTable();
    ShowClassHeader(Text5);
    Label5.setVisible(true);
    // Both flags are cleared on every load, and Command1_Click and Command2_Click set Loaded
    // again.
    Saved = 0;
    Loaded = 0;
    Command7(0).setBackColor(TableColour(LightGreenSlot));
    Command7(0).setEnabled(true);
    Command7(1).setBackColor(TableColour(GreySlot));
    Command7(1).setEnabled(false);
    Command6.setBackColor(TableColour(RedSlot));
    // The area buttons and the save button stay unusable until a set of text blocks has been
    // loaded.
    Command2.forEach([](int, CommandButton& b) { b.setEnabled(false); });
    Command5.setVisible(false);
    // This must run after HalfYear and Grade are known, because BoxRuns depends on both.
    LockBoxesWithoutCell();
}

// What is typed into a box that shows no cell would reach no file: such a box takes no input.
void GSAenderung34::LockBoxesWithoutCell()
{
    // The set collects the addresses of every box that some run shows a cell in. For example, when
    // HalfYear is neither "1" nor "2", boxes 5 and 17 to 20 of Text4 are left out and become
    // read-only.
    std::set<const TextBox*> showingCells;
    for (const BoxRun& run : BoxRuns())
        for (int i = 0; i < run.count; ++i)
            showingCells.insert(&(*run.boxes)(run.firstBox + i));
    for (ControlArray<TextBox>* boxes : {&Text1, &Text2, &Text3, &Text4})
        boxes->forEach([&showingCells](int, TextBox& box) { box.setReadOnly(!showingCells.count(&box)); });
}

void GSAenderung34::Command1_Click(int Index)
{
    // The area buttons are enabled before the confirmation, so they stay enabled even when
    // ConfirmEditStart refuses.
    Loaded = 1;
    Label5.setVisible(false);
    Command2.forEach([this](int, CommandButton& b) {
        b.setEnabled(true);
        b.setBackColor(TableColour(GreySlot));
    });
    if (!ConfirmEditStart())
        return;
    // The first area is opened by default, and its button is coloured like its frame.
    Frame1.setVisible(true);
    Command5.setBackColor(TableColour(LightGreenSlot));
    Command2(0).setBackColor(Frame1.backColor());
    // Both load buttons are disabled after a load, so each opening of the window loads only one
    // set.
    Command1.forEach([](int, CommandButton& b) { b.setEnabled(false); });
    Label2.setCaption(FourHints);
    // Following the tooltips, Index 0 chooses the standard files and Index 1 the current ones.
    ChooseBlockFileNames(Index, TableFiles());
    LoadTextBlocks();
    Command5.setVisible(true);
    ShowTextBlocks();
    RememberLoadedSet();
}

void GSAenderung34::Command2_Click(int Index)
{
    Command2.forEach([this](int, CommandButton& b) { b.setBackColor(TableColour(GreySlot)); });
    // Only the chosen button takes its area colour; the others are reset to grey first.
    Command2(Index).setBackColor(AreaDesigns[Index].colour);
    // Because the frames overlap, every frame except the chosen one has to be hidden.
    for (int area = 0; area < Areas; ++area)
        AreaFrames()[area]->setVisible(area == Index);
    Label2.setCaption(AreaDesigns[Index].hint);
    Loaded = 1;
}

// Both buttons are passed so the dialog can enable one and grey out the other, the way Form_Load
// sets them up.
void GSAenderung34::Command7_Click(int Index) { ShowHideInsertionDialog(Index, Command7(0), Command7(1), HideMeans::Hide); }

// Opens the help document in Word.
void GSAenderung34::Command8_Click() { RunWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe7.doc")); }

} // namespace zt
