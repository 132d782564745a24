/*
 * Builds and runs the school-data half of the master-data window and the saving and leaving of the
 * whole window. Form_Load reads the stored records into BaseData, ExportPath, the club list and
 * Students, shows them, and keeps the serialized text of each master file in SavedTexts. Edits
 * flow back through CollectControls into the fields that SchoolFields points at. SaveAll writes
 * the four master files and the picture list, and HoldsUnsavedInput compares fresh serializations
 * with SavedTexts to decide whether leaving must ask first. SavedFlag and ResetFlag are shared
 * with the pupil handlers, and ResetFlag set to 1 makes the next SaveBasisdaten recreate the pupil
 * stores.
 */
#include "GsBasis.h"
#include "common/QuoteGuards.h"
#include "common/WordLauncher.h"
#include "core/ClassData.h"
#include "core/FileProblems.h"
#include "core/StoreReset.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"

namespace zt {

namespace {
const QString Hint = QStringLiteral("Hinweis");
const QString SchoolYearKeyMessage = QStringLiteral("Geben Sie die Jahreszahl im Format 2005/2006 von vorn beginnend ein!");
const QString HalfYearKeyMessage = QStringLiteral("Es sind nur die Ziffern 1 und 2 erlaubt!");
const QString ClassKeyMessage = QStringLiteral("Am Anfang dürfen nur die Ziffern 1, 2, 3 oder 4 stehen!");
} // namespace

GsBasis::GsBasis() : Form(WindowNames::MasterData)
{
    setCaption(QStringLiteral("GsBasis"));
    // Sizes and positions are in twips, which Control::move turns into pixels.
    resize(15480, 8040);
    Frame1.move(120, 60, 15240, 7860);
    createSchoolControls();
    createStudentControls();
}

void GsBasis::createSchoolControls()
{
    Label2.move(240, 300, 3000, 320);
    Label2.setFontBold(true);
    const QString captions[SchoolBoxes] = {
        QStringLiteral("Name:"),     QStringLiteral("Zusatz:"),  QStringLiteral("Anschrift:"),
        QStringLiteral("Schuljahr:"), QStringLiteral("Halbjahr:"), QStringLiteral("Klasse:"),
        QStringLiteral("Sibank-Pfad:"), QStringLiteral("Zeugnisausgabe-Datum:"), QStringLiteral("Zeugniskonferenz-Datum:"),
        QStringLiteral("Zeugnisausgabe-Ort:"), QStringLiteral("Klassenleitung:")};
    for (int i = 0; i < SchoolBoxes; ++i) {
        // Rows are 420 twips apart, so box 0 starts at 720 and box 10 at 5,120.
        const int top = 720 + i * 420;
        Label1.add(i, Frame1, captions[i]).move(240, top + 40, 2400, 320);
        TextBox& box = Text1.add(i, Frame1);
        box.move(2700, top, 3600, 360);
        // At first only the path box can be typed in; UnlockSchoolData later turns this round and
        // locks the path box instead.
        box.setEnabled(i == PathBox);
    }
    Text1.Click = [this](int i) { Text1_Click(i); };
    Text1.LostFocus = [this](int i) { Text1_LostFocus(i); };
    Text1.KeyPress = [this](int i, int& key) { Text1_KeyPress(i, key); };
    Text1.Change = [this](int i) { Text1_Change(i); };

    Command3.setToolTip(QStringLiteral("Die Grunddaten für die Zeugniserstellung"));
    Command3.move(2700, 5400, 3600, 480);
    Command3.Click = [this] { Command3_Click(); };
    Label4.move(240, 6060, 2400, 480);
    const QString pathCaptions[2] = {QStringLiteral("SibankPlus"), QStringLiteral("Sibwin")};
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command7.add(i, Frame1, pathCaptions[i]);
        b.setToolTip(QStringLiteral("Klicken für Eintragung"));
        b.move(2700 + i * 1860, 6000, 1740, 420);
    }
    Command7.Click = [this](int i) { Command7_Click(i); };

    const QString saveCaptions[2] = {QStringLiteral("Basisdaten speichern"), QStringLiteral("Ende")};
    const QString saveTips[2] = {QStringLiteral("Alle Basisdaten abspeichern"), QStringLiteral("Das Programm insgesamt beenden")};
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = Command1.add(i, Frame1, saveCaptions[i]);
        b.setToolTip(saveTips[i]);
        b.move(240 + i * 2760, 6960, 2640, 540);
    }
    // The save button starts disabled and is turned on only by EnableSaveButton.
    Command1(0).setEnabled(false);
    Command1.Click = [this](int i) { Command1_Click(i); };
    Command8.setPicture(Pictures::Help());
    Command8.move(5760, 6960, 540, 540);
    Command8.Click = [this] { Command8_Click(); };
}

void GsBasis::Form_Load()
{
    // Index 7 of this table is the back colour that EnableSaveButton gives the save button.
    ColourTable = {0xC0FFC0, 0xC0E0FF, 0xFFFF, 0xFFFFC0, 0xC0FFFF, 0x80FF80, 0xC0C0C0, 0xFF, 0xFFFFFF};
    if (std::optional<BaseDataRecord> record = loadBaseData())
        BaseData = *record;
    ExportPath = loadSibankPath().ExportPath;
    for (const QString& club : loadClubList())
        List1.addItem(club);
    DefaultPaths = loadSibankDefaults();
    // The pupils are loaded before ShowSchoolData, because the class box shows Students.ClassName
    // and the number box must already be filled when its index is set.
    LoadStudents();
    ShowSchoolData();
    SavedFlag = 1;
    ResetFlag = 0;
    // These texts are the baseline for HoldsUnsavedInput, so they are taken after everything is
    // loaded and shown.
    for (int f = 0; f < MasterFiles; ++f)
        SavedTexts[f] = MasterRecords(MasterFile(f)).text();
}

// The school-data fields in the order of their boxes Text1(0) to Text1(10).
std::array<QString*, GsBasis::SchoolBoxes> GsBasis::SchoolFields()
{
    // The order must match the box indices: index 5 is the class, stored in the pupil list, and
    // index 6 is the export path, which is kept apart from BaseData.
    return {&BaseData.SchoolName, &BaseData.SchoolNameAddition, &BaseData.Address, &BaseData.SchoolYear,
            &BaseData.HalfYear,   &Students.ClassName,          &ExportPath,       &BaseData.IssueDate,
            &BaseData.ConferenceDate, &BaseData.IssuePlace,     &BaseData.ClassTeacher};
}

// Returns an empty string when the key may pass, or the message to show. A key of 0 counts as no
// typed character. For example, with the school-year box empty, '2' passes but '3' is refused;
// once the text starts with '2', every later key passes.
QString GsBasis::KeyRefusal(int Index, const QString& text, int key)
{
    const auto startsWithOneOf = [](const QString& t, QStringView allowed) {
        return !t.isEmpty() && allowed.contains(t.front());
    };
    const QString typed = key > 0 ? QString(QChar(key)) : QString();
    switch (Index) {
    case SchoolYearBox:
        return startsWithOneOf(text, u"2") || typed == u"2" ? QString() : SchoolYearKeyMessage;
    case HalfYearBox:
        // Only the typed key is looked at here, so any key other than '1' or '2' is refused
        // whatever the box holds.
        return typed == u"1" || typed == u"2" ? QString() : HalfYearKeyMessage;
    case ClassBox:
        // The class rule passes any key once the text starts with 1 to 4, so "3a" can be extended;
        // with an empty box, only one of these digits may come first.
        return startsWithOneOf(text, u"1234") || startsWithOneOf(typed, u"1234") ? QString() : ClassKeyMessage;
    default:
        return QString();
    }
}

void GsBasis::ShowSchoolData()
{
    const std::array<QString*, SchoolBoxes> fields = SchoolFields();
    for (int i = 0; i < SchoolBoxes; ++i)
        Text1(i).setText(*fields[i]);
    // ComboBox::addItem keeps the index at -1, so setting 0 here changes the index and fires
    // Combo1's Click, which shows pupil 1.
    Combo1.setListIndex(0);
}

void GsBasis::CollectControls()
{
    const std::array<QString*, SchoolBoxes> fields = SchoolFields();
    for (int i = 0; i < SchoolBoxes; ++i)
        *fields[i] = Text1(i).text();
    // Without a chosen pupil in range, only the school data is taken.
    if (CurrentStudent < 0 || CurrentStudent >= PupilSlots)
        return;
    StudentRecord& s = Students.Slots[CurrentStudent];
    s.Surname = Text2(1).text();
    s.FirstName = Text2(2).text();
    s.BirthDate = Text2(3).text();
    s.BirthPlace = Text2(4).text();
    // With neither option set, the stored gender is left as it was.
    if (Option1(0).value())
        s.Gender = QStringLiteral("m");
    else if (Option1(1).value())
        s.Gender = QStringLiteral("w");
    s.Club1 = Text3(0).text();
    s.Club2 = Text3(1).text();
    s.Club3 = Text3(2).text();
    s.Club4 = Text3(3).text();
}

void GsBasis::Text1_Click(int Index)
{
    // Clicking the path box also unlocks saving, so a path typed there can be stored.
    if (Index == PathBox)
        WarnSibankPathChange();
    CollectControls();
}

void GsBasis::WarnSibankPathChange()
{
    MsgBox(QStringLiteral("Sie wollen den Pfad zur Sibank-Datei ändern. Geben Sie den richtigen Pfad ein und "
                          "speichern Sie anschließend Ihre Änderung!"),
           vbOKOnly | vbCritical);
    EnableSaveButton();
}

void GsBasis::EnableSaveButton()
{
    Command1(0).setEnabled(true);
    Command1(0).setBackColor(ColourTable[7]);
}

void GsBasis::Text1_LostFocus(int)
{
    SavedFlag = 0;
    CollectControls();
}

void GsBasis::Text1_KeyPress(int Index, int& KeyAscii)
{
    // The text passed is the box's text before the key is applied.
    const QString refusal = KeyRefusal(Index, Text1(Index).text(), KeyAscii);
    if (!refusal.isEmpty()) {
        // A zeroed key is swallowed, so nothing reaches the box.
        KeyAscii = 0;
        MsgBox(refusal, vbOKOnly);
        return;
    }
    RefuseQuoteKey(KeyAscii);
}

void GsBasis::Text1_Change(int Index) { ReplaceQuotesOnChange(Text1(Index)); }

void GsBasis::Command3_Click() { UnlockSchoolData(); }

void GsBasis::UnlockSchoolData()
{
    const int answer = MsgBox(
        QStringLiteral("Wenn Sie Änderungen an den Schuldaten vornehmen, werden bei der Speicherung alle "
                       "Zeugnisinhalte der einzelnen Schüler gelöscht, da es sonst zu Fehlfunktionen des Programmes "
                       "kommt. Wollen Sie mit den Zeugniseingaben neu anfangen?"),
        vbYesNo | vbQuestion);
    // Answering No leaves the boxes locked and ResetFlag untouched.
    if (answer != vbYes)
        return;
    for (int i = 0; i < SchoolBoxes; ++i)
        Text1(i).setEnabled(true);
    Text1(PathBox).setEnabled(false);
    EnableSaveButton();
    Command3.setEnabled(false);
    // With ResetFlag at 1, the next SaveBasisdaten recreates the pupil stores as well.
    ResetFlag = 1;
    // Unlocked all the same, so that the teacher can correct the value; the save empties the stores.
    if (WritesAllowed())
        RecreateStudentStores(Students);
}

void GsBasis::Command1_Click(int Index)
{
    if (Index == 0)
        SaveBasisdaten();
    else
        LeaveProgram();
}

void GsBasis::SaveBasisdaten()
{
    // The half year is derived from the stored half year and the grade of the class. If the result
    // differs, the box, the stored value and the teacher's message are all brought into line
    // before saving.
    const QString halfYear = halfYearForGrade(BaseData.HalfYear, gradeOfClass(Students.ClassName));
    if (halfYear != BaseData.HalfYear) {
        Text1(HalfYearBox).setText(halfYear);
        MsgBox(QStringLiteral("Für das 1. Schuljahr können keine Zeugnisse für das 1. Halbjahr erstellt werden !!!"),
               vbOKOnly | vbExclamation, Hint);
        BaseData.HalfYear = halfYear;
    }
    // Checked before the stores are emptied: a save that cannot be done must not cost the texts.
    if (!WritesAllowed())
        return;
    const OneSave oneSave;
    if (ResetFlag == 1)
        RecreateStudentStores(Students);
    // A failed write leaves SavedFlag at 0 and skips the Word list and the backup clean-up.
    if (!SaveAll())
        return;
    SavedFlag = 1;
    RunZeugnislisteNeu();
    ClearBackupFolder();
}

// A pasted text, or a text typed over a whole selection, passes the key rules.
bool GsBasis::SchoolDataAllowSaving()
{
    // classValueProblem checks the school year, half year and class together; any text found is
    // shown with a note that nothing is saved.
    const std::optional<QString> problem = classValueProblem(BaseData.SchoolYear, BaseData.HalfYear, Students.ClassName);
    if (!problem)
        return true;
    MsgBox(*problem + QStringLiteral(" Bis dahin wird nichts gespeichert."), vbOKOnly | vbExclamation, Hint);
    return false;
}

// The school data is checked first, so a damaged pupil list is only asked about when the school
// data would allow the save.
bool GsBasis::WritesAllowed() { return SchoolDataAllowSaving() && ConfirmDamagedListWrite(); }

bool GsBasis::SaveAll()
{
    if (!WritesAllowed())
        return false;
    // This is reached only after classValueProblem found no problem with the school year.
    BaseData.NextSchoolYear = *NextSchoolYear(BaseData.SchoolYear);
    const OneSave oneSave;
    bool all = true;
    for (MasterFile file : {BaseDataText, ExportPathText, StudentsText, ClubsText}) {
        // Each write is done before the && is taken, so one failed file does not keep the later
        // ones from being written.
        const bool written = WriteMasterFile(file);
        all = all && written;
    }
    // The picture names are rebuilt from the current pupils right before the list is written, so
    // the picture list always follows the pupil list being saved.
    BuildPictureNames();
    RecordWriter pictures;
    writePictureList(pictures, Students, PictureNames);
    return saveMasterFile(PictureListFile, pictures) && all;
}

// Serializes one master file from the window's current state. The result serves both for writing
// and for the comparison in HoldsUnsavedInput.
RecordWriter GsBasis::MasterRecords(MasterFile file) const
{
    RecordWriter w;
    switch (file) {
    case BaseDataText:
        BaseData.write(w);
        break;
    case ExportPathText:
        SibankPathRecord{ExportPath}.write(w);
        break;
    case StudentsText:
        writeStudents(w, Students);
        break;
    case ClubsText:
        writeClubList(w, ClubEntries());
        break;
    // The count value yields an empty writer.
    case MasterFiles:
        break;
    }
    return w;
}

QString GsBasis::MasterFilePath(MasterFile file) const
{
    // The paths must stay in the order of the MasterFile values, which this array is indexed by;
    // file must be below MasterFiles.
    const QString paths[MasterFiles] = {BaseDataFile, SibankPathFile, StudentsFile, ClubListFile};
    return paths[file];
}

bool GsBasis::WriteMasterFile(MasterFile file)
{
    const RecordWriter records = MasterRecords(file);
    if (!saveMasterFile(MasterFilePath(file), records))
        return false;
    // The baseline moves only on success, so a file that failed to write still counts as unsaved.
    SavedTexts[file] = records.text();
    return true;
}

bool GsBasis::HoldsUnsavedInput() const
{
    // Every file is serialized again and compared in full, which also catches changes that never
    // touched SavedFlag.
    for (int f = 0; f < MasterFiles; ++f)
        if (MasterRecords(MasterFile(f)).text() != SavedTexts[f])
            return true;
    return false;
}

void GsBasis::RunZeugnislisteNeu() { RunWordCommand(QStringLiteral("Winword.exe ZeugnislisteNeu.doc /mZeugnislisteNeu")); }

void GsBasis::LeaveByOwnButton() { Command1_Click(1); }

void GsBasis::LeaveProgram()
{
    // The flag misses a club added or a gender chosen; what differs from the files is asked about too.
    if ((SavedFlag == 0 || HoldsUnsavedInput()) && !AskSaveOnClose())
        return;
    // While LeaveAnswered is set, QueryUnload lets the window go without asking a second time. It
    // is cleared again if the program does not end.
    LeaveAnswered = true;
    if (!WindowRegistry::instance().EndProgram())
        LeaveAnswered = false;
}

// Closing by any other route asks only when the files would differ from what is shown.
bool GsBasis::QueryUnload() { return LeaveAnswered || !HoldsUnsavedInput() || AskSaveOnClose(); }

bool GsBasis::AskSaveOnClose()
{
    const int answer = MsgBox(
        QStringLiteral("Sie haben Änderungen eventuell noch nicht gespeichert, wollen Sie das jetzt noch tun?"),
        vbYesNo | vbQuestion);
    // A save that failed keeps the window, since leaving would lose the input.
    return answer != vbYes || SaveAll();
}

void GsBasis::Command7_Click(int Index)
{
    const QString path = Index == 0 ? DefaultPaths.SibankPlusPath : DefaultPaths.SibwinPath;
    // Without a default the teacher's own path would be overwritten by nothing.
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("Die Datei %1 enthält keinen Standardpfad für %2. Der bisherige Pfad bleibt erhalten.")
                   .arg(SibankDefaultsFile, Command7(Index).caption()),
               vbOKOnly | vbExclamation, Hint);
        return;
    }
    // The path is written at once, so the same checks as for a full save apply.
    if (!WritesAllowed())
        return;
    ExportPath = path;
    Text1(PathBox).setText(ExportPath);
    // Only the path file is written; the other master files wait for the next save.
    WriteMasterFile(ExportPathText);
}

void GsBasis::Command8_Click() { RunWordCommand(QStringLiteral("Winword.exe Texte\\Hilfe9.doc")); }

} // namespace zt
