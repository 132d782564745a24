/*
 * Tests the platform controls by driving them the way a user would and then checking which events
 * fired, in what order, and what each control holds or draws. Each test gets a new ControlsTest
 * fixture whose Sample form holds one control of each kind. SetUp places Text1, Command1 and three
 * options; any test that needs another control in view moves it first. Handlers are lambdas that
 * push names into Sample::events or into local vectors, or bump counters, and the test compares
 * the record at the end. User simulates input, and test::lookOf, showsWholeText and
 * showsLinesAndTip inspect the drawn result.
 */
#include "Looks.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Look.h"
#include "TestProgram.h"
#include "User.h"
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QToolTip>

using namespace zt;

namespace {
// A form with one control of every kind used below, built fresh for each test; sizes and positions
// are in twips.
class Sample : public Form {
public:
    // 6000 by 4000 twips leaves room for every position the tests use, up to 5900 across and 3400
    // down.
    Sample() : Form(QStringLiteral("Sample")) { resize(6000, 4000); }
    TextBox Text1{*this};
    // Built with true; the tests treat Text2 as the multi-line box (the caption test traces it
    // with multiLine()) and Text1 as the one-line box.
    TextBox Text2{*this, true};
    CommandButton Command1{*this, QStringLiteral("OK")};
    // The second argument is the combo's own text; ComboClickOnEveryIndexChange reads it back
    // whenever no row is chosen.
    ComboBox Combo1{*this, QStringLiteral("Namensliste")};
    // Starts empty; SetUp adds indices 0 to 2, so Option1(i) is only valid after SetUp.
    ControlArray<OptionButton> Option1;
    CheckBox Check1{*this};
    PictureBox Picture1{*this};
    Label Label1{*this, QStringLiteral("Klasse")};
    ListBox List1{*this};
    // Handlers append their names here, so a test can check the order of events across controls
    // and not just their count.
    std::vector<QString> events;
};

// Fixture that adds the Sample form and the common layout on top of TestProgram.
class ControlsTest : public test::TestProgram {
protected:
    void SetUp() override
    {
        // The base setup must run before the form's controls are moved.
        TestProgram::SetUp();
        // Text1 is 3000 twips wide; AOneLineBoxTooNarrow relies on the long German sentence not
        // fitting in it.
        Text1().move(0, 0, 3000, 300);
        Command1().move(0, 400, 1500, 400);
        // Options 0, 1 and 2 stack at 900, 1200 and 1500 twips, 300 apart, each captioned with its
        // own index.
        for (int i = 0; i < 3; ++i)
            form.Option1.add(i, form, QString::number(i)).move(0, 900 + i * 300, 1500, 300);
    }
    // Shorthands used only in SetUp; the tests reach the controls through form directly.
    TextBox& Text1() { return form.Text1; }
    CommandButton& Command1() { return form.Command1; }
    Sample form;
};
} // namespace

TEST_F(ControlsTest, LostFocusRunsBeforeTheClickOfTheControlTakingTheFocus)
{
    // Text1 loses the focus twice, once to the button and once to the combo, and the test expects
    // LostFocus before each Click.
    form.Text1.LostFocus = [&] { form.events.push_back(QStringLiteral("Text1_LostFocus")); };
    form.Command1.Click = [&] { form.events.push_back(QStringLiteral("Command1_Click")); };
    form.Combo1.Click = [&] { form.events.push_back(QStringLiteral("Combo1_Click")); };
    // The combo needs a row before chooseItem(…, 0) can pick index 0.
    form.Combo1.addItem(QStringLiteral("Meier  Anna"));
    User::focus(form.Text1);
    User::click(form.Command1);
    User::focus(form.Text1);
    User::chooseItem(form.Combo1, 0);
    EXPECT_EQ(form.events, (std::vector<QString>{QStringLiteral("Text1_LostFocus"), QStringLiteral("Command1_Click"),
                                                 QStringLiteral("Text1_LostFocus"), QStringLiteral("Combo1_Click")}));
}

// The teacher types while the wheel passes over a list and a combo on its way down the window:
// neither turns, and the box keeps the focus and its edit. With the focus they turn as before.
TEST_F(ControlsTest, OnlyAListOrComboWithTheFocusTurnsByTheWheel)
{
    // The combo and the list are moved into view so the wheel can reach them; each then gets 30
    // rows, enough for the list to scroll.
    form.Combo1.move(0, 2000, 2000, 360);
    form.List1.move(3000, 1800, 2000, 900);
    for (int i = 0; i < 30; ++i) {
        form.Combo1.addItem(QString::number(i));
        form.List1.addItem(QString::number(i));
    }
    // Starting at index 3 shows that a wheel turn without the focus leaves the index alone, and
    // that a turn with the focus moves it one row to 4.
    form.Combo1.setListIndex(3);
    form.Text1.LostFocus = [&] { form.events.push_back(QStringLiteral("Text1_LostFocus")); };
    form.Combo1.Click = [&] { form.events.push_back(QStringLiteral("Combo1_Click")); };
    form.List1.Click = [&] { form.events.push_back(QStringLiteral("List1_Click")); };
    // Scrolling shows only on the list's vertical scroll bar, since turning the wheel moves it
    // without choosing a row.
    const QScrollBar* rows = static_cast<QListWidget*>(form.List1.widget())->verticalScrollBar();

    // Text1 has the focus and an edit in progress before the wheel passes over the other two.
    User::typeText(form.Text1, QStringLiteral("Anna"));
    User::turnWheel(form.Combo1, 1);
    User::turnWheel(form.List1, 3);
    EXPECT_EQ(form.Combo1.listIndex(), 3);
    EXPECT_EQ(rows->value(), 0);
    EXPECT_TRUE(form.Text1.hasFocus());
    // No LostFocus and no Click: the wheel neither moved the focus nor turned either control.
    EXPECT_TRUE(form.events.empty());
    // The window system gives the focus to a control that takes it by the wheel, and would then
    // turn it: these take it by a click or the keyboard only.
    for (const Control* c : {static_cast<const Control*>(&form.Combo1), static_cast<const Control*>(&form.List1)})
        EXPECT_EQ(c->widget()->focusPolicy(), Qt::StrongFocus);

    // Focusing the combo records Text1_LostFocus; its wheel turn then records Combo1_Click.
    User::focus(form.Combo1);
    User::turnWheel(form.Combo1, 1);
    EXPECT_EQ(form.Combo1.listIndex(), 4);
    // Moving from the combo to the list records nothing, because the combo has no LostFocus
    // handler.
    User::focus(form.List1);
    User::turnWheel(form.List1, 3);
    // The list scrolls but keeps its chosen row, so no List1_Click is recorded and the events stay
    // at two.
    EXPECT_GT(rows->value(), 0);
    EXPECT_EQ(form.events, (std::vector<QString>{QStringLiteral("Text1_LostFocus"), QStringLiteral("Combo1_Click")}));
}

// A label or a picture takes no focus from the box; its click still finds the edit handed over.
TEST_F(ControlsTest, AClickOnAControlThatTakesNoFocusHandsOverTheEditFirst)
{
    // Picture1 and Label1 are moved to the right of Text1 so a click reaches them.
    form.Picture1.move(3000, 0, 1500, 1500);
    form.Label1.move(4500, 0, 1500, 600);
    form.Text1.LostFocus = [&] { form.events.push_back(QStringLiteral("Text1_LostFocus")); };
    form.Label1.Click = [&] { form.events.push_back(QStringLiteral("Label1_Click")); };
    form.Picture1.Click = [&] { form.events.push_back(QStringLiteral("Picture1_Click")); };
    // Each click comes after typing, so each LostFocus hands over a fresh edit before the click
    // runs.
    User::typeText(form.Text1, QStringLiteral("Anna"));
    User::click(form.Label1);
    // The second round checks that Text1 still had the focus after the label click, since it loses
    // it a second time.
    User::typeText(form.Text1, QStringLiteral(" lacht"));
    User::click(form.Picture1);
    EXPECT_EQ(form.events, (std::vector<QString>{QStringLiteral("Text1_LostFocus"), QStringLiteral("Label1_Click"),
                                                 QStringLiteral("Text1_LostFocus"), QStringLiteral("Picture1_Click")}));
}

// Counts: Text1 gets "a" (1), the same "a" again (still 1), then two typed characters (3); Text2
// changes once for its repeated text.
TEST_F(ControlsTest, ChangeOnEveryTextChangeButOnlyWhenTheTextDiffers)
{
    int single = 0, multi = 0;
    form.Text1.Change = [&] { ++single; };
    form.Text2.Change = [&] { ++multi; };
    form.Text1.setText(QStringLiteral("a"));
    form.Text1.setText(QStringLiteral("a"));
    form.Text2.setText(QStringLiteral("a\r\nb"));
    // Giving the same CR LF text again is no change, and the text comes back with its CR LF as
    // given.
    form.Text2.setText(QStringLiteral("a\r\nb"));
    // typeText fires Change once per character: "bc" adds two.
    User::typeText(form.Text1, QStringLiteral("bc"));
    EXPECT_EQ(single, 3);
    EXPECT_EQ(multi, 1);
    EXPECT_EQ(form.Text2.text(), QStringLiteral("a\r\nb"));
}

// Shown and focused, so the box's own caret handling could scroll it; selStart 0 means the start
// of the text is in view.
TEST_F(ControlsTest, AOneLineBoxSetByTheProgramShowsTheStartOfItsText)
{
    form.window()->show();
    const QString longText = QStringLiteral("Die Versetzung in die Klasse 4 ist nach dem derzeitigen Leistungsstand gefährdet");
    User::focus(form.Text1);
    form.Text1.setText(longText);
    EXPECT_EQ(form.Text1.selStart(), 0);
}

// 40000 characters is more than QLineEdit's default maxLength of 32767; both boxes must still hold
// it, stay editable, and take a typed character at its end.
TEST_F(ControlsTest, ABoxHoldsATextLongerThanQtsDefaultLimit)
{
    form.window()->show();
    const QString text = QString(40000, QLatin1Char('a'));
    for (TextBox* box : {&form.Text1, &form.Text2}) {
        box->setText(text);
        EXPECT_EQ(box->text(), text);
        EXPECT_FALSE(box->readOnly());
        User::focus(*box);
        // The cursor goes to the end with no selection, so the typed "b" is appended.
        box->setSelection(static_cast<int>(text.size()), 0);
        User::typeText(*box, QStringLiteral("b"));
        EXPECT_EQ(box->text(), text + QStringLiteral("b"));
    }
}

// Past the most a box takes, the text is kept whole and only its beginning is shown, in a box that
// takes no input until it is given a text it can hold.
TEST_F(ControlsTest, ATextLongerThanABoxTakesIsKeptWholeAndTakesNoInput)
{
    form.window()->show();
    // One character more than MaxLength already overflows; the appended CR LF and "Ende" also
    // check that the text is returned whole.
    const QString text = QString(TextBox::MaxLength, QLatin1Char('a')) + QStringLiteral("\r\nEnde");
    for (TextBox* box : {&form.Text1, &form.Text2}) {
        // Both boxes run through the same checks, and the trace names which one failed.
        SCOPED_TRACE(box->multiLine() ? "multi-line" : "one line");
        int changes = 0;
        box->Change = [&] { ++changes; };
        box->setText(text);
        // Storing the overlong text counts as one change even though the box shows only its
        // beginning.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(box->text(), text);
        EXPECT_FALSE(box->showsWhole());
        EXPECT_TRUE(box->readOnly());
        User::focus(*box);
        // The box is read-only, so the typed "b" is dropped and the text is unchanged.
        User::typeText(*box, QStringLiteral("b"));
        EXPECT_EQ(box->text(), text);

        // Another text with the same beginning is a change too.
        box->setText(text + QStringLiteral("!"));
        // The new text has the same shown beginning but differs in full, so Change still fires.
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(box->text(), text + QStringLiteral("!"));

        // A short text lifts the read-only state; typing then appends, so "kurz" plus "b" is five
        // characters.
        box->setText(QStringLiteral("kurz"));
        EXPECT_EQ(changes, 3);
        EXPECT_TRUE(box->showsWhole());
        EXPECT_FALSE(box->readOnly());
        User::typeText(*box, QStringLiteral("b"));
        EXPECT_EQ(box->text().size(), 5);
    }
    // A box the window made read-only stays so.
    form.Text1.setReadOnly(true);
    // The overlong text followed by a short one must not clear a read-only state the window set
    // itself.
    form.Text1.setText(text);
    form.Text1.setText(QStringLiteral("kurz"));
    EXPECT_TRUE(form.Text1.readOnly());
}

// The pointer resting on a one-line box too narrow for its text shows the whole text, as it
// stands after every edit, below the box's own tip.
TEST_F(ControlsTest, AOneLineBoxTooNarrowForItsTextShowsItWholeInItsToolTip)
{
    form.window()->show();
    QWidget* box = form.Text1.widget();
    // Sends the tool tip event a resting pointer would send at (5, 5) and returns the tip shown,
    // or an empty string if none appears.
    const auto pointerRests = [box] {
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString longText = QStringLiteral("Die Versetzung in die Klasse 4 ist nach dem derzeitigen Leistungsstand gefährdet");
    // "kurz" fits, so there is no tip either in toolTipShown or on screen.
    form.Text1.setText(QStringLiteral("kurz"));
    EXPECT_TRUE(form.Text1.toolTipShown().isEmpty());
    EXPECT_TRUE(pointerRests().isEmpty());

    form.Text1.setText(longText);
    EXPECT_EQ(form.Text1.toolTipShown(), longText);
    // The on-screen tip holds the text's end, so it shows the whole text and not just the part the
    // box has room for.
    EXPECT_TRUE(pointerRests().contains(QStringLiteral("derzeitigen Leistungsstand gefährdet")));

    User::focus(form.Text1);
    form.Text1.setSelection(static_cast<int>(longText.size()), 0);
    // The tip follows the edit: after typing at the end it holds the new text.
    User::typeText(form.Text1, QStringLiteral(" & nicht"));
    EXPECT_EQ(form.Text1.toolTipShown(), longText + QStringLiteral(" & nicht"));
    // The tip is shown as rich text, so the typed "&" appears escaped as "&amp;", while
    // toolTipShown keeps the plain "&".
    EXPECT_TRUE(pointerRests().contains(QStringLiteral("gefährdet &amp; nicht")));

    form.Text1.setToolTip(QStringLiteral("Versetzungsbemerkung"));
    // The box's own tip comes first, then a blank line, then the whole text.
    EXPECT_EQ(form.Text1.toolTipShown(), QStringLiteral("Versetzungsbemerkung\n\n") + longText + QStringLiteral(" & nicht"));
    form.Text1.setText(QStringLiteral("kurz"));
    // Once the text fits again, only the box's own tip is left.
    EXPECT_EQ(form.Text1.toolTipShown(), QStringLiteral("Versetzungsbemerkung"));
}

TEST_F(ControlsTest, OptionAndCheckClickOnlyOnTheUsersClick)
{
    std::vector<int> clicked;
    int checks = 0;
    form.Option1.Click = [&](int i) { clicked.push_back(i); };
    form.Check1.Click = [&] { ++checks; };
    // setValue by the program never calls Click, for an option or for a check box.
    form.Option1(1).setValue(true);
    form.Check1.setValue(true);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(checks, 0);
    // Clicking option 2 calls Click with its index and clears option 1, which the program had set.
    User::click(form.Option1(2));
    User::click(form.Check1);
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(form.Option1(1).value());
    // An option can be cleared by the program even though a click cannot clear it.
    form.Option1(2).setValue(false);
    EXPECT_FALSE(form.Option1(2).value());
}

TEST_F(ControlsTest, SettingAnOptionClearsTheOthersOfItsContainerWithoutAClick)
{
    int clicks = 0;
    form.Option1.Click = [&](int) { ++clicks; };
    // Setting 0 and then 2 leaves only 2 set, and the whole group fires no Click.
    form.Option1(0).setValue(true);
    form.Option1(2).setValue(true);
    EXPECT_FALSE(form.Option1(0).value());
    EXPECT_FALSE(form.Option1(1).value());
    EXPECT_TRUE(form.Option1(2).value());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ADoubleClickGivesOneClickAndThenDblClick)
{
    form.Picture1.move(3000, 0, 1500, 1500);
    form.Label1.move(4500, 0, 1500, 600);
    form.Text2.move(0, 1800, 3000, 1200);
    form.List1.move(3000, 1800, 2000, 1500);
    form.Check1.move(3000, 3400, 1500, 300);
    for (int i = 0; i < 12; ++i)
        form.List1.addItem(QStringLiteral("Zeile %1").arg(i));
    // One case per kind, so the same double-click check runs on each; the name labels a failure.
    struct Case { const char* name; Control* control; };
    const Case cases[] = {{"PictureBox", &form.Picture1}, {"Label", &form.Label1}, {"TextBox", &form.Text2},
                          {"ListBox", &form.List1},     {"OptionButton", &form.Option1(1)}, {"CheckBox", &form.Check1}};
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        c.control->Click = [&] { seen.push_back("Click"); };
        c.control->DblClick = [&] { seen.push_back("DblClick"); };
        // A double click yields exactly one Click, then DblClick, not two Clicks.
        User::dblClick(*c.control);
        EXPECT_EQ(seen, (std::vector<std::string>{"Click", "DblClick"})) << c.name;
        // Ticked as by one click.
        if (c.control == &form.Check1) {
            // Check1 starts unticked; a double click that toggled twice would leave it unticked.
            EXPECT_TRUE(form.Check1.value());
        }
        // The next single click is a click again.
        seen.clear();
        User::click(*c.control);
        EXPECT_EQ(seen, std::vector<std::string>{"Click"}) << c.name;
    }
}

TEST_F(ControlsTest, AClickOnAControlInAFrameIsNoClickOfTheFrame)
{
    // A local form whose label and picture have Frame1 as their parent instead of the form.
    class Framed : public Form {
    public:
        Framed() : Form(QStringLiteral("Framed"))
        {
            resize(6000, 4000);
            Frame1.move(0, 0, 5000, 3000);
            Label1.move(300, 300, 1500, 400);
            Picture1.move(300, 900, 1500, 900);
        }
        Frame Frame1{*this, QStringLiteral("Rahmen")};
        Label Label1{Frame1, QStringLiteral("Kategorie")};
        PictureBox Picture1{Frame1};
    } framed;
    std::vector<std::string> seen;
    framed.Frame1.Click = [&] { seen.push_back("Frame1_Click"); };
    framed.Frame1.DblClick = [&] { seen.push_back("Frame1_DblClick"); };
    framed.Label1.Click = [&] { seen.push_back("Label1_Click"); };
    framed.Picture1.DblClick = [&] { seen.push_back("Picture1_DblClick"); };
    // Neither the label click nor the picture double click may reach the frame's handlers, so only
    // the two inner events are recorded.
    User::click(framed.Label1);
    User::dblClick(framed.Picture1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Label1_Click", "Picture1_DblClick"}));
}

TEST_F(ControlsTest, AMultiLineBoxComparesAfterNormalisingLineEndsAndKeepsALoneCr)
{
    int changes = 0;
    form.Text2.Change = [&] { ++changes; };
    // "a\nb" and "a\r\nb" compare as equal once line ends are normalised: three calls give one
    // Change, and text() returns the CR LF form.
    form.Text2.setText(QStringLiteral("a\nb"));
    form.Text2.setText(QStringLiteral("a\nb"));
    form.Text2.setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.Text2.text(), QStringLiteral("a\r\nb"));
    // A lone CR is no line break: it comes back as it was given.
    const QString loneCr = QStringLiteral("x\ry\r\nz\r");
    form.Text2.setText(loneCr);
    // Setting it twice gives a single Change, so the lone CRs survive the comparison as well.
    form.Text2.setText(loneCr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.Text2.text(), loneCr);
    // The cursor goes before z, at index 5, and a CR inserted there stays a lone CR next to the
    // preceding CR LF.
    form.Text2.setSelection(5, 0);
    form.Text2.insertAtCursor(QStringLiteral("\r"));
    EXPECT_EQ(form.Text2.text(), QStringLiteral("x\ry\r\n\rz\r"));
}

TEST_F(ControlsTest, AMultiLineBoxKeepsNonBreakingSpaces)
{
    const QString text = QStringLiteral("z.\u00A0B. gern\r\nneu");
    int changes = 0;
    form.Text2.Change = [&] { ++changes; };
    form.Text2.setText(text);
    form.Text2.setText(text);
    EXPECT_EQ(form.Text2.text(), text);
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ComboClickOnEveryIndexChangeAlsoByTheProgram)
{
    int clicks = 0;
    form.Combo1.Click = [&] { ++clicks; };
    // With no row chosen, the combo shows the text it was built with.
    EXPECT_EQ(form.Combo1.text(), QStringLiteral("Namensliste"));
    form.Combo1.addItem(QStringLiteral("a"));
    form.Combo1.addItem(QStringLiteral("b"));
    // Adding rows chooses none, so no Click.
    EXPECT_EQ(clicks, 0);
    form.Combo1.setListIndex(1);
    form.Combo1.setListIndex(0);
    // Going from 0 to -1 is a change and clicks; the second -1 is not, which makes three clicks in
    // all.
    form.Combo1.setListIndex(-1);
    form.Combo1.setListIndex(-1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(form.Combo1.text(), QStringLiteral("Namensliste"));
}

TEST_F(ControlsTest, AListBoxGotFocusMayChooseARow)
{
    form.List1.move(3000, 1800, 2000, 1500);
    for (int i = 0; i < 4; ++i)
        form.List1.addItem(QStringLiteral("Zeile %1").arg(i));
    int clicks = 0;
    form.List1.Click = [&] { ++clicks; };
    // Choosing a row in GotFocus is a program change, and it still fires one Click.
    form.List1.GotFocus = [&] { form.List1.setListIndex(2); };
    User::focus(form.List1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.List1.listIndex(), 2);
}

TEST_F(ControlsTest, AListShowsALongRowCutToItsWidthAndKeepsItWhole)
{
    // 5000 characters followed by CR LF; the list shows a cut copy but list(0) must return the row
    // exactly.
    const QString row = QString(5000, QLatin1Char('x')) + QStringLiteral("\r\n");
    form.List1.move(0, 0, 1500, 1000);
    form.List1.addItem(row);
    form.window()->show();
    const auto* list = static_cast<QListWidget*>(form.List1.widget());
    // At 1500 twips wide the shown row is 100 characters; at 6000 it is 400, four times as wide
    // showing four times as many.
    EXPECT_EQ(list->item(0)->text().size(), 100);
    // Wider, it shows more.
    form.List1.setWidth(6000);
    EXPECT_EQ(list->item(0)->text().size(), 400);
    EXPECT_EQ(form.List1.list(0), row);
}

TEST_F(ControlsTest, RemovingARowKeepsTheChosenRow)
{
    for (const char* row : {"a", "b", "c", "d", "e"})
        form.List1.addItem(QString::fromLatin1(row));
    int clicks = 0;
    form.List1.Click = [&] { ++clicks; };
    // Choosing d at index 3 is the only Click; the removals below adjust the index without firing
    // Click.
    form.List1.setListIndex(3);
    // Removing a row before the chosen one moves d down to index 2.
    form.List1.removeItem(0);
    EXPECT_EQ(form.List1.listIndex(), 2);
    EXPECT_EQ(form.List1.list(form.List1.listIndex()), QStringLiteral("d"));
    // Index 3 is now e, after the chosen row, so the index stays 2.
    form.List1.removeItem(3);
    EXPECT_EQ(form.List1.listIndex(), 2);
    // Removing the chosen row leaves none chosen; d and e are gone, so two rows remain.
    form.List1.removeItem(2);
    EXPECT_EQ(form.List1.listIndex(), -1);
    EXPECT_EQ(form.List1.listCount(), 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, KeyPressCanChangeOrRefuseTheKey)
{
    // The handler gets the key by reference: setting it to 0 drops the key, and any other value is
    // typed in its place.
    form.Text1.KeyPress = [](int& key) {
        if (key == 'x')
            key = 0;
        else if (key == '"')
            key = '\'';
    };
    // "a" passes, "x" is dropped, the double quote becomes an apostrophe, and "b" passes, giving
    // "a'b".
    User::typeText(form.Text1, QStringLiteral("ax\"b"));
    EXPECT_EQ(form.Text1.text(), QStringLiteral("a'b"));
}

// As in any form: Tab goes on to the next control and Shift+Tab back, from a one-line box and from
// a multi-line one alike, and no tab reaches the text.
TEST_F(ControlsTest, TabAndShiftTabMoveTheFocusOnFromEveryBoxAndTypeNothing)
{
    // Text2 is moved into view so it can take the focus; the cases expect the order Text1, Text2,
    // Command1.
    form.Text2.move(0, 2000, 3000, 900);
    // box is where the key is pressed, and focused is the control that must hold the focus
    // afterwards.
    struct Case { TextBox& box; Qt::Key key; Qt::KeyboardModifiers modifiers; Control& focused; };
    const Case cases[] = {
        {form.Text1, Qt::Key_Tab, Qt::NoModifier, form.Text2},
        {form.Text2, Qt::Key_Tab, Qt::NoModifier, form.Command1},
        {form.Text2, Qt::Key_Tab, Qt::ShiftModifier, form.Text1},
        {form.Text2, Qt::Key_Backtab, Qt::ShiftModifier, form.Text1},
    };
    for (const Case& c : cases) {
        // The trace is the case's index within cases.
        SCOPED_TRACE(std::to_string(&c - cases));
        // retype leaves the box holding exactly the phrase, so the check after the key shows that
        // no tab character was inserted.
        User::retype(c.box, QStringLiteral("Lernbereitschaft."));
        User::pressKey(c.box, c.key, c.modifiers);
        EXPECT_TRUE(c.focused.hasFocus());
        EXPECT_EQ(c.box.text(), QStringLiteral("Lernbereitschaft."));
    }
}

TEST_F(ControlsTest, DoubleClickSelectsTheWordAndTheSelectionEndIsItsEnd)
{
    int dbl = 0;
    form.Text1.DblClick = [&] { ++dbl; };
    form.Text1.setText(QStringLiteral("Anna lacht gern"));
    // Position 6 lies in "lacht" (indices 5 to 9), so the word's end, and the selection end, is
    // 10.
    User::dblClickAt(form.Text1, 6);
    EXPECT_EQ(dbl, 1);
    EXPECT_EQ(form.Text1.selectionEnd(), 10);
    form.Text2.setText(QStringLiteral("eins\r\nzwei drei"));
    form.Text2.DblClick = [&] { ++dbl; };
    // In "eins\r\nzwei drei", "zwei" runs from 6 to 9 because CR and LF each take an index, so a
    // double click at 7 ends at 10.
    User::dblClickAt(form.Text2, 7);
    EXPECT_EQ(dbl, 2);
    EXPECT_EQ(form.Text2.selectionEnd(), 10); // CR LF counts as two characters
}

// Captions come from the data files too (a club "Kunst & Werken"): no character of them is taken
// for a shortcut mark, and the window reads back what it set.
TEST_F(ControlsTest, ACaptionShowsEveryCharacterAsItIs)
{
    // A frame made just for this test, so Frame is checked alongside the form's own controls.
    Frame frame(form, QStringLiteral("x"));
    const std::pair<const char*, Control*> kinds[] = {
        {"CommandButton", &form.Command1}, {"OptionButton", &form.Option1(0)}, {"CheckBox", &form.Check1},
        {"Frame", &frame}, {"Label", &form.Label1}};
    // Sends the caption to the kind's own setCaption via dynamic_cast; anything that is none of
    // the first four is taken to be a Label.
    const auto setCaption = [](Control* c, const QString& caption) {
        if (auto* b = dynamic_cast<CommandButton*>(c))
            b->setCaption(caption);
        else if (auto* o = dynamic_cast<OptionButton*>(c))
            o->setCaption(caption);
        else if (auto* k = dynamic_cast<CheckBox*>(c))
            k->setCaption(caption);
        else if (auto* f = dynamic_cast<Frame*>(c))
            f->setCaption(caption);
        else
            static_cast<Label*>(c)->setCaption(caption);
    };
    // Reads the caption back with the same dispatch as setCaption.
    const auto captionOf = [](Control* c) {
        if (auto* b = dynamic_cast<CommandButton*>(c))
            return b->caption();
        if (auto* o = dynamic_cast<OptionButton*>(c))
            return o->caption();
        if (auto* k = dynamic_cast<CheckBox*>(c))
            return k->caption();
        if (auto* f = dynamic_cast<Frame*>(c))
            return f->caption();
        return static_cast<Label*>(c)->caption();
    };
    form.window()->show();
    for (const auto& [kind, control] : kinds) {
        SCOPED_TRACE(kind);
        // Every kind is drawn at the same place and size, so grabbed images of one control can be
        // compared.
        control->move(0, 2000, 3000, 600);
        // A shortcut mark with nothing after it is swallowed: then these pairs would look alike.
        for (const auto& [with, without] : {std::pair{"&", ""}, std::pair{"Kunst &", "Kunst"}}) {
            setCaption(control, QString::fromUtf8(without));
            const QImage image = control->widget()->grab().toImage();
            setCaption(control, QString::fromUtf8(with));
            // If "&" were taken as a shortcut mark, the caption with it would be drawn the same as
            // the one without.
            EXPECT_NE(control->widget()->grab().toImage(), image) << with;
        }
        setCaption(control, QStringLiteral("Kunst & Werken && &Spiel"));
        // A caption mixing single, double and leading "&" must read back unchanged.
        EXPECT_EQ(captionOf(control), QStringLiteral("Kunst & Werken && &Spiel"));
    }
}

TEST_F(ControlsTest, ColoursAndTwipsAreKeptAsTheWindowsGiveThem)
{
    // Colours use the low byte for red; 0x80FF80 is symmetric, so both byte orders give the same
    // QColor here.
    form.Command1.setBackColor(0x80FF80);
    EXPECT_EQ(form.Command1.backColor(), 0x80FF80);
    EXPECT_EQ(form.Command1.widget()->palette().color(QPalette::Button), QColor(0x80, 0xFF, 0x80));
    form.Command1.move(1500, 300, 3000, 450);
    // The twips position and width are returned exactly as set, not rounded through pixels.
    EXPECT_EQ(form.Command1.left(), 1500);
    EXPECT_EQ(form.Command1.width(), 3000);
    // 3000 twips shows as 200 pixels, 15 twips to a pixel at this test's screen setting.
    EXPECT_EQ(form.Command1.widget()->width(), 200);
}

// A frame that takes a colour of its own leaves the colours of the controls in it, and of those in
// a frame within it, as they were.
TEST_F(ControlsTest, AControlInAFrameKeepsItsColoursWhenTheFrameChangesItsOwn)
{
    class Framed : public Form {
    public:
        Framed() : Form(QStringLiteral("Framed")) {}
        Frame Frame1{*this, QStringLiteral("Rahmen")};
        OptionButton Option1{Frame1, QStringLiteral("Wahl")};
        // Frame2 sits within Frame1, so the check covers controls two frames deep.
        Frame Frame2{static_cast<ControlParent&>(Frame1)};
        CheckBox Check1{Frame2, QStringLiteral("Haken")};
        Label Label1{Frame2, QStringLiteral("Kategorie")};
    } framed;
    // The colour every control inside is expected to keep for Button and Base after Frame1's
    // change.
    const QColor buttonFace(0xE0, 0xE0, 0xE0);
    // Frame2's own fore colour is set first; with the low byte as red, 0x0000FF must show as
    // QColor(0xFF, 0, 0) on Frame2 only.
    framed.Frame2.setForeColor(0x0000FF);
    framed.Frame1.setBackColor(0xC0FFC0);
    EXPECT_EQ(framed.Frame1.widget()->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    const std::initializer_list<const Control*> inside = {&framed.Option1, &framed.Frame2, &framed.Check1, &framed.Label1};
    for (const Control* c : inside) {
        EXPECT_EQ(c->widget()->palette().color(QPalette::Button), buttonFace);
        EXPECT_EQ(c->widget()->palette().color(QPalette::Base), buttonFace);
        // Only Frame2 has its own text colour; the others keep black, so Frame1's back colour does
        // not change theirs.
        const QColor text = c == &framed.Frame2 ? QColor(0xFF, 0, 0) : QColor(Qt::black);
        EXPECT_EQ(c->widget()->palette().color(QPalette::WindowText), text);
    }
    // The disabled text colour of a control two frames deep is still the grey 0x808080.
    EXPECT_EQ(framed.Label1.widget()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0x80, 0x80, 0x80));
}

// The windows were laid out in the families the install scripts provide: a machine or desktop that
// prefers other fonts must not change what the controls draw in.
TEST_F(ControlsTest, ControlsDrawInTheNamedFacesWhateverTheMachinePrefers)
{
    // A preferred application font is set before useProgramLook and before the Sample is built, so
    // the controls must override it.
    QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 12));
    useProgramLook();
    Sample sample;
    sample.Label1.setFontBold(true);
    sample.Label1.setFontSize(11);
    sample.List1.setFontBold(true);
    sample.List1.setFontFace(Faces::FixedPitch);
    sample.Text1.setFontFace(Faces::ArialMetrics);
    struct Case {
        const Control& control;
        QString family;
        double points;
        bool bold;
    };
    // Command1 has default settings: DejaVu Sans at 9 points. The others show the face, size and
    // weight set just above.
    const Case cases[] = {
        {sample.Command1, QStringLiteral("DejaVu Sans"), 9, false},
        {sample.Label1, QStringLiteral("DejaVu Sans"), 11, true},
        {sample.List1, QStringLiteral("DejaVu Sans Mono"), 9, true},
        {sample.Text1, QStringLiteral("Liberation Sans"), 9, false},
    };
    for (const Case& c : cases) {
        // QFontInfo reports the family actually used, so a substituted font would fail even if
        // font() names the requested one.
        const QFontInfo shown(c.control.widget()->font());
        EXPECT_EQ(shown.family(), c.family);
        // Size is read from the control's own fontSize, the points as the program set them.
        EXPECT_EQ(c.control.fontSize(), c.points) << c.family.toStdString();
        EXPECT_EQ(shown.bold(), c.bold) << c.family.toStdString();
    }
}

TEST_F(ControlsTest, SparseControlArrays)
{
    // Indices 2 and 9 with nothing between: the bounds come from the ends, and contains is false
    // for gaps such as 3.
    ControlArray<CommandButton> buttons;
    buttons.add(2, form);
    buttons.add(9, form);
    EXPECT_TRUE(buttons.contains(2));
    EXPECT_FALSE(buttons.contains(3));
    EXPECT_EQ(buttons.lowerBound(), 2);
    EXPECT_EQ(buttons.upperBound(), 9);
    int got = -1;
    // The array's Click receives the index of the clicked element.
    buttons.Click = [&](int i) { got = i; };
    User::click(buttons(9));
    EXPECT_EQ(got, 9);
}

TEST_F(ControlsTest, ADisabledControlShowsGreyTextOnItsOwnBackColour)
{
    // Command1 is widened and given a long caption and its own back colour, so the greyed text is
    // checked against a coloured background.
    form.Command1.move(0, 400, 5000, 400);
    form.Command1.setCaption(QStringLiteral("Interessen, Kompetenzen und Bemerkungen erstellen"));
    form.Command1.setBackColor(0x80FF80);
    form.Label1.move(0, 2000, 3000, 300);
    form.Check1.setCaption(QStringLiteral("Haken"));
    form.Check1.move(3000, 3400, 1500, 300);
    form.Option1(2).setBackColor(0xFFFF00);
    form.Text1.setText(QStringLiteral("Anna lacht"));
    struct Case { const char* name; Control* control; };
    const Case cases[] = {{"CommandButton", &form.Command1}, {"Label", &form.Label1}, {"TextBox", &form.Text1},
                          {"CheckBox", &form.Check1},        {"OptionButton", &form.Option1(2)}};
    for (const Case& c : cases) {
        // lookOf captures each control's drawing before and after being disabled; only the text
        // may turn grey.
        const test::Look enabled = test::lookOf(*c.control);
        c.control->setEnabled(false);
        const test::Look disabled = test::lookOf(*c.control);
        EXPECT_FALSE(enabled.greyed()) << c.name << " " << enabled.darkestInk;
        EXPECT_TRUE(disabled.greyed()) << c.name << " " << disabled.darkestInk;
        // The background may differ by at most 12 per channel, allowing for shading while ruling
        // out a change to a different grey.
        EXPECT_NEAR(disabled.background.red(), enabled.background.red(), 12) << c.name;
        EXPECT_NEAR(disabled.background.green(), enabled.background.green(), 12) << c.name;
        EXPECT_NEAR(disabled.background.blue(), enabled.background.blue(), 12) << c.name;
    }
    // The button keeps its own green background, so its background differs from the label's.
    EXPECT_FALSE(test::lookOf(form.Command1).background == test::lookOf(form.Label1).background);
}

TEST_F(ControlsTest, ADisabledPictureBoxShowsItsPictureUnchanged)
{
    // A 40 by 40 solid-colour picture is saved to the test's folder and loaded from the file, as
    // the program would.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString file = path(QStringLiteral("Bild.png"));
    ASSERT_TRUE(picture.save(file));
    form.Picture1.move(3000, 0, 1500, 1500);
    ASSERT_TRUE(form.Picture1.loadPicture(file));
    form.window()->show();
    const QImage enabled = form.Picture1.widget()->grab().toImage();
    form.Picture1.setEnabled(false);
    // The disabled grab matches the enabled one pixel for pixel, so the picture is not greyed.
    EXPECT_EQ(form.Picture1.widget()->grab().toImage(), enabled);
    // The point at (50, 50) shows the picture's colour, so the grab holds the picture and not just
    // the background.
    EXPECT_EQ(enabled.pixelColor(50, 50), QColor(200, 40, 40));
}

TEST_F(ControlsTest, ACaptionWiderThanItsButtonWrapsOntoFurtherLines)
{
    // At 4000 twips wide the caption needs two lines, and no ink may touch the button's edge.
    form.Command1.setCaption(QStringLiteral("Textbausteine für Förder und AG, Interessen und Bemerkungen ändern"));
    form.Command1.move(0, 400, 4000, 600);
    const test::Look wrapped = test::lookOf(form.Command1);
    EXPECT_EQ(wrapped.inkLines, 2);
    EXPECT_FALSE(wrapped.inkAtEdge);
    form.Command1.setCaption(QStringLiteral("OK"));
    // A short caption is drawn on a single line again.
    EXPECT_EQ(test::lookOf(form.Command1).inkLines, 1);
}

TEST_F(ControlsTest, AnOptionOrCheckBoxCaptionWiderThanTheControlWrapsOntoFurtherLines)
{
    const QString formulation =
        QStringLiteral("Anna erfasst den Inhalt auch längerer Texte sicher und gibt ihn mit eigenen Worten wieder.");
    form.Option1(0).setCaption(formulation);
    // Both controls are 600 twips high, enough for two lines, so both long captions show whole.
    form.Option1(0).move(0, 900, 5900, 600);
    form.Check1.setCaption(formulation);
    form.Check1.move(0, 1800, 5900, 600);
    form.Option1(1).move(0, 2700, 5900, 300);
    form.Option1(1).setCaption(QStringLiteral("Anna liest."));
    // captionLines(3) counts the lines needed, with at most three: two for the long text, one for
    // the short one.
    EXPECT_EQ(form.Option1(0).captionLines(3), 2);
    EXPECT_EQ(form.Check1.captionLines(3), 2);
    EXPECT_EQ(form.Option1(1).captionLines(3), 1);
    EXPECT_TRUE(test::showsWholeText(form.Option1(0)));
    EXPECT_TRUE(test::showsWholeText(form.Check1));

    // Squeezed into one line, the caption shows itself whole as a tool tip instead.
    QWidget* squeezed = form.Option1(0).widget();
    // At 300 twips only one line fits, so the caption no longer shows whole.
    form.Option1(0).setHeight(300);
    const QPoint at = squeezed->rect().center();
    // A pointer resting in the centre should bring up the whole caption as a tip; hideText clears
    // it so later tests start without one.
    QHelpEvent tip(QEvent::ToolTip, at, squeezed->mapToGlobal(at));
    QApplication::sendEvent(squeezed, &tip);
    EXPECT_EQ(form.Option1(0).toolTipShown(), formulation);
    EXPECT_TRUE(QToolTip::text().contains(formulation));
    QToolTip::hideText();
}

// A caption longer than its control has room for shows as many whole lines as fit, the last one
// ending in "…", and itself whole as the tool tip; of a caption of megabytes, as much as a tip holds.
TEST_F(ControlsTest, ACaptionCutShortShowsWholeLinesAndTheRestInItsToolTip)
{
    const QString formulation = test::formulationOf(300);
    OptionButton& option = form.Option1(0);
    option.setCaption(formulation);
    option.move(0, 900, 5900, 300);
    // With a limit of 99 it counts every line the caption needs at this width; the test needs at
    // least three so two can cut it short.
    const int lines = option.captionLines(99);
    ASSERT_GE(lines, 3);
    EXPECT_EQ(option.captionLines(2), 2);
    // heightForLines gives the height that holds exactly that many lines; at the full count no tip
    // is needed.
    option.setHeight(option.heightForLines(lines));
    EXPECT_TRUE(test::showsWholeText(option));
    EXPECT_TRUE(option.toolTipShown().isEmpty());

    // Two lines of a longer caption: the control shows whole lines ending in an ellipsis, and the
    // tip holds the whole caption.
    option.setHeight(option.heightForLines(2));
    EXPECT_FALSE(test::showsWholeText(option));
    EXPECT_TRUE(test::showsLinesAndTip(option));
    EXPECT_EQ(option.toolTipShown(), formulation);

    // A word wider than the control is cut at its edge.
    const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen").repeated(4);
    option.setCaption(word);
    EXPECT_EQ(option.toolTipShown(), word);
    EXPECT_FALSE(test::lookOf(option).inkAtEdge);

    // A caption of five million characters is kept whole, still drawn on two lines.
    const QString megabytes = test::formulationOf(5'000'000);
    option.setCaption(megabytes);
    EXPECT_EQ(option.caption(), megabytes);
    EXPECT_EQ(option.captionLines(2), 2);
    // The tip holds only the first 2000 characters, followed by U+2026, the horizontal ellipsis.
    EXPECT_EQ(option.toolTipShown(), megabytes.left(2000) + QChar(0x2026));
    EXPECT_TRUE(test::showsLinesAndTip(option));
}
