// The pupil list and the club list of the master-data window.
#include "common/FileMessages.h"
#include "common/QuoteGuards.h"
#include "core/PhotoNames.h"
#include "core/StoreReset.h"
#include "core/StudentSort.h"
#include "GsBasis.h"
#include "platform/Services.h"
#include <algorithm>

namespace zt {

// Lays out the pupil half of the window to the right of the school data. Pupil boxes Text2 are
// numbered 1 to 4 and the club boxes Text3 0 to 3, and the editing buttons Command4 and Command6
// stay hidden until Command5_Click.
void GsBasis::createStudentControls()
{
    constexpr int labelLeft = 6600;
    constexpr int boxLeft = 8400;
    constexpr int boxWidth = 3240;
    Label3.move(labelLeft, 300, 3000, 320);
    Label3.setFontBold(true);
    Label5.move(labelLeft, 760, 1700, 320);
    Combo1.setToolTip(QStringLiteral("Nummer in der Liste wählen"));
    Combo1.move(boxLeft, 720, 1200, 360);
    Combo1.Click = [this] { Combo1_Click(); };

    Command5.setToolTip(QStringLiteral("Schülerdaten ändern oder eingeben"));
    Command5.move(11880, 720, 3180, 480);
    Command5.Click = [this] { Command5_Click(); };
    const QString listCaptions[3] = {QStringLiteral("Gesamtliste neu anlegen"), QStringLiteral("aktuellen Schüler löschen"),
                                     QStringLiteral("Schüler hinzufügen")};
    for (int i = 0; i < 3; ++i) {
        CommandButton& b = Command4.add(i, Frame1, listCaptions[i]);
        b.move(11880, 720 + i * 600, 3180, 480);
        b.setVisible(false);
    }
    Command4.Click = [this](int i) { Command4_Click(i); };
    Command6.setToolTip(QStringLiteral("Alfabetische Sortierung"));
    Command6.move(11880, 2520, 3180, 480);
    Command6.setVisible(false);
    Command6.Click = [this] { Command6_Click(); };

    const QString pupilCaptions[4] = {QStringLiteral("Nachname:"), QStringLiteral("Vorname:"), QStringLiteral("geboren am:"),
                                      QStringLiteral("in:")};
    for (int i = 1; i <= 4; ++i) {
        // Row i of the pupil boxes lies at 720 + i × 420 twips, so Nachname sits at 1,140 and
        // "in:" at 2,400.
        const int top = 720 + i * 420;
        Label6.add(i, Frame1, pupilCaptions[i - 1]).move(labelLeft, top + 40, 1700, 320);
        Text2.add(i, Frame1).move(boxLeft, top, boxWidth, 360);
    }
    Text2.LostFocus = [this](int i) { Text2_LostFocus(i); };
    Text2.KeyPress = [this](int i, int& key) { Text2_KeyPress(i, key); };
    Text2.Change = [this](int i) { Text2_Change(i); };

    Label7.move(labelLeft, 3000, 1700, 320);
    const QString genders[2] = {QStringLiteral("männlich"), QStringLiteral("weiblich")};
    for (int i = 0; i < 2; ++i)
        Option1.add(i, Frame1, genders[i]).move(boxLeft + i * 1620, 2960, 1560, 360);
    Option1.Click = [this](int i) { Option1_Click(i); };

    // The label sends the teacher to the club boxes below the list.
    Label9.setCaption(QStringLiteral("Arbeitsgemeinschaft auswählen und durch Doppelklick in die unteren Zeilen "
                                     "einfügen. Die AG kann auch direkt unten hineingeschrieben werden."));
    Label9.move(labelLeft, 3420, 7620, 480);
    List1.move(labelLeft, 3960, 4200, 1620);
    List1.Click = [this] { List1_Click(); };
    const QString clubCaptions[2] = {QStringLiteral("AG-Liste erstellen oder ergänzen"), QStringLiteral("AG-Liste löschen")};
    const QString clubTips[2] = {QStringLiteral("Eine Liste der Arbeitsgemeinschaften erstellen"),
                                 QStringLiteral("AG-Liste insgesamt löschen")};
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command2.add(i, Frame1, clubCaptions[i]);
        b.setToolTip(clubTips[i]);
        b.move(10980, 3960 + i * 600, 3240, 480);
    }
    Command2.Click = [this](int i) { Command2_Click(i); };

    for (int i = 0; i < 4; ++i) {
        // The four club boxes start at 5,700 twips, below the club list, 420 apart.
        const int top = 5700 + i * 420;
        Label8.add(i, Frame1, QStringLiteral("AG %1:").arg(i + 1)).move(labelLeft, top + 40, 1700, 320);
        Text3.add(i, Frame1).move(boxLeft, top, boxWidth, 360);
    }
    Text3.LostFocus = [this](int i) { Text3_LostFocus(i); };
    Text3.KeyPress = [this](int i, int& key) { Text3_KeyPress(i, key); };
    Text3.DblClick = [this](int i) { Text3_DblClick(i); };

    // Locked until "bearbeiten" is confirmed; the number box stays usable, so every pupil can be viewed.
    EnableStudentControls(false);
}

// Combo1 is not touched here, so every pupil can be chosen and viewed while the rest is locked.
void GsBasis::EnableStudentControls(bool on)
{
    for (int i = 1; i <= 4; ++i)
        Text2(i).setEnabled(on);
    for (int i = 0; i < 4; ++i)
        Text3(i).setEnabled(on);
    for (int i = 0; i < 2; ++i) {
        Option1(i).setEnabled(on);
        Command2(i).setEnabled(on);
    }
    List1.setEnabled(on);
}

void GsBasis::LoadStudents()
{
    // The loaded list replaces the whole StudentList, class name and damage state included.
    Students = loadStudents();
    // A list without pupils gets one empty pupil, so that what the teacher types has a place.
    Students.Count = std::max(Students.Count, 1);
    BuildNumberLabels();
    // FillNumberBox only appends, so any caller that already has numbers in Combo1 must clear it
    // first, as NewStudentList and SortStudentList do.
    FillNumberBox();
}

void GsBasis::BuildNumberLabels()
{
    for (int k = 1; k <= Students.Count; ++k)
        NumberLabels[k - 1] = k < 10 ? QStringLiteral("0") + QString::number(k) : QString::number(k);
}

void GsBasis::FillNumberBox()
{
    for (int k = 1; k <= Students.Count; ++k)
        Combo1.addItem(NumberLabels[k - 1]);
}

void GsBasis::Combo1_Click()
{
    // The combo index is the slot index in Students.Slots, since the numbers are added in slot
    // order.
    CurrentStudent = Combo1.listIndex();
    ShowStudent();
}

void GsBasis::ShowStudent()
{
    const StudentRecord& s = Students.Slots.at(CurrentStudent);
    Text2(1).setText(s.Surname);
    Text2(2).setText(s.FirstName);
    Text2(3).setText(s.BirthDate);
    Text2(4).setText(s.BirthPlace);
    // With a gender other than "m" or "w", neither option is set here and the previous choice
    // stays shown.
    if (s.Gender == QLatin1String("m"))
        Option1(0).setValue(true);
    else if (s.Gender == QLatin1String("w"))
        Option1(1).setValue(true);
    Text3(0).setText(s.Club1);
    Text3(1).setText(s.Club2);
    Text3(2).setText(s.Club3);
    Text3(3).setText(s.Club4);
}

void GsBasis::Option1_Click(int Index)
{
    // The gender goes straight into the slot without passing through CollectControls.
    Students.Slots.at(CurrentStudent).Gender = Index == 0 ? QStringLiteral("m") : QStringLiteral("w");
}

void GsBasis::Text2_LostFocus(int)
{
    SavedFlag = 0;
    CollectControls();
}

void GsBasis::Text2_KeyPress(int, int& KeyAscii) { RefuseQuoteKey(KeyAscii); }
void GsBasis::Text2_Change(int Index) { ReplaceQuotesOnChange(Text2(Index)); }

void GsBasis::Text3_LostFocus(int)
{
    SavedFlag = 0;
    CollectControls();
}

void GsBasis::Text3_KeyPress(int, int& KeyAscii) { RefuseQuoteKey(KeyAscii); }

void GsBasis::Text3_DblClick(int Index)
{
    // The box gets the club last clicked in List1, or an empty text if none was chosen.
    Text3(Index).setText(SelectedClub);
    SavedFlag = 0;
    CollectControls();
}

// List1.list returns an empty string for the index -1 of no chosen row.
void GsBasis::List1_Click() { SelectedClub = List1.list(List1.listIndex()); }

QStringList GsBasis::ClubEntries() const
{
    QStringList entries;
    // The entries are taken in the list's order; this is what MasterRecords writes to the club
    // file.
    for (int i = 0; i < List1.listCount(); ++i)
        entries << List1.list(i);
    return entries;
}

void GsBasis::Command2_Click(int Index)
{
    if (Index == 1) {
        // Clearing takes effect on disk only with the next save of the master files.
        List1.clear();
        return;
    }
    // The file keeps 25 clubs; one more would be dropped at the next save without a word.
    if (ClubEntries().size() - ClubEntries().count(QString()) >= MaxClubs) {
        MsgBox(QStringLiteral("Die AG-Liste kann höchstens 25 Arbeitsgemeinschaften aufnehmen!"), vbOKOnly);
        return;
    }
    // The name is added even if InputBox returns an empty text.
    List1.addItem(withoutQuotes(InputBox(QStringLiteral("Geben Sie bitte den Namen der AG ein!"), QStringLiteral("AG-Eingabe"))));
}

void GsBasis::Command5_Click()
{
    if (!ConfirmStudentEdit())
        return;
    // Boxes 0 to 9 are unlocked here, and box 10 keeps whatever state it had. The path box is
    // locked again at once.
    for (int i = 0; i <= 9; ++i)
        Text1(i).setEnabled(true);
    Text1(PathBox).setEnabled(false);
    // With ResetFlag set, the next SaveBasisdaten recreates the pupil stores.
    ResetFlag = 1;

    for (int i = 0; i < 3; ++i)
        Command4(i).setVisible(true);
    Command6.setVisible(true);
    Command5.setVisible(false);
    EnableStudentControls(true);
    EnableSaveButton();
}

bool GsBasis::ConfirmStudentEdit()
{
    return MsgBox(QStringLiteral("Wenn Sie Änderungen an den Schülerdaten vornehmen, werden alle Listen und Eingaben für "
                                 "die Schüler neu angelegt, da es sonst zu Fehlfunktionen des Programmes kommt. Wollen "
                                 "Sie mit dem Programm neu anfangen?"),
                  vbYesNo | vbQuestion)
           == vbYes;
}

void GsBasis::Command4_Click(int Index)
{
    // Checked before the list changes: an operation whose list cannot be written changes nothing.
    // A new list keeps nothing of the old one, read whole or not.
    if (!SchoolDataAllowSaving() || (Index != 0 && !ConfirmDamagedListWrite()))
        return;
    switch (Index) {
    case 0:
        if (!NewStudentList())
            return;
        RecreateStudentStores(Students);
        Text2(1).setFocus();
        break;
    case 1:
        // The numbers are cleared first because DeleteCurrentStudent refills them from the new
        // count.
        Combo1.clear();
        DeleteCurrentStudent();
        // After the move, the chosen slot holds the next pupil, or an empty one if the last pupil
        // was deleted.
        ShowStudent();
        SaveListAndEmptyStores();
        // Clearing left the index at -1, so setting 0 fires Click and shows pupil 1.
        Combo1.setListIndex(0);
        break;
    case 2:
        AddStudent();
        Text2(1).setFocus();
        SaveListAndEmptyStores();
        break;
    default:
        break;
    }
}

bool GsBasis::NewStudentList()
{
    // The previous list is kept whole so that a failed write can restore it.
    const StudentList previous = Students;
    Students = StudentList{};
    // The class survives a new list; everything else, including the damage state, starts fresh.
    Students.ClassName = previous.ClassName;
    Students.Count = 1;
    // A list that could not be written stays as it was, in the window as on disk.
    if (!WriteMasterFile(StudentsText)) {
        Students = previous;
        return false;
    }
    Combo1.clear();
    LoadStudents();
    Combo1.setListIndex(0);
    return true;
}

void GsBasis::DeleteCurrentStudent()
{
    auto& pupils = Students.Slots;
    // The pupils after the current one move up one slot. For example, with Count 5 and
    // CurrentStudent 1, slots 2 to 4 move to 1 to 3 and slot 4 is emptied.
    std::move(pupils.begin() + CurrentStudent + 1, pupils.begin() + Students.Count, pupils.begin() + CurrentStudent);
    // With a single pupil the move range is empty, and slot 0 itself is emptied.
    pupils.at(Students.Count - 1) = StudentRecord{};
    // The list keeps at least one (empty) pupil, with the class.
    Students.Count = std::max(Students.Count - 1, 1);
    BuildNumberLabels();
    FillNumberBox();
}

void GsBasis::AddStudent()
{
    if (Students.Count >= MaxPupils) {
        MsgBox(QStringLiteral("Die Zahl der Schüler darf maximal 33 betragen!"), vbOKOnly);
        return;
    }
    // A new pupil starts empty, never with the data of an earlier pupil of that slot.
    Students.Slots.at(Students.Count) = StudentRecord{};
    ++Students.Count;
    BuildNumberLabels();
    // Only the new number is appended, because the existing numbers stay valid.
    Combo1.addItem(NumberLabels[Students.Count - 1]);
    // Choosing the new last number fires Click, so the empty new pupil is shown for typing.
    Combo1.setListIndex(Students.Count - 1);
}

// The stores are emptied only once the list they are keyed by lies on disk.
void GsBasis::SaveListAndEmptyStores()
{
    if (SaveAll())
        RecreateStudentStores(Students);
}

bool GsBasis::ConfirmDamagedListWrite()
{
    if (!Students.Damaged)
        return true;
    // WholeRecords counts the pupils read in full before the damage. For example, 3 gives "Schüler
    // 1 bis 3, von Schüler 4 an".
    const int whole = Students.WholeRecords;
    const QString detail =
        whole == 0   ? QStringLiteral("Kein Schüler wurde vollständig gelesen.")
        : whole == 1 ? QStringLiteral("Vollständig gelesen wurde nur Schüler 1, von Schüler 2 an nur, was lesbar war.")
                     : QStringLiteral("Vollständig gelesen wurden nur die Schüler 1 bis %1, von Schüler %2 an nur, "
                                      "was lesbar war.")
                           .arg(whole)
                           .arg(whole + 1);
    if (!ConfirmOverwriteDamagedFile(StudentsFile, detail))
        return false;
    // Once confirmed, the flag is cleared, so later writes of this list are not asked about again.
    Students.Damaged = false;
    return true;
}

void GsBasis::Command6_Click()
{
    if (WritesAllowed())
        SortStudentList();
}

void GsBasis::SortStudentList()
{
    StudentList sorted = Students;
    sortStudents(sorted);
    // If the sorted list cannot be saved this way, neither the window nor the pupil file changes.
    if (!saveSortedStudents(sorted))
        return;
    const StudentList previous = Students;
    // The text before sorting is kept to tell whether the order actually changed.
    const QString previousText = MasterRecords(StudentsText).text();
    Students = sorted;
    if (!WriteMasterFile(StudentsText)) {
        Students = previous;
        return;
    }
    Combo1.clear();
    LoadStudents();
    Combo1.setListIndex(0);
    // The stores are keyed by list number: left for the next save, leaving without one would give
    // each pupil the texts of the pupil who had the number before.
    if (MasterRecords(StudentsText).text() != previousText)
        RecreateStudentStores(Students);
}

void GsBasis::BuildPictureNames()
{
    for (int slot = 0; slot < Students.Count; ++slot) {
        const StudentRecord& s = Students.Slots[slot];
        // Only the first Count slots get names; slots beyond them keep whatever they held.
        PictureNames[slot] = PictureName(s.Surname, s.FirstName, s.BirthDate);
    }
}

} // namespace zt
