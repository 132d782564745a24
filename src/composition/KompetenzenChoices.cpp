// The choice groups of the competences window: what a click records, how each area's text is
// composed from the recorded parts, and how the chosen controls are marked.
#include "core/ClubSentence.h"
#include "core/CompetenceComposition.h"
#include "core/CompetenceGroups.h"
#include "core/Trim.h"
#include "Kompetenzen.h"
#include <set>

namespace zt {

namespace {
// The sports boxes take these rows of the sports sentences.
constexpr int SportsRows[] = {0, 1, 4, 5};
// Where the club sentence stands.
constexpr int RemarksArea = 7;
} // namespace

void Kompetenzen::SetCaptions()
{
    for (const OptionGroupRule& rule : optionGroupRules()) {
        for (int i = rule.first; i <= rule.last; ++i) {
            // Element i takes row i - rule.first; for example, with first 2, element 2 shows row
            // 0.
            const QString cell = Blocks.cell(rule.source, i - rule.first, rule.column);
            OptionGroup(rule.number)(i).setCaption(rule.trimmed ? trim(cell) : cell);
        }
    }
    // Check2(0) takes its caption per pupil from BuildAgSentence instead.
    Check2(1).setCaption(trim(Blocks.cell(BlockSource::Remarks, 0, 1)));
    for (int k = 0; k < 8; ++k)
        Check3(k).setCaption(trim(Blocks.cell(BlockSource::Remarks, k, 2)));
    for (int k = 0; k < 4; ++k)
        Check1(k).setCaption(Blocks.cell(BlockSource::Sports, SportsRows[k]));
    // PlaceChoices sizes rows by caption length, so every area is told its captions have changed.
    for (int area = 0; area < Areas; ++area)
        ChoicesToPlace.captionsChanged(area);
}

void Kompetenzen::SetAreaLabels()
{
    if (CurrentArea == 0)
        Label3.setCaption(Pupils.Slots[CurrentPupil].FirstName);
    for (const LeadInRule& rule : leadInRules()) {
        if (rule.area != CurrentArea)
            continue;
        // Grade 1 reads its own row of the lead-in table; every other grade reads rule.row.
        const QString row = Blocks.cell(BlockSource::LeadIns, Grade == 1 ? rule.rowInGrade1 : rule.row);
        LeadLabel(rule.label)->setCaption(rule.trimmed ? trim(row) : row);
    }
}

void Kompetenzen::BuildAgSentence()
{
    // Built per pupil from the first name and club names, so the remarks layout is told its
    // captions have changed.
    Check2(0).setCaption(zt::BuildAgSentence(Pupils.Slots[CurrentPupil].FirstName, ClubNames(CurrentPupil)));
    ChoicesToPlace.captionsChanged(RemarksArea);
}

void Kompetenzen::RecordPart(int group, int Index)
{
    const OptionGroupRule& rule = optionGroupRuleOf(group);
    const Label* lead = LeadLabel(rule.leadLabel);
    // The part is phrased differently while the opening group holds a part.
    const bool sentenceOpen = !PartText[OpeningGroup][CurrentPupil].isEmpty();
    PartText[group][CurrentPupil] =
        zt::PartText(rule.rule, lead ? lead->caption() : QString(), OptionGroup(group)(Index).caption(), sentenceOpen);
    // Lets ColourSelections find and mark the clicked element.
    ChoiceIndex[group][CurrentPupil] = Index;
}

void Kompetenzen::OptionGroup_Click(int group, int Index)
{
    RecordPart(group, Index);
    composeAreaText(optionGroupRuleOf(group).area);
    ColourSelections();
}

void Kompetenzen::Option1_Click(int Index)
{
    // Records no PartText; Chosen(1) reads InterestPart instead.
    ChoiceIndex[1][CurrentPupil] = Index;
    ComposeInterests();
    ColourSelections();
}

void Kompetenzen::Option35_Click(int Index)
{
    // The sentence opened here is continued by the next click in the other group.
    PartText[ContinuingGroup][CurrentPupil].clear();
    // Until the continuing group is clicked again, the area text holds no continuation.
    OptionGroup_Click(OpeningGroup, Index);
}

void Kompetenzen::Option23_Click(int Index)
{
    RecordPart(23, Index);
    ColourSelections();
    ComposeRemarks();
}

void Kompetenzen::Option21_Click(int Index)
{
    // Promotion belongs to the end of the school year.
    if (HalfYear != 2)
        return;
    // Recorded only in half year 2, because of the return above.
    RecordPart(21, Index);
    ColourSelections();
    ComposeRemarks();
}

void Kompetenzen::Check1_Click(int)
{
    QStringList ticked;
    // Ticked rows are gathered in box order 0 to 3, whichever box was clicked.
    for (int k = 0; k < 4; ++k)
        if (Check1(k).value())
            ticked << Blocks.cell(BlockSource::Sports, SportsRows[k]);
    SportsPart[CurrentPupil] = zt::SportsPart(ticked);
    ComposeInterests();
}

void Kompetenzen::Check2_Click(int)
{
    // Both parts are rebuilt from the box states; example: both ticked gives caption0 + ". " +
    // caption1 + ".", which becomes parts.head.
    Check2Part[0][CurrentPupil] = Check2(0).value() ? Check2(0).caption() + QStringLiteral(". ") : QString();
    Check2Part[1][CurrentPupil] = Check2(1).value() ? Check2(1).caption() + QStringLiteral(".") : QString();
    ComposeRemarks();
    ColourSelections();
}

void Kompetenzen::Check3_Click(int Index)
{
    Check3Part[Index][CurrentPupil] = Check3(Index).value() ? Check3(Index).caption() : QString();
    ComposeRemarks();
    ColourSelections();
}

void Kompetenzen::ComposeInterests()
{
    const int choice = ChoiceIndex[1][CurrentPupil];
    // The last flag tells interestSentence whether element 0 is chosen; ChoiceIndex[1] defaults to
    // 0.
    InterestPart[CurrentPupil] = interestSentence(Pupils.Slots[CurrentPupil].FirstName, Option1(choice).caption(), choice == 0);
    FinishComposition(0, zt::ComposeInterests(InterestPart[CurrentPupil], SportsPart[CurrentPupil]));
}

void Kompetenzen::composeAreaText(int area)
{
    QStringList parts;
    // Parts follow rule order, empty ones included, so zt::composeAreaText receives every group of
    // the area.
    for (const OptionGroupRule& rule : optionGroupRules())
        if (rule.area == area)
            parts << PartText[rule.number][CurrentPupil];
    FinishComposition(area, zt::composeAreaText(area, parts));
}

void Kompetenzen::ComposeRemarks()
{
    RemarksParts parts;
    parts.head = Check2Part[0][CurrentPupil] + Check2Part[1][CurrentPupil];
    for (const auto& phrase : Check3Part)
        parts.phrases << phrase[CurrentPupil];
    parts.lead = Label5.caption();
    parts.closing = PartText[23][CurrentPupil];
    // The element shown alone in half year 2.
    parts.closingOfYear = Option23(0).caption();
    parts.promotion = PartText[21][CurrentPupil];
    parts.halfYear = HalfYear;
    FinishComposition(7, zt::ComposeRemarks(parts));
}

// Every composition replaces the area's text of the current pupil, hand edits included.
void Kompetenzen::FinishComposition(int area, const QString& WorkText)
{
    // Placeholders are replaced before the text is stored, so AreaText never holds them.
    AreaText[area][CurrentPupil] = SubstitutePlaceholders(WorkText);
    ShowAreaTexts();
}

bool Kompetenzen::Chosen(int group) const
{
    if (group == 1)
        return !InterestPart[CurrentPupil].isEmpty();
    auto it = PartText.find(group);
    // find keeps this const and returns false for a group never recorded.
    return it != PartText.end() && !it->second[CurrentPupil].isEmpty();
}

// Every choice control takes its colour once: one that stays chosen is not drawn again.
void Kompetenzen::ColourSelections()
{
    const Colour green = ColourTable[5];
    const Colour white = ColourTable[8];
    std::set<Control*> chosen;
    for (const OptionGroupRule& rule : optionGroupRules()) {
        if (rule.area != CurrentArea || !Chosen(rule.number))
            continue;
        // Only groups of the current area count, and only the recorded element of each.
        chosen.insert(&OptionGroup(rule.number)(ChoiceIndex[rule.number][CurrentPupil]));
        if (Label* lead = LeadLabel(rule.leadLabel))
            chosen.insert(lead);
    }
    if (CurrentArea == RemarksArea) {
        for (int k = 0; k < 2; ++k)
            if (!Check2Part[k][CurrentPupil].isEmpty())
                chosen.insert(&Check2(k));
        for (int k = 0; k < 8; ++k) {
            if (!Check3Part[k][CurrentPupil].isEmpty()) {
                chosen.insert(&Check3(k));
                // Any ticked phrase also marks the shared lead-in Label5.
                chosen.insert(&Label5);
            }
        }
        // In half year 2 a ticked phrase also marks the lone element 0 of group 23.
        if (chosen.count(&Label5) && HalfYear == 2)
            chosen.insert(&Option23(0));
    }

    auto mark = [&](Control& c) { c.setBackColor(chosen.count(&c) ? green : white); };
    for (auto& [number, group] : OptionGroups)
        group->forEach([&](int, OptionButton& b) { mark(b); });
    for (ControlArray<CheckBox>* boxes : {&Check2, &Check3})
        boxes->forEach([&](int, CheckBox& b) { mark(b); });
    mark(Label1);
    mark(Label2);
    // Label3 holds the pupil's name, not a lead-in, so the loop skips it.
    for (auto& [number, label] : LeadLabels)
        if (number != 3)
            mark(*label);
    // A chosen control that the loops above leave alone, the first area's name label, is marked too.
    for (Control* c : chosen)
        c->setBackColor(green);

    Option25.forEach([](int, OptionButton& b) { b.setValue(false); });
    if (CurrentArea == RemarksArea && HalfYear == 1)
        Option23.forEach([](int, OptionButton& b) { b.setValue(false); });
}

} // namespace zt
