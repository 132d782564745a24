/*
 * Shared base for the windows that edit text-block tables: it reads block files into tables, shows
 * table cells in runs of text boxes, takes the box texts back into the tables and writes them as
 * files in the Daten folder. The tables, box runs and optional behaviours come from TableFiles(),
 * BoxRuns(), Has() and design_. ChooseBlockFileNames must come before NoteRead, which indexes both
 * name lists. RememberLoadedSet records the text that QueryUnload later compares against. A file
 * read missing or damaged is noted in readInPart_, and a save asks once before writing over it.
 */
#include "EditorSkeleton.h"
#include "common/ClipboardInsertion.h"
#include "common/FileMessages.h"
#include "common/QuoteGuards.h"
#include "core/ClassData.h"
#include "core/FileProblems.h"
#include "core/ProgramFolder.h"
#include "platform/Colour.h"
#include "platform/Services.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"
#include <algorithm>
#include <optional>
#include <utility>

namespace zt {

namespace {

const QString EditorPassword = QStringLiteral("Wolkenbruch");
const QString CrLf = QStringLiteral("\r\n");

// Relative path in the data folder, used both for file access and in the messages shown to the
// teacher.
QString inDaten(const QString& name) { return QStringLiteral("Daten\\") + name; }
// Names are matched case-insensitively, so "A.txt" and "a.TXT" count as one file when read-in-part
// records are matched against the files being saved.
bool sameFile(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

TextBlockEditor::TextBlockEditor(const QString& name, EditorDesign design) : Form(name), design_(std::move(design))
{
    Label1.setFontBold(true);
    Label1.setFontSize(12);
    Label1.DblClick = [this] { Label1_DblClick(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.setCaption(QStringLiteral("Beenden"));
    Command6.Click = [this] { Command6_Click(); };
}

// Each of the eight slots holds the colour's BGR number as decimal text; TableColour turns it back
// with toInt().
void TextBlockEditor::FillColourTable()
{
    const Colour layoutA[8] = {Colours::White,      Colours::LightGreen, Colours::PaleGreen, Colours::LightOrange,
                               Colours::LightRed,   Colours::Grey,       Colours::Red,       Colours::Yellow};
    for (int slot = 0; slot < 8; ++slot)
        ColourTable[slot] = QString::number(layoutA[slot].bgr());
}

Colour TextBlockEditor::TableColour(int slot) const { return ColourTable.at(slot).toInt(); }

// Any answer but Yes unloads this window, and the insertion window too where the flag is set, and
// returns false so that the caller goes no further.
bool TextBlockEditor::ConfirmEditStart()
{
    const int answer = MsgBox(QStringLiteral("Wenn Sie die Textbausteine ändern wollen, beachten Sie die Hinweise am Ende "
                                             "der Seite.")
                                  + CrLf + QStringLiteral(" Nutzen Sie für geschlechtsspezifische Einfügungen die Vorgaben!")
                                  + CrLf + QStringLiteral("Wollen Sie fortfahren ?"),
                              vbYesNo | vbExclamation | vbDefaultButton2);
    if (answer == vbYes)
        return true;
    WindowRegistry::instance().Unload(name());
    if (Has(RefusedStartClosesInsertion))
        WindowRegistry::instance().Unload(WindowNames::Insertion);
    return false;
}

// With index 0 each file is read from its standard counterpart; with any other index the current
// files are read directly. Both lists keep the order and length of currentNames, because NoteRead
// indexes them in parallel.
void TextBlockEditor::ChooseBlockFileNames(int index, const QStringList& currentNames)
{
    currentNames_ = currentNames;
    BlockFileNames.clear();
    for (const QString& current : currentNames)
        BlockFileNames << (index == 0 ? StandardFileName(current) : current);
}

// A failed read counts as missing and a damaged one as damaged; each is recorded with the name it
// will be saved under, so a later save asks before writing over it. Texts longer than a box can
// hold are reported with their length.
void TextBlockEditor::NoteRead(int file, FileRead read)
{
    if (!read || read.damaged)
        readInPart_.push_back({currentNames_.at(file), BlockFileNames.at(file), !read});
    if (read.longestText > TextBox::MaxLength)
        ReportTextLongerThanABox(inDaten(BlockFileNames.at(file)), read.longestText);
}

void TextBlockEditor::ChooseBlockFileNames(int index, const std::vector<TableFile>& files)
{
    QStringList currentNames;
    for (const TableFile& file : files)
        currentNames << file.name;
    ChooseBlockFileNames(index, currentNames);
}

void TextBlockEditor::LoadTextBlocks()
{
    const std::vector<TableFile> files = TableFiles();
    // The index counts every table file, including those without a table, so it stays aligned with
    // BlockFileNames.
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        if (BlockTable* table = files[i].table)
            ReadBlockFile(i, [table](const QString& file) { return readBlockTable(file, *table); });
    }
}

void TextBlockEditor::ShowTextBlocks()
{
    for (const BoxRun& run : BoxRuns()) {
        for (int i = 0; i < run.count; ++i)
            (*run.boxes)(run.firstBox + i).setText(run.table->cell(run.firstLine - 1 + i, run.column));
    }
}

void TextBlockEditor::StoreEditorInArrays()
{
    for (const BoxRun& run : BoxRuns()) {
        for (int i = 0; i < run.count; ++i)
            run.table->set(run.firstLine - 1 + i, run.column, (*run.boxes)(run.firstBox + i).text());
    }
    // Saved drops to 0 even when nothing changed, since the tables may now differ from the files.
    Saved = 0;
}

std::vector<BlockFileText> TextBlockEditor::SetFiles()
{
    std::vector<BlockFileText> texts;
    for (const TableFile& file : TableFiles()) {
        // Files without a table or without records are left out of both saving and SetText.
        if (file.table && file.records > 0)
            texts.push_back({file.name, blockTableText(*file.table, file.records)});
    }
    return texts;
}

// The handlers keep a reference to the array, so it must live as long as the form.
void TextBlockEditor::ConnectLineBoxes(ControlArray<TextBox>& boxes)
{
    boxes.KeyPress = [this](int, int& key) { Text_KeyPress(key); };
    boxes.Change = [this, &boxes](int i) { Text_Change(boxes(i)); };
    boxes.LostFocus = [this](int) { Text_LostFocus(); };
    boxes.DblClick = [this, &boxes](int i) { Text_DblClick(boxes(i)); };
}

void TextBlockEditor::Text_KeyPress(int& KeyAscii) { RefuseQuoteKey(KeyAscii); }

void TextBlockEditor::Text_Change(TextBox& box) { ReplaceQuotesOnChange(box); }

void TextBlockEditor::Text_LostFocus() { StoreEditorInArrays(); }

void TextBlockEditor::Text_DblClick(TextBox& box)
{
    // Read-only boxes, such as the class header, take nothing from the clipboard.
    if (!box.readOnly())
        InsertClipboardAtCaret(box, GenderEnding::Glued);
}

void TextBlockEditor::PlaceGuidance(Label& loadFirst, const QString& loadFirstText, Label& hints, int hintsTop,
                                    int hintsHeight)
{
    loadFirst.setCaption(loadFirstText);
    loadFirst.move(1500, 5400, 12360, 450);
    loadFirst.setFontBold(true);
    loadFirst.setFontSize(11);
    hints.setCaption(QStringLiteral("Hinweise zur Änderung"));
    hints.setBackColor(Colours::LightOrange);
    hints.move(240, hintsTop, 14880, hintsHeight);
}

void TextBlockEditor::AddClassHeader(ControlArray<TextBox>& header)
{
    header.add(0, *this, true).move(7300, 120, 2200, 600);
    header.add(1, *this).move(9600, 120, 1300, 350);
    header.forEach([](int, TextBox& box) { box.setReadOnly(true); });
}

void TextBlockEditor::ShowClassHeader(ControlArray<TextBox>& header)
{
    // Grade and HalfYear stay on the form for later use; the first box shows the class and the
    // school year on two lines.
    const ClassData data = loadClassData(9);
    Grade = data.Grade;
    HalfYear = data.BaseData.HalfYear;
    header(0).setText(QStringLiteral("Klasse ") + data.ClassName + CrLf + data.BaseData.SchoolYear);
    header(1).setText(HalfYear + QStringLiteral(". Halbj."));
}

// The baseline for QueryUnload, taken after the boxes have been stored into the tables.
void TextBlockEditor::RememberLoadedSet()
{
    TakeOverBoxes();
    savedSetText_ = SetText();
}

void TextBlockEditor::TakeOverBoxes()
{
    // Forms that store on every lost focus already have the box texts in their tables.
    if (!Has(StoresOnLostFocus))
        StoreEditorInArrays();
}

QString TextBlockEditor::SetText()
{
    QString text;
    for (const BlockFileText& file : SetFiles())
        text += file.text;
    return text;
}

void TextBlockEditor::Command5_Click()
{
    if (Loaded != 1)
        return;
    // OverwriteRefused is left at 1 when the teacher answers No, and the save is skipped.
    ConfirmOverwriteCurrent();
    if (OverwriteRefused == 1)
        return;
    TakeOverBoxes();
    SaveTextBlocks();
}

void TextBlockEditor::ConfirmOverwriteCurrent()
{
    OverwriteRefused = 0;
    const QString question = QStringLiteral("Sie überschreiben jetzt die aktuellen Formulierungen mit dem hier in allen "
                                            "Bereichen sichtbaren Text. ")
                             + design_.overwriteMiddle + QStringLiteral(" Wollen Sie das wirklich ?");
    if (MsgBox(question, vbYesNo | vbQuestion | vbDefaultButton2) == vbNo)
        OverwriteRefused = 1;
}

bool TextBlockEditor::SaveTextBlocks()
{
    const std::vector<BlockFileText> files = SetFiles();
    const std::vector<ReadInPart> readInPart = WritesOverReadInPart(files);
    // The question comes only when some file read missing or damaged would be written over; a No
    // keeps just those files.
    const bool overwrite = readInPart.empty() || ConfirmOverwriteReadInPart(readInPart);
    const OneSave oneSave;
    // Every file that may and can be written is; one that cannot keeps its previous content. A file
    // once written holds what is in memory, and nothing of it is read in part any more.
    bool written = true;
    for (const BlockFileText& file : files) {
        const auto isFile = [&file](const ReadInPart& r) { return sameFile(r.current, file.name); };
        // Example: A was damaged and B read fine; after a No, A is kept and B is written, so
        // written ends false, Saved stays unchanged and Command6_Click keeps the window open.
        const bool keep = !overwrite && std::any_of(readInPart.cbegin(), readInPart.cend(), isFile);
        const bool fileWritten = !keep && writeTextBlockFile(file.name, file.text);
        // Removes every record of the file, so the next save does not ask about it again.
        if (fileWritten)
            std::erase_if(readInPart_, isFile);
        written = fileWritten && written;
    }
    // The baseline moves only when every file was written, so QueryUnload still sees a partial
    // save as unsaved.
    if (written) {
        Saved = 1;
        savedSetText_ = SetText();
    }
    return written;
}

std::vector<TextBlockEditor::ReadInPart> TextBlockEditor::WritesOverReadInPart(const std::vector<BlockFileText>& files) const
{
    std::vector<ReadInPart> found;
    for (const ReadInPart& r : readInPart_) {
        const bool written = std::any_of(files.cbegin(), files.cend(),
                                         [&r](const BlockFileText& file) { return sameFile(r.current, file.name); });
        // A current file that is not there loses nothing: writing it makes it anew.
        if (written && Files::exists(inDaten(r.current)))
            found.push_back(r);
    }
    return found;
}

// One question for all of them.
bool TextBlockEditor::ConfirmOverwriteReadInPart(const std::vector<ReadInPart>& files)
{
    const auto state = [](const ReadInPart& r) {
        return r.missing ? QStringLiteral("nicht vorhanden") : QStringLiteral("beschädigt");
    };
    QString prompt;
    // A single file names both the file read and the file to be written, which differ when
    // defaults were loaded; several files are listed one per line with their state, and the
    // targets are joined by commas.
    if (files.size() == 1) {
        const ReadInPart& r = files.front();
        prompt = QStringLiteral("Die Datei %1 war beim Laden %2, daher fehlt hier womöglich ein Teil der Formulierungen. "
                                "Wollen Sie die Datei %3 trotzdem überschreiben? Bei Nein bleibt sie unverändert.")
                     .arg(inDaten(r.read), state(r), inDaten(r.current));
    } else {
        QStringList read;
        QStringList current;
        for (const ReadInPart& r : files) {
            read << QStringLiteral("%1 (%2)").arg(inDaten(r.read), state(r));
            current << inDaten(r.current);
        }
        prompt = QStringLiteral("Diese Dateien waren beim Laden nicht vorhanden oder beschädigt, daher fehlt hier womöglich "
                                "ein Teil der Formulierungen:")
                 + CrLf + read.join(CrLf) + CrLf
                 + QStringLiteral("Wollen Sie die Dateien %1 trotzdem überschreiben? Bei Nein bleiben sie unverändert.")
                       .arg(current.join(QStringLiteral(", ")));
    }
    // No is the default button, so pressing Enter keeps the files.
    return MsgBox(prompt, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
}

void TextBlockEditor::Command6_Click()
{
    if (Has(ClearsClipboardOnLeaving))
        Clipboard::Clear();
    // A failed save returns before unloading, so the unsaved text stays on screen; a No closes
    // without saving.
    if (Saved == 0 && Loaded == 1 && AskSaveOnClose()) {
        TakeOverBoxes();
        if (!SaveTextBlocks())
            return;
    }
    UnloadEditor();
}

bool TextBlockEditor::QueryUnload()
{
    if (Loaded != 1)
        return true;
    TakeOverBoxes();
    // Compares text rather than Saved, so edits that were undone count as no change; a failed save
    // returns false and keeps the window.
    if (SetText() == savedSetText_ || !AskSaveOnClose())
        return true;
    return SaveTextBlocks();
}

bool TextBlockEditor::AskSaveOnClose()
{
    return MsgBox(QStringLiteral("Sie haben eventuelle Änderungen noch nicht gespeichert. ") + design_.unsavedTail,
                  vbYesNo | vbQuestion | vbDefaultButton2)
        == vbYes;
}

void TextBlockEditor::Label1_DblClick()
{
    // Only a loaded set can replace the standard files.
    if (Loaded != 1)
        return;
    if (AskStandardOverwritePassword())
        OverwriteStandardBlocks();
}

bool TextBlockEditor::AskStandardOverwritePassword()
{
    const int answer = MsgBox(QStringLiteral("Die Standardformulierungen werden unwiederbringlich gelöscht und durch die "
                                             "aktuellen Formulierungen ersetzt. Wollen Sie das?"),
                              vbYesNoCancel | vbQuestion);
    // No and Cancel both stop here, before any password is asked for.
    if (answer != vbYes)
        return false;
    const QString typed = InputBox(QStringLiteral("Geben Sie das Passwort ein!"));
    if (typed == EditorPassword)
        return true;
    MsgBox(QStringLiteral("Das Passwort war falsch!"), vbCritical);
    return false;
}

void TextBlockEditor::OverwriteStandardBlocks()
{
    // Every current file is checked first, so nothing is copied if one is missing.
    for (const QString& current : design_.currentFiles) {
        if (!Files::exists(inDaten(current))) {
            reportMissingFile(inDaten(current));
            return;
        }
    }
    // What each default held before, so that a failed copy can put the earlier ones back.
    std::vector<std::pair<QString, std::optional<QString>>> replaced;
    for (const QString& current : design_.currentFiles) {
        const QString from = inDaten(current);
        const QString to = inDaten(StandardFileName(current));
        // Holds nothing where no standard file existed yet; putting back then removes the copy.
        std::optional<QString> before = Files::readText(to);
        const WriteResult copied = Files::copy(from, to);
        if (copied) {
            replaced.emplace_back(to, std::move(before));
            continue;
        }
        reportCopyFailure(from, to, copied);
        // Example: the copy of the second file fails; the first standard file gets its earlier
        // text back, or is removed if it had none.
        for (const auto& [target, old] : replaced) {
            // A default that cannot be put back is named, and nothing more is touched.
            const WriteResult putBack = old ? Files::writeText(target, *old) : Files::remove(target);
            if (!putBack) {
                reportWriteFailure(target, putBack);
                return;
            }
        }
        return;
    }
}

void TextBlockEditor::UnloadEditor()
{
    WindowRegistry::instance().Unload(name());
    // The insertion window closes every time here, not only where a flag asks for it as in
    // ConfirmEditStart.
    WindowRegistry::instance().Unload(WindowNames::Insertion);
}

} // namespace zt
