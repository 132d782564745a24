/*
 * Runs the competences window through loading, choosing a pupil and switching areas, all keyed on
 * the shared CurrentPupil and CurrentArea and the per-area, per-pupil AreaText and Locked tables.
 * Form_Load disables the area buttons and boxes, loads the class, its grade, the text blocks and
 * the stored texts, and leaves FirstSelectionDone at 0. The first Combo1_Click then sets the
 * captions and enables the area buttons; every later one locks the outgoing pupil's filled areas
 * before switching. Command1_Click shows one area's frame and boxes and colours them, and covers
 * the frame when the entry is locked. Command4_Click clears the current entry and unlocks it.
 */
#include "Kompetenzen.h"
#include "core/CompetenceGroups.h"

namespace zt {

void Kompetenzen::Form_Load()
{
    // Indices 0 to 7 give each area its colour; 6 is also the idle area button, 8 and 9 mark
    // Command4 off and on, 5 and 8 the chosen and unchosen choices, 10 the leave button.
    ColourTable = {0xC0FFC0, 0xC0E0FF, 0xFFFF, 0xFFFFC0, 0xC0FFFF, 0x80FF80, 0xC0C0C0, 0xFFC0FF, 0xFFFFFF, 0xFF, 0x8080FF};
    // Combo1_Click enables these only when the first pupil is chosen.
    for (int area = 0; area < Areas; ++area)
        Command1(area).setEnabled(false);
    Command2.setEnabled(false);
    Command4.setEnabled(false);
    Command3.setBackColor(ColourTable[10]);
    // The list first sits near the hint label at 2500, 2040; Command1_Click moves it back to 8280,
    // 600.
    Combo1.setLeft(2500);
    Combo1.setTop(2500);
    // Until a pupil is chosen only the list and its hint are of use.
    for (int area = 0; area < Areas; ++area) {
        Text1(area).setText(QString());
        Text1(area).setVisible(false);
        Frame1(area).setVisible(false);
    }

    LoadNames();
    // When this reports true nothing below runs, so Grade, Blocks and the stores stay unloaded.
    if (LeaveWithoutPupils())
        return;
    // Must precede LoadTextBlocks, which loads the blocks for this grade.
    Grade = gradeOfClass(ClassName);
    LoadTextBlocks();
    LoadStore();
    ShowAreaTexts();
    Label2.setCaption(ClassName);
    // Makes the next Combo1_Click take the first-selection path.
    FirstSelectionDone = 0;
    RememberSavedStores();
}

void Kompetenzen::LeaveByOwnButton() { Command3_Click(); }

// Example: area 2 gives 8 + 1 / 3 = 8, the same as areas 1 and 3; area 5 gives 9; areas 0 and 7
// give themselves. The values 8 and 9 cannot equal any area number.
int Kompetenzen::BoxesShownWith(int area)
{
    // The German areas 1 to 3 and the mathematics areas 4 to 6 show their boxes one below the other.
    return area >= 1 && area <= 6 ? Areas + (area - 1) / 3 : area;
}

void Kompetenzen::LoadTextBlocks()
{
    Blocks = CompetenceBlocks::load(Grade);
    BaseData = loadBaseData(9).value_or(BaseDataRecord{});
    // ShowAreaFrame and the click handlers test this for 1 and 2; a field that is not a number
    // gives 0.
    HalfYear = BaseData.HalfYear.trimmed().toInt();
}

// Record k belongs to slot k: the stored names are not compared with the list.
void Kompetenzen::LoadStore()
{
    ReadAreaStores();
    // A stored text is edited by hand only, whatever the lock file says or lacks.
    for (int area = 0; area < Areas; ++area)
        for (int slot = 0; slot < PupilCount; ++slot)
            if (!AreaText[area][slot].isEmpty())
                Locked[area][slot] = 1;
}

void Kompetenzen::Combo1_Click()
{
    if (FirstSelectionDone == 0) {
        SetCaptions();
        for (int area = 0; area < Areas; ++area)
            Command1(area).setEnabled(true);
    }
    for (auto& [number, group] : OptionGroups)
        group->forEach([](int, OptionButton& b) { b.setValue(false); });
    // Runs before CurrentPupil changes, so the outgoing pupil's filled areas are the ones locked.
    for (int area = 0; area < Areas; ++area)
        if (!Text1(area).text().isEmpty())
            Locked[area][CurrentPupil] = 1;
    CurrentPupil = Combo1.listIndex();
    for (ControlArray<CheckBox>* boxes : {&Check1, &Check2, &Check3})
        boxes->forEach([](int, CheckBox& b) { b.setValue(false); });
    ColourSelections();
    BuildPictureNames();
    ShowStudentPicture();
    SetAreaLabels();
    ShowAreaTexts();
    BuildAgSentence();
    if (FirstSelectionDone > 0)
        ShowAreaOrLock();
    // Re-shows the current area for the new pupil, including its lock and Command4 state.
    Command1_Click(CurrentArea);
    FirstSelectionDone = 1;
}

void Kompetenzen::Command1_Click(int Index)
{
    Label7.setVisible(false);
    CurrentArea = Index;
    Combo1.setLeft(8280);
    Combo1.setTop(600);
    ColourSelections();
    ShowAreaFrame();
    ResetAreaButtons();
    // Before the first selection the lead-ins stay unset; Combo1_Click sets them itself before
    // calling here.
    if (FirstSelectionDone > 0)
        SetAreaLabels();
    EnableSaving(Command2);
    // Command4 is offered only for a locked entry, coloured 9 instead of 8.
    const bool locked = Locked[CurrentArea][CurrentPupil] == 1;
    Command4.setBackColor(ColourTable[locked ? 9 : 8]);
    Command4.setEnabled(locked);
    // Of the boxes shown together, only the area's own takes input, and it stands out.
    for (int area = 0; area < Areas; ++area) {
        // Example: with area 2 current, boxes 1 to 3 are shown; box 2 is enabled and bold, while 1
        // and 3 are disabled and plain.
        if (BoxesShownWith(area) == BoxesShownWith(CurrentArea)) {
            Text1(area).setEnabled(area == CurrentArea);
            Text1(area).setFontBold(area == CurrentArea);
        }
    }
    // Areas 5 and 6 take colours 1 and 2, the ones ResetAreaButtons gives their boxes, instead of
    // their own 5 and 6.
    if (CurrentArea == 5 || CurrentArea == 6)
        Command1(CurrentArea).setBackColor(ColourTable[CurrentArea - 4]);
    ShowAreaOrLock();
}

void Kompetenzen::ResetAreaButtons()
{
    for (int area = 0; area < Areas; ++area)
        Command1(area).setBackColor(ColourTable[6]);
    // The current area's button, box and frame share its colour; every other button falls back to
    // colour 6.
    for (Control* c : {static_cast<Control*>(&Command1(CurrentArea)), static_cast<Control*>(&Text1(CurrentArea)),
                       static_cast<Control*>(&Frame1(CurrentArea))})
        c->setBackColor(ColourTable[CurrentArea]);
    if (CurrentArea >= 1 && CurrentArea <= 3) {
        for (int area = 1; area <= 3; ++area)
            Text1(area).setBackColor(ColourTable[area]);
    } else if (CurrentArea >= 4 && CurrentArea <= 6) {
        // Maths boxes 5 and 6, and their frames, reuse the German colours 1 and 2.
        Text1(4).setBackColor(ColourTable[4]);
        Text1(5).setBackColor(ColourTable[1]);
        Text1(6).setBackColor(ColourTable[2]);
        Frame1(5).setBackColor(ColourTable[1]);
        Frame1(6).setBackColor(ColourTable[2]);
    }
}

void Kompetenzen::ShowAreaFrame()
{
    ChoicesToPlace.place(CurrentArea);
    for (int area = 0; area < Areas; ++area) {
        Frame1(area).setVisible(area == CurrentArea);
        // Only the current frame shows, but each box sharing its group in BoxesShownWith shows
        // with it.
        Text1(area).setVisible(BoxesShownWith(area) == BoxesShownWith(CurrentArea));
    }
    const bool gradeOne = Grade == 1;
    Label15.setVisible(!gradeOne);
    GroupBoxOf.at(25)->setVisible(!gradeOne);
    Option25.forEach([gradeOne](int, OptionButton& b) { b.setVisible(!gradeOne); });
    GroupBoxOf.at(21)->setVisible(HalfYear != 1);
    Option21.forEach([this](int, OptionButton& b) { b.setVisible(HalfYear != 1); });
    // In half year 2 only element 0 shows, disabled; in any other half year every element shows
    // enabled.
    Option23.forEach([this](int i, OptionButton& b) {
        b.setEnabled(!(HalfYear == 2 && i == 0));
        b.setVisible(HalfYear != 2 || i == 0);
    });
}

void Kompetenzen::ShowAreaOrLock()
{
    const bool locked = Locked[CurrentArea][CurrentPupil] == 1;
    // A locked entry is covered and its frame disabled, so its choices cannot recompose the
    // hand-edited text.
    ShowCover(Picture2, locked);
    Frame1(CurrentArea).setEnabled(!locked);
}

void Kompetenzen::Text1_Click(int)
{
    OfferInsertion();
    // A box that holds text becomes hand-edited only, and ShowHandEdit covers its choices.
    if (!Text1(CurrentArea).text().isEmpty())
        Locked[CurrentArea][CurrentPupil] = 1;
    ShowHandEdit();
}

void Kompetenzen::ShowHandEdit()
{
    Command4.setEnabled(true);
    Command4.setBackColor(ColourTable[9]);
    Command3.setCaption(QStringLiteral("Alle Eingaben beenden"));
    ShowAreaOrLock();
}

void Kompetenzen::Command2_Click() { SaveAll(); }

void Kompetenzen::Command3_Click() { LeaveWindow(); }

void Kompetenzen::Command4_Click()
{
    // ClearCurrentEntry resets Locked first, so ColourSelections and Command4 show the unlocked
    // state.
    ClearCurrentEntry();
    ColourSelections();
    Command4.setBackColor(ColourTable[8]);
    Command4.setEnabled(false);
}

void Kompetenzen::ClearCurrentEntry()
{
    if (CurrentArea == 0) {
        // ChoiceIndex goes back to 0 and element 0 is ticked again; with InterestPart empty,
        // Chosen(1) is false, so nothing is marked.
        ChoiceIndex[1][CurrentPupil] = 0;
        Check1.forEach([](int, CheckBox& b) { b.setValue(false); });
        SportsPart[CurrentPupil].clear();
        InterestPart[CurrentPupil].clear();
        Option1(0).setValue(true);
    } else if (CurrentArea == 7) {
        // The remarks area drops its two option groups and every check-box part.
        for (int group : {21, 23}) {
            ClearGroup(group);
            OptionGroup(group).forEach([](int, OptionButton& b) { b.setValue(false); });
        }
        for (auto& part : Check2Part)
            part[CurrentPupil].clear();
        for (auto& part : Check3Part)
            part[CurrentPupil].clear();
        for (ControlArray<CheckBox>* boxes : {&Check1, &Check2, &Check3})
            boxes->forEach([](int, CheckBox& b) { b.setValue(false); });
    } else {
        // Every other area drops the option groups that its rules assign to it.
        for (const OptionGroupRule& rule : optionGroupRules())
            if (rule.area == CurrentArea)
                ClearGroup(rule.number);
    }
    AreaText[CurrentArea][CurrentPupil].clear();
    Text1(CurrentArea).setText(QString());
    Locked[CurrentArea][CurrentPupil] = 0;
    ShowAreaOrLock();
}

void Kompetenzen::ClearGroup(int group)
{
    // An empty part makes Chosen false, so ColourSelections stops marking this group.
    ChoiceIndex[group][CurrentPupil] = 0;
    PartText[group][CurrentPupil].clear();
}

} // namespace zt
