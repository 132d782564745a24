// The choice groups of the grade 3/4 window: what a click records, how each area's text is
// composed from the recorded parts, and how the chosen controls are marked.
#include "core/ClubSentence.h"
#include "core/CompetenceComposition.h"
#include "core/Grade34Composition.h"
#include "GSAGFI.h"

namespace zt {

namespace {
// Gives one entry per box in box order: the caption when the box is ticked, an empty string
// otherwise. Every box keeps its own position in the list this way. With boxes A, B, C and only B
// ticked, the list is empty, B, empty.
QStringList TickedCaptions(const ControlArray<CheckBox>& boxes)
{
    QStringList captions;
    boxes.forEach([&](int, CheckBox& b) { captions << (b.value() ? b.caption() : QString()); });
    return captions;
}
} // namespace

void GSAGFI::BuildAgSentence()
{
    Option6(0).setCaption(zt::BuildAgSentence(FirstName(), ClubNames(CurrentPupil)));
    Option6(1).setCaption(buildAgHeading(ClubNames(CurrentPupil)));
    // The new captions can change how many lines the club choices take, so area 0 is laid out
    // again through the pending placement.
    ChoicesToPlace.captionsChanged(0);
}

void GSAGFI::RememberSelections()
{
    Choices& remembered = ChoiceMemory[CurrentPupil];
    // A group with no ticked button keeps its remembered value, so a click in one group leaves the
    // other groups' earlier choices in place. Option3 is not read here; Option3_Click records it
    // itself.
    auto remember = [](const ControlArray<OptionButton>& group, int& choice) {
        group.forEach([&](int k, OptionButton& b) {
            if (b.value())
                choice = k + 1;
        });
    };
    remember(Option1, remembered.option1);
    remember(Option2, remembered.option2);
    remember(Option4, remembered.option4);
    remember(Option6, remembered.option6);
    // Each phrase box is stored as 1 or 0 by its tick, and Check5_Click builds the phrases from
    // these values right after.
    Check5.forEach([&](int k, CheckBox& b) { remembered.check5[k] = b.value() ? 1 : 0; });
}

void GSAGFI::Check1_Click(int)
{
    // The ticked support captions are framed by the two Label7 captions. Unticking a box
    // recomposes the sentence without that caption.
    SupportPart[CurrentPupil] = listSentence(Label7(0).caption(), TickedCaptions(Check1), Label7(1).caption());
    ComposeText1();
    ColourSelections();
}

void GSAGFI::Option6_Click(int Index)
{
    RememberSelections();
    ClubPart[CurrentPupil] = Option6(Index).caption();
    ColourSelections();
    ComposeText1();
}

void GSAGFI::Option1_Click(int Index)
{
    RememberSelections();
    InterestPart[CurrentPupil] = zt::InterestPart(FirstName(), Index, Option1(Index).caption());
    ColourSelections();
    ComposeText2();
}

// The sports boxes carry no marks.
void GSAGFI::Check3_Click(int)
{
    RememberSelections();
    QStringList sentences;
    Check3.forEach([&](int k, CheckBox& b) {
        if (b.value())
            sentences << Blocks.sports.cell(k, 1);
    });
    SportsPart[CurrentPupil] = zt::SportsPart(sentences);
    ComposeText2();
}

void GSAGFI::Check2_Click(int)
{
    RememberSelections();
    DeviationPart[CurrentPupil] = listSentence(Label9(0).caption(), TickedCaptions(Check2), Label9(1).caption());
    ComposeText3();
    ColourSelections();
}

// A lead remark opens the phrases.
void GSAGFI::Option2_Click(int Index)
{
    RememberSelections();
    // LeadPart and ProgressPart are single values shared by all pupils, unlike the per-pupil
    // parts.
    LeadPart = zt::LeadPart(Option2(Index).caption());
    ChoiceMemory[CurrentPupil].option2 = Index + 1;
    // This click only enables the phrase boxes and never disables them, so once a non-empty lead
    // remark opens them they stay usable.
    if (!LeadPart.isEmpty())
        Check5.forEach([](int, CheckBox& b) { b.setEnabled(true); });
    ColourSelections();
    ComposeText3();
}

// A phrase opens the learning progress.
void GSAGFI::Check5_Click(int)
{
    RememberSelections();
    QStringList phrases;
    Check5.forEach([&](int k, CheckBox& b) {
        // Reads the ticks just remembered rather than the boxes. Unticked phrases stay as empty
        // entries, so each phrase keeps its position.
        phrases << (ChoiceMemory[CurrentPupil].check5[k] == 1 ? b.caption() : QString());
    });
    RemarkPhrases[CurrentPupil] = zt::RemarkPhrases(phrases);
    ComposeText3();
    Option3.forEach([](int, OptionButton& b) { b.setEnabled(true); });
    ColourSelections();
}

void GSAGFI::Option3_Click(int Index)
{
    // Unlike the other option clicks, this one skips RememberSelections and writes its own index +
    // 1, which ColourSelections then reads.
    ChoiceMemory[CurrentPupil].option3 = Index + 1;
    ProgressPart = zt::ProgressPart(Option3(Index).caption(), Label6.caption());
    ComposeText3();
    ColourSelections();
}

void GSAGFI::Option4_Click(int Index)
{
    RememberSelections();
    PromotionPart[CurrentPupil] = zt::PromotionPart(Option4(Index).caption());
    ColourSelections();
    ComposeText3();
}

void GSAGFI::ComposeText1()
{
    FinishComposition(0, zt::ComposeText1(SupportPart[CurrentPupil], ClubPart[CurrentPupil]));
}

void GSAGFI::ComposeText2()
{
    FinishComposition(1, ComposeInterests(InterestPart[CurrentPupil], SportsPart[CurrentPupil]));
}

void GSAGFI::ComposeText3()
{
    // The parts are passed in a fixed order: deviation, lead, phrases, progress, promotion.
    FinishComposition(2, zt::ComposeText3({DeviationPart[CurrentPupil], LeadPart, RemarkPhrases[CurrentPupil], ProgressPart,
                                           PromotionPart[CurrentPupil]}));
}

// Every composition replaces the area's text of the current pupil.
void GSAGFI::FinishComposition(int area, const QString& WorkText)
{
    // Placeholders are replaced in the composed text before it is stored, so the area text holds
    // the substituted form.
    AreaText[area][CurrentPupil] = SubstitutePlaceholders(WorkText);
    ShowTexts();
}

void GSAGFI::ColourSelections()
{
    const Colour green = ColourTable[5];
    const Colour white = ColourTable[8];
    auto mark = [&](Control& c, bool chosen) { c.setBackColor(chosen ? green : white); };
    auto markTicked = [&](const ControlArray<CheckBox>& boxes) {
        bool any = false;
        boxes.forEach([&](int, CheckBox& b) {
            mark(b, b.value());
            any = any || b.value();
        });
        return any;
    };
    // Groups are marked from the remembered index + 1, not from the buttons. With option4 = 2,
    // only Option4(1) gets green and the rest white; a 0 leaves the whole group white.
    auto markChoice = [&](const ControlArray<OptionButton>& group, int remembered) {
        group.forEach([&](int k, OptionButton& b) { mark(b, remembered == k + 1); });
    };

    const bool support = markTicked(Check1);
    markTicked(Check2);
    markTicked(Check5);
    // The Label7 words count as chosen when any support box is ticked. Label9 and Label6 follow
    // whether their parts are non-empty.
    Label7.forEach([&](int, Label& l) { mark(l, support); });
    Label9.forEach([&](int, Label& l) { mark(l, !DeviationPart[CurrentPupil].isEmpty()); });
    mark(Label6, !ProgressPart.isEmpty());
    const Choices& remembered = ChoiceMemory[CurrentPupil];
    markChoice(Option1, remembered.option1);
    markChoice(Option2, remembered.option2);
    markChoice(Option3, remembered.option3);
    markChoice(Option4, remembered.option4);
    markChoice(Option6, remembered.option6);
}

} // namespace zt
