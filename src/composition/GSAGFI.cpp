/*
 * Runs a composition window with three areas whose choice captions come from text blocks for the
 * class's grade, and whose choices keep their parts per pupil. Form_Load reads the pupils and
 * leaves at once when there are none. Otherwise it loads the blocks, captions and area stores and
 * remembers them as saved. Combo1_Click clears every choice for the chosen pupil and shows the
 * stored texts. Command2 picks the area to edit, and Command1 saves, leaves or clears the current
 * entry. Locked marks, per area and pupil, whether the text stands as edited, and ShowAreaOrLock
 * covers the choices while it does.
 */
#include "GSAGFI.h"

namespace zt {

void GSAGFI::Form_Load()
{
    // Colour indexes used here: 1 for the leave button, 5 and 8 for the new button with and
    // without text, and 6 for the area buttons that are not chosen.
    ColourTable = {0xC0FFC0, 0x8080FF, 0xFFFF, 0xFFFFC0, 0xC0FFFF, 0x80FF80, 0xC0C0C0, 0xFF, 0xFFFFFF};
    LoadNames();
    if (LeaveWithoutPupils())
        return;
    Grade = gradeOfClass(ClassName);
    Label5.setCaption(ClassName);
    Command1(1).setBackColor(ColourTable[1]);
    Command1(1).setEnabled(true);
    // Before an area is chosen the pupil list stands at 2700/2800; Command2_Click moves it to
    // 8760/600.
    Combo1.setLeft(2700);
    Combo1.setTop(2800);
    LoadTextBlocks();
    SetCaptions();
    LoadStore();
    ShowTexts();
    RememberSavedStores();
}

void GSAGFI::LeaveByOwnButton() { Command1_Click(1); }

void GSAGFI::LoadTextBlocks()
{
    Blocks = Grade34Blocks::load(Grade);
    // Without a base data record a default one is used; HalfYear is parsed from text, so a blank
    // or non-numeric value gives 0 and no half-year captions are set.
    BaseData = loadBaseData(9).value_or(BaseDataRecord{});
    HalfYear = BaseData.HalfYear.trimmed().toInt();
}

// Captions as read: a blank at either end is the teacher's.
void GSAGFI::SetCaptions()
{
    Label7(0).setCaption(Blocks.support.cell(0, 1));
    Label7(1).setCaption(Blocks.support.cell(7, 1));
    Check1.forEach([this](int k, CheckBox& b) { b.setCaption(Blocks.support.cell(k + 1, 1)); });
    Option6(2).setCaption(Blocks.clubs.cell(0, 1));
    Option6(3).setCaption(Blocks.clubs.cell(1, 1));
    Option1.forEach([this](int k, OptionButton& b) { b.setCaption(Blocks.interests.cell(k, 1)); });
    Check2.forEach([this](int k, CheckBox& b) { b.setCaption(Blocks.deviation.cell(k, 1)); });
    Label9(0).setCaption(Blocks.deviation.cell(3, 1));
    Option2.forEach([this](int k, OptionButton& b) { b.setCaption(Blocks.remarks.cell(k, 1)); });
    Check5.forEach([this](int k, CheckBox& b) { b.setCaption(Blocks.remarks.cell(k, 2)); });
    Option3.forEach([this](int k, OptionButton& b) { b.setCaption(Blocks.remarks.cell(k, 3)); });
    Label6.setCaption(Blocks.remarks.cell(0, 4));
    // Only half year 1 or 2 picks a column: for example, 2 gives Label9(1) deviation row 5 and
    // gives Option4 promotion column 2.
    if (HalfYear == 1 || HalfYear == 2) {
        Label9(1).setCaption(Blocks.deviation.cell(3 + HalfYear, 1));
        Option4.forEach([this](int k, OptionButton& b) { b.setCaption(Blocks.promotion.cell(k, HalfYear)); });
    }
    // The layout waits until Combo1_Click calls placeAll, when the captions are final and about to
    // be seen.
    for (int area = 0; area < Areas; ++area)
        ChoicesToPlace.captionsChanged(area);
    UpdateNewButton();
}

void GSAGFI::LoadStore()
{
    ReadAreaStores();
}

// A text in the store is edited by hand from then on.
bool GSAGFI::SaveAll()
{
    // Every non-empty text of every pupil is locked before writing, so the lock store saves it as
    // a hand edit.
    for (int area = 0; area < Areas; ++area)
        for (int slot = 0; slot < PupilCount; ++slot)
            if (!AreaText[area][slot].isEmpty())
                Locked[area][slot] = 1;
    return CompositionWindow::SaveAll();
}

void GSAGFI::ShowTexts()
{
    ShowAreaTexts();
    // Label2 is hidden once an area is chosen in Command2_Click; until then the new button is left
    // as it is.
    if (!Label2.visible())
        UpdateNewButton();
}

QString GSAGFI::FirstName() const { return Pupils.Slots[CurrentPupil].FirstName; }

void GSAGFI::Combo1_Click()
{
    for (int area = 0; area < Areas; ++area)
        Command2(area).setEnabled(true);
    Label2.setCaption(QStringLiteral("Klicken Sie oben auf den Bereich, den Sie bearbeiten wollen!"));
    Picture2.setVisible(false);
    // The current pupil is set before clearing, because ClearAllControls empties that pupil's
    // remembered choices and parts.
    CurrentPupil = Combo1.listIndex();
    ClearAllControls();
    BuildPictureNames();
    ShowStudentPicture();
    BuildAgSentence();
    ChoicesToPlace.placeAll();
    ShowTexts();
    // The locks follow the texts just shown: an area with stored text opens locked, and an empty
    // one opens unlocked.
    for (int area = 0; area < Areas; ++area)
        Locked[area][CurrentPupil] = AreaBox(area).text().isEmpty() ? 0 : 1;
    if (!Label2.visible())
        ShowAreaOrLock();
}

// Unticking and clearing run no click: a pupil's support, club and sports parts stay.
void GSAGFI::ClearAllControls()
{
    ClearChoices({&Option4, &Option3, &Option2, &Option1, &Option6}, {&Check1, &Check3, &Check5, &Check2});
    ChoiceMemory[CurrentPupil] = Choices{};
    InterestPart[CurrentPupil].clear();
    DeviationPart[CurrentPupil].clear();
    RemarkPhrases[CurrentPupil].clear();
    PromotionPart[CurrentPupil].clear();
    // LeadPart and ProgressPart are not kept per pupil, so they are emptied on every change of
    // pupil.
    LeadPart.clear();
    ProgressPart.clear();
    for (int area = 0; area < Areas; ++area)
        AreaBox(area).setText(QString());
    ColourSelections();
}

void GSAGFI::ClearChoices(std::initializer_list<ControlArray<OptionButton>*> groups,
                          std::initializer_list<ControlArray<CheckBox>*> boxes)
{
    for (ControlArray<OptionButton>* group : groups)
        group->forEach([](int, OptionButton& b) { b.setValue(false); });
    for (ControlArray<CheckBox>* group : boxes)
        group->forEach([](int, CheckBox& b) { b.setValue(false); });
}

void GSAGFI::Command2_Click(int Index)
{
    CurrentArea = Index;
    ColourSelections();
    Label2.setVisible(false);
    EnableSaving(Command1(0));
    for (int area = 0; area < Areas; ++area)
        Command2(area).setBackColor(ColourTable[6]);
    Combo1.setLeft(8760);
    Combo1.setTop(600);
    for (int area = 0; area < Areas; ++area) {
        AreaFrame(area).setVisible(area == CurrentArea);
        AreaBox(area).setVisible(area == CurrentArea);
    }
    ShowTexts();
    ShowAreaOrLock();
    UpdateNewButton();
    Command2(Index).setBackColor(AreaFrame(Index).backColor());
}

// The remarks can always be cleared, locked or not.
void GSAGFI::ShowAreaOrLock()
{
    const bool locked = Locked[CurrentArea][CurrentPupil] == 1;
    ShowCover(Picture2, locked);
    AreaFrame(CurrentArea).setEnabled(!locked);
    // A lock, or the remarks area, enables the new button even without text.
    if (locked || CurrentArea == 2)
        Command1(2).setEnabled(true);
}

void GSAGFI::UpdateNewButton()
{
    const bool text = !AreaBox(CurrentArea).text().isEmpty();
    Command1(2).setEnabled(text);
    Command1(2).setBackColor(ColourTable[text ? 5 : 8]);
}

void GSAGFI::Text1_Click() { TextBoxClicked(0); }
void GSAGFI::Text2_Click() { TextBoxClicked(1); }
void GSAGFI::Text3_Click() { TextBoxClicked(2); }

void GSAGFI::TextBoxClicked(int area)
{
    // A click locks the area when its box holds text and opens it when the box is empty, before
    // the hand edit is shown.
    Locked[area][CurrentPupil] = AreaBox(area).text().isEmpty() ? 0 : 1;
    ShowHandEdit();
    OfferInsertion();
}

// The colour of "Aktuelle Eingabe neu" follows the text; the lock may enable it beyond that.
void GSAGFI::ShowHandEdit()
{
    UpdateNewButton();
    ShowAreaOrLock();
    Command1(1).setCaption(QStringLiteral("Alle Eingaben beenden"));
}

void GSAGFI::Command1_Click(int Index)
{
    switch (Index) {
    case 0:
        SaveAll();
        break;
    case 1:
        LeaveWindow();
        break;
    case 2:
        ClearCurrentEntry();
        // The entry is cleared first and then unlocked, so ShowAreaOrLock removes the cover and
        // UpdateNewButton finds an empty box.
        Locked[CurrentArea][CurrentPupil] = 0;
        ShowAreaOrLock();
        UpdateNewButton();
        break;
    }
}

void GSAGFI::ClearCurrentEntry()
{
    // Each area clears its own controls, remembered choices and parts: area 0 support and clubs,
    // area 1 interests and sports, area 2 remarks, deviation and promotion. The stored text is
    // cleared for the current pupil only.
    Choices& remembered = ChoiceMemory[CurrentPupil];
    switch (CurrentArea) {
    case 0:
        ClearChoices({&Option6}, {&Check1});
        remembered.option6 = 0;
        SupportPart[CurrentPupil].clear();
        ClubPart[CurrentPupil].clear();
        break;
    case 1:
        ClearChoices({&Option1}, {&Check3});
        remembered.option1 = 0;
        InterestPart[CurrentPupil].clear();
        SportsPart[CurrentPupil].clear();
        break;
    case 2:
        ClearChoices({&Option2, &Option3, &Option4}, {&Check2, &Check5});
        remembered.option2 = remembered.option3 = remembered.option4 = 0;
        remembered.check5 = {};
        LeadPart.clear();
        ProgressPart.clear();
        RemarkPhrases[CurrentPupil].clear();
        DeviationPart[CurrentPupil].clear();
        PromotionPart[CurrentPupil].clear();
        break;
    }
    AreaText[CurrentArea][CurrentPupil].clear();
    AreaBox(CurrentArea).setText(QString());
    ColourSelections();
}

} // namespace zt
