/*
 * Holds the steps every composition window shares: loading the pupil list into the list box,
 * keeping each area's text and lock per pupil, reading and writing the class's store files, and
 * asking before unsaved input is lost. A derived window registers its stores with AddStore or
 * AddAreaStores and calls LoadNames. It then reads the stores through ReadStoreFile and marks the
 * result as saved with RememberSavedStores. Unsaved input is any difference between what
 * KeptStores would write now and SavedStores, or a write that failed. StoresWritable, set from the
 * pupil list, gates every write.
 */
#include "CompositionWindow.h"
#include "common/ClipboardInsertion.h"
#include "common/QuoteGuards.h"
#include "common/StudentPicture.h"
#include "common/WordLauncher.h"
#include "core/ClubSentence.h"
#include "core/FileProblems.h"
#include "LockSign.h"
#include "platform/Colour.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"

namespace zt {

// Command7 gets two buttons, show and hide for the insertion dialog, both disabled and white until
// OfferInsertion enables the first; every lock starts at 0, open, before any store is read.
CompositionWindow::CompositionWindow(const QString& name, CompositionDesign design)
    : Form(name), AreaText(design.areas), Locked(design.areas), design_(std::move(design))
{
    Combo1.Click = [this] { Combo1_Click(); };

    for (const QString& caption : {design_.showInsertionCaption, design_.hideInsertionCaption}) {
        CommandButton& b = Command7.add(Command7.upperBound() + 1, *this, caption);
        b.setBackColor(Colours::White);
        b.setEnabled(false);
    }
    Command7.Click = [this](int i) { Command7_Click(i); };

    Command8.setPicture(Pictures::Help());
    Command8.Click = [this] { Command8_Click(); };

    for (auto& locks : Locked)
        locks.fill(0);
}

void CompositionWindow::MakeAreaBoxes(ControlArray<TextBox>& boxes)
{
    for (int area = 0; area < design_.areas; ++area)
        ConnectAreaBox(boxes.add(area, *this, true), area);
}

// Straight to the handlers: the box of an array is still the box of its area.
void CompositionWindow::ConnectAreaBox(TextBox& box, int area)
{
    box.LostFocus = [this, area] { AreaBox_LostFocus(area); };
    box.DblClick = [this, area] { AreaBox_DblClick(area); };
    box.KeyPress = [this, area](int& key) { AreaBox_KeyPress(area, key); };
    box.Change = [this, area] { AreaBox_Change(area); };
}

void CompositionWindow::AddStore(const PupilStore& store, StoreFields fields)
{
    stores_.push_back({store, std::move(fields)});
}

void CompositionWindow::LoadNames()
{
    Pupils = loadStudents();
    PupilCount = Pupils.Count;
    ClassName = Pupils.ClassName;
    for (int slot = 0; slot < PupilCount; ++slot)
        Combo1.addItem(Pupils.Slots[slot].Surname + design_.itemSeparator + Pupils.Slots[slot].FirstName);
    // A damaged list leaves StoresWritable false for the life of the window; ReadStoreFile,
    // ConfirmRecreateStores and SaveAll all check it before writing.
    StoresWritable = !Pupils.Damaged;
    if (!StoresWritable)
        MsgBox(QStringLiteral("Die Namensliste %1 ist beschädigt. Damit die gespeicherten Texte aller Kinder "
                              "erhalten bleiben, speichert dieses Fenster nichts, bis die Namensliste wieder in "
                              "Ordnung ist.")
                   .arg(StudentsFile),
               vbExclamation);
}

bool CompositionWindow::LeaveWithoutPupils()
{
    if (PupilCount > 0)
        return false;
    MsgBox(QStringLiteral("Die Namensliste %1 enthält keine Kinder. Ohne sie kann dieses Fenster nicht arbeiten; "
                          "es wird geschlossen.")
               .arg(StudentsFile),
           vbExclamation);
    LeaveWindow();
    return true;
}

std::array<QString, 4> CompositionWindow::ClubNames(int slot) const
{
    const StudentRecord& s = Pupils.Slots[slot];
    return {quotedClubName(s.Club1), quotedClubName(s.Club2), quotedClubName(s.Club3), quotedClubName(s.Club4)};
}

void CompositionWindow::AddAreaStores(const PupilStore& texts, const PupilStore& locks)
{
    areaTexts_ = texts;
    areaLocks_ = locks;
    // Both writers loop over the areas in order, so each record holds area 0's field first;
    // ReadAreaStores reads the fields back in the same order.
    AddStore(texts, [this](RecordWriter& w, int slot) {
        for (const auto& text : AreaText)
            w.string(text[slot]);
    });
    AddStore(locks, [this](RecordWriter& w, int slot) {
        for (const auto& locked : Locked)
            w.integer(locked[slot]);
    });
}

void CompositionWindow::ReadAreaStores()
{
    // Each field is read even for a slot outside the pupil slots, so the reader stays aligned with
    // the next field and record; only the assignment is skipped.
    auto inSlots = [](int slot) { return slot >= 0 && slot < PupilSlots; };
    ReadStoreFile(areaTexts_, SlotRule::ByOrder, KeyCheck::None, [&](RecordReader& r, int slot) {
        for (auto& texts : AreaText) {
            const QString text = r.string();
            if (inSlots(slot))
                texts[slot] = text;
        }
    });
    ReadStoreFile(areaLocks_, SlotRule::ByOrder, KeyCheck::None, [&](RecordReader& r, int slot) {
        for (auto& locks : Locked) {
            const int locked = r.integer();
            if (inSlots(slot))
                locks[slot] = locked;
        }
    });
}

void CompositionWindow::ShowAreaTexts()
{
    for (int area = 0; area < design_.areas; ++area)
        AreaBox(area).setText(AreaText[area][CurrentPupil]);
}

void CompositionWindow::BuildPictureNames()
{
    for (int slot = 0; slot < PupilCount; ++slot) {
        const StudentRecord& s = Pupils.Slots[slot];
        PictureNames[slot] = PictureName(s.Surname, s.FirstName, s.BirthDate);
    }
}

void CompositionWindow::ShowStudentPicture()
{
    CurrentPupil = Combo1.listIndex();
    zt::ShowStudentPicture(Picture1, PictureNames[CurrentPupil], design_.pictureExtension);
}

StoreReading CompositionWindow::ReadStoreFile(const PupilStore& store, SlotRule rule, KeyCheck check,
                                              const std::function<void(RecordReader&, int slot)>& readFields)
{
    const StoreReading reading = readStore(store, Pupils, rule, check, readFields);
    // Only a missing store is made anew, and only while stores may be written: the registered
    // store with the same stem is written from the current fields, and the reading result is
    // returned unchanged.
    if (reading != StoreReading::Missing || !StoresWritable)
        return reading;
    for (const StoreFile& file : stores_)
        if (file.store.stem == store.stem)
            writeStore(file);
    return reading;
}

void CompositionWindow::ConfirmRecreateStores()
{
    if (RecreateAsked || !StoresWritable)
        return;
    // The flag is set before asking, so after a No the question does not come again.
    RecreateAsked = true;
    const int answer = MsgBox(
        QStringLiteral("Die Namensliste stimmt nicht mit den bisher gespeicherten Daten und Textinhalten überein. "
                       "Sollen alle bisherigen Eintragungen gelöscht und die Dateien an Hand der Namensliste ganz "
                       "neu angelegt werden ?"),
        vbYesNo | vbCritical);
    if (answer == vbYes)
        ResetStores();
}

void CompositionWindow::ResetStores()
{
    for (auto& texts : AreaText)
        texts.fill(QString());
    for (auto& locks : Locked)
        locks.fill(0);
    ClearStoredChoices();
    // writeStore is evaluated before the && so every store is tried even after one has failed;
    // written stays true only when all succeeded.
    bool written = true;
    for (const StoreFile& file : stores_)
        written = writeStore(file) && written;
    // Reading a store that could not be rewritten would only find the old difference again.
    if (written)
        LoadStore();
}

bool CompositionWindow::writeStore(const StoreFile& file)
{
    const bool written = zt::writeStore(file.store, Pupils, file.fields);
    // Once a write fails, StoresUnwritten stays true until SaveAll writes every store, so
    // HoldsUnsavedInput keeps reporting input to save.
    StoresUnwritten = StoresUnwritten || !written;
    return written;
}

std::vector<RecordWriter> CompositionWindow::KeptStores() const
{
    std::vector<RecordWriter> kept;
    for (const StoreFile& file : stores_)
        kept.push_back(storeRecords(Pupils, file.fields, RecordWriter::keepingFields()));
    return kept;
}

void CompositionWindow::RememberSavedStores() { SavedStores = KeptStores(); }

bool CompositionWindow::HoldsUnsavedInput() const
{
    // Compares the records a save would write now with those remembered at load or at the last
    // full save; a text typed for one pupil changes the text store's records, so the vectors
    // differ.
    return PupilCount > 0 && StoresWritable && (StoresUnwritten || KeptStores() != SavedStores);
}

bool CompositionWindow::SaveAll()
{
    if (PupilCount == 0)
        return true;
    if (!StoresWritable)
        return false;
    const OneSave oneSave;
    bool written = true;
    for (const StoreFile& file : stores_) {
        // A copy of a store that could not be written would only repeat the older file.
        if (writeStore(file))
            backupStore(file.store, Today());
        else
            written = false;
    }
    // After a partial failure SavedStores keeps the older state and StoresUnwritten stays set, so
    // leaving still asks.
    if (written) {
        StoresUnwritten = false;
        RememberSavedStores();
    }
    return written;
}

bool CompositionWindow::QueryUnload() { return AskSaveBeforeLeaving(); }

bool CompositionWindow::AskSaveBeforeLeaving()
{
    if (!HoldsUnsavedInput())
        return true;
    const int answer = MsgBox(design_.saveQuestion, design_.saveQuestionStyle);
    if (answer == vbYes)
        return SaveAll();
    // Yes returns the save's outcome, No returns true without saving, Cancel returns false; with a
    // style that has no Cancel button, only a failed save keeps the window open.
    return answer != vbCancel;
}

bool CompositionWindow::LeaveWindow()
{
    const bool leave = AskSaveBeforeLeaving();
    WindowRegistry& registry = WindowRegistry::instance();
    // The insertion dialog is unloaded even when the teacher chose to stay.
    if (leave)
        registry.Unload(name());
    registry.Unload(WindowNames::Insertion);
    return leave;
}

void CompositionWindow::OfferInsertion()
{
    // While the hide button is still disabled, the show button becomes enabled and green;
    // otherwise it is enabled and at once disabled again, so it stays disabled.
    Command7(0).setEnabled(true);
    if (!Command7(1).enabled())
        Command7(0).setBackColor(Colours::LightGreen);
    else
        Command7(0).setEnabled(false);
}

void CompositionWindow::EnableSaving(CommandButton& saveButton)
{
    saveButton.setEnabled(StoresWritable);
    saveButton.setBackColor(StoresWritable ? Colours::LightGreen : Colours::White);
}

void CompositionWindow::LayHeading(Label& heading, int headingWidth, Label& classLabel)
{
    // With headingWidth 4000, the class label starts at 240 + 4000 + 60 = 4300, level with the
    // heading.
    heading.move(240, 120, headingWidth, 320);
    classLabel.move(240 + headingWidth + 60, 120, 1800, 320);
    for (Label* label : {&heading, &classLabel})
        label->setFontBold(true);
}

void CompositionWindow::LayCover(PictureBox& cover, const Control& choices, const CommandButton& newEntry)
{
    cover.move(choices.left(), choices.top(), choices.width(), choices.height());
    cover.setBackColor(Colours::Grey);
    cover.setToolTip(LockSignLine(newEntry.caption()));
    cover.setVisible(false);
    // Raised so that the cover lies above the choices it hides once it is made visible.
    cover.widget()->raise();
}

// The sign says what its tool tip says. It is drawn when it first shows: most loads lock no area.
void CompositionWindow::ShowCover(PictureBox& cover, bool locked)
{
    // The picture is drawn from the cover's size at that moment and then kept; a later resize does
    // not redraw it.
    if (locked && !cover.hasPicture())
        cover.setPicture(LockSign(cover.widget()->size(), cover.toolTip(), cover.widget()->font()));
    cover.setVisible(locked);
}

QString CompositionWindow::SubstitutePlaceholders(const QString& WorkText) const
{
    // Placeholders are filled for the current pupil, so CurrentPupil must already be set.
    const StudentRecord& pupil = Pupils.Slots[CurrentPupil];
    return zt::SubstitutePlaceholders(WorkText, design_.placeholders,
                                      {pupil.Gender, pupil.FirstName, BaseData.SchoolYear, BaseData.NextSchoolYear,
                                       BaseData.ConferenceDate});
}

// A text typed by hand locks its area at once, and looks so, as after a click into the box: the
// next click on a formulation must not compose it away.
void CompositionWindow::AreaBox_LostFocus(int area)
{
    QString& stored = AreaText[area][CurrentPupil];
    const QString text = AreaBox(area).text();
    // With leavingLocksByText, leaving an emptied box sets the lock to 0 even when nothing was
    // edited; without it, emptying the box returns before ShowHandEdit and leaves the lock as it
    // was.
    const bool edited = stored != text;
    if (edited)
        stored = text;
    if (design_.leavingLocksByText)
        Locked[area][CurrentPupil] = text.isEmpty() ? 0 : 1;
    else if (edited && !text.isEmpty())
        Locked[area][CurrentPupil] = 1;
    else
        return;
    ShowHandEdit();
}

void CompositionWindow::AreaBox_DblClick(int area)
{
    TextBox& box = AreaBox(area);
    // The clipboard text goes in at the caret first, then the whole text has its placeholders
    // filled, so placeholders typed earlier are filled as well.
    InsertClipboardAtCaret(box, GenderEnding::Spaced);
    box.setText(SubstitutePlaceholders(box.text()));
}

void CompositionWindow::AreaBox_KeyPress(int, int& KeyAscii) { RefuseQuoteKey(KeyAscii); }

void CompositionWindow::AreaBox_Change(int area)
{
    if (design_.replacesPastedQuotes)
        ReplaceQuotesOnChange(AreaBox(area));
}

void CompositionWindow::Command7_Click(int Index)
{
    ShowHideInsertionDialog(Index, Command7(0), Command7(1), HideMeans::Hide);
}

void CompositionWindow::Command8_Click() { RunWordCommand(design_.helpCommandLine); }

} // namespace zt
