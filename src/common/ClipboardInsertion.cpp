/*
 * Helpers shared by text-entry windows: pasting clipboard text at the caret, and switching the
 * insertion window with a pair of buttons.
 */
#include "ClipboardInsertion.h"
#include "platform/Colour.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "registry/WindowNames.h"
#include "registry/WindowRegistry.h"

namespace zt {

bool InsertClipboardAtCaret(TextBox& box, GenderEnding ending)
{
    const QString clip = Clipboard::GetText();
    // An empty clipboard leaves the box untouched and returns false.
    if (clip.isEmpty())
        return false;
    // The clipboard text goes in at the end of the selection, with the ending passed to
    // insertAtCaret.
    box.setText(insertAtCaret(box.text(), box.selectionEnd(), clip, ending));
    return true;
}

void ShowHideInsertionDialog(int index, CommandButton& showButton, CommandButton& hideButton, HideMeans hide)
{
    WindowRegistry& registry = WindowRegistry::instance();
    // Index 0 shows the window and leaves only the hide button usable. Any other index hides or
    // unloads it, swaps the buttons and clears the clipboard.
    if (index == 0) {
        showButton.setBackColor(Colours::White);
        showButton.setEnabled(false);
        hideButton.setBackColor(Colours::LightGreen);
        hideButton.setEnabled(true);
        registry.Show(WindowNames::Insertion);
        return;
    }
    hideButton.setBackColor(Colours::White);
    hideButton.setEnabled(false);
    showButton.setBackColor(Colours::LightGreen);
    showButton.setEnabled(true);
    if (hide == HideMeans::Unload)
        registry.Unload(WindowNames::Insertion);
    else
        registry.Hide(WindowNames::Insertion);
    Clipboard::Clear();
}

} // namespace zt
