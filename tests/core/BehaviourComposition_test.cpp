/*
 * Checks how the behaviour text is put together from up to seven chosen categories. partsFor turns
 * each category's choice into a part through partForLine. ComposeAvText or ComposeSvText then
 * joins those parts, using the same choices, the first name and the gender. Each case table runs
 * as a parameterised suite, and caseName turns each case's label into a test name. The
 * expectations fix the rules: the conjunction between categories 1 and 2, the gender pronoun
 * before category 3, where the name is repeated and where the text breaks the line.
 */
#include "core/BehaviourComposition.h"
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>

// Lets GoogleTest print a QString in a failure message as quoted text instead of raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

// The line text of every category is a single letter: a, b, c, ... for categories 1, 2, 3, ...
// A choice of 0 leaves the category out.
template <std::size_t N>
std::array<QString, N> partsFor(const std::array<int, N>& choices, const QString& firstName)
{
    // Index k is zero-based, so category 1 is k = 0 with letter 'a'. Only that index gets the
    // first name in front, for example "Anna a". A choice of 0 yields an empty part.
    std::array<QString, N> parts;
    for (std::size_t k = 0; k < N; ++k)
        parts[k] = partForLine(static_cast<int>(k), choices[k], QString(QLatin1Char(static_cast<char>('a' + k))), firstName);
    return parts;
}

// One AV case: a label that becomes the test name, one choice per category 1 to 7, the gender code
// and the full expected text.
struct AvCase {
    const char* name;
    std::array<int, 7> choices;
    const char* gender;
    const char* expected;
};

// The case labels call some choices good and others weak. Two of the same kind join with "und" and
// mixed kinds with ", aber". Only "m" gives male pronouns, so "", "w" and "M" all give
// "Sie"/"Ihr". Choice 1 in category 3 takes the subject pronoun, while 5 and 9 take the dative.
// Category 3 falls back to the name when 1 and 2 are absent. Category 6 repeats the name, and
// category 7 starts a new line only after earlier text.
const AvCase AvCases[] = {
    {"good and good", {2, 3, 5, 0, 0, 0, 0}, "w", "Anna a und b. Ihr c."},
    {"good and weak", {2, 6, 5, 0, 0, 0, 0}, "w", "Anna a, aber b. Ihr c."},
    {"weak and good", {5, 5, 0, 0, 0, 0, 0}, "w", "Anna a, aber b."},
    {"weak and weak", {5, 6, 0, 0, 0, 0, 0}, "w", "Anna a und b."},
    {"edge of good", {4, 5, 0, 0, 0, 0, 0}, "w", "Anna a und b."},
    {"subject pronoun", {2, 3, 1, 0, 0, 0, 0}, "w", "Anna a und b. Sie c."},
    {"dative line 9", {2, 3, 9, 0, 0, 0, 0}, "w", "Anna a und b. Ihr c."},
    {"male subject", {2, 3, 1, 0, 0, 0, 0}, "m", "Anna a und b. Er c."},
    {"male dative", {2, 3, 5, 0, 0, 0, 0}, "m", "Anna a und b. Ihm c."},
    {"empty gender is female", {2, 3, 1, 0, 0, 0, 0}, "", "Anna a und b. Sie c."},
    {"empty gender dative", {2, 3, 9, 0, 0, 0, 0}, "", "Anna a und b. Ihr c."},
    {"upper-case M is female", {2, 3, 1, 0, 0, 0, 0}, "M", "Anna a und b. Sie c."},
    {"only category 2", {0, 3, 0, 0, 0, 0, 0}, "w", "Anna b."},
    {"only category 3", {0, 0, 5, 0, 0, 0, 0}, "w", "Anna c."},
    {"categories 2 and 3", {0, 3, 1, 0, 0, 0, 0}, "w", "Anna b. Sie c."},
    {"categories 1 and 3", {2, 0, 1, 0, 0, 0, 0}, "w", "Anna a. Sie c."},
    {"only category 4", {0, 0, 0, 1, 0, 0, 0}, "w", "d."},
    {"only category 5", {0, 0, 0, 0, 1, 0, 0}, "w", "e."},
    {"categories 1, 4 and 5", {2, 0, 0, 1, 1, 0, 0}, "w", "Anna a. d. e."},
    {"categories 1 and 6", {2, 0, 0, 0, 0, 1, 0}, "w", "Anna a. Anna f."},
    {"only category 6", {0, 0, 0, 0, 0, 1, 0}, "w", "Anna f."},
    {"categories 1 and 7", {2, 0, 0, 0, 0, 0, 1}, "w", "Anna a.\r\ng."},
    {"only category 7", {0, 0, 0, 0, 0, 0, 1}, "w", "g."},
    {"all categories", {1, 1, 1, 1, 1, 1, 1}, "m", "Anna a und b. Er c. d. e. Anna f.\r\ng."},
    {"nothing chosen", {0, 0, 0, 0, 0, 0, 0}, "w", ""},
};

class AvComposition : public ::testing::TestWithParam<AvCase> {};

TEST_P(AvComposition, JoinsTheChosenParts)
{
    const AvCase& c = GetParam();
    const QString anna = QStringLiteral("Anna");
    // The same choices go to partsFor and to the composer, so the parts and the joining logic see
    // one selection.
    EXPECT_EQ(ComposeAvText(partsFor(c.choices, anna), c.choices, anna, QString::fromLatin1(c.gender)),
              QString::fromLatin1(c.expected));
}

// SV cases have six categories. Here category 3 keeps the subject pronoun even for choice 9, and
// category 6 starts a new paragraph (" \r\n") after earlier text, without repeating the name.
struct SvCase {
    const char* name;
    std::array<int, 6> choices;
    const char* gender;
    const char* expected;
};

const SvCase SvCases[] = {
    {"male with a new paragraph", {1, 1, 1, 0, 0, 1}, "m", "Tom a und b. Er c. \r\nf."},
    {"female", {1, 6, 5, 0, 0, 0}, "w", "Tom a, aber b. Sie c."},
    {"no dative form", {1, 1, 9, 0, 0, 0}, "m", "Tom a und b. Er c."},
    {"empty gender is female", {1, 1, 1, 0, 0, 0}, "", "Tom a und b. Sie c."},
    {"only category 2", {0, 2, 0, 0, 0, 0}, "m", "Tom b."},
    {"only category 3", {0, 0, 2, 0, 0, 0}, "m", "Tom c."},
    {"category 6 after 4", {0, 0, 0, 1, 0, 1}, "m", "d. \r\nf."},
    {"only category 6 has no name", {0, 0, 0, 0, 0, 1}, "m", "f."},
    {"categories 1, 4 and 5", {1, 0, 0, 1, 1, 0}, "m", "Tom a. d. e."},
    {"nothing chosen", {0, 0, 0, 0, 0, 0}, "m", ""},
};

class SvComposition : public ::testing::TestWithParam<SvCase> {};

TEST_P(SvComposition, JoinsTheChosenParts)
{
    const SvCase& c = GetParam();
    const QString tom = QStringLiteral("Tom");
    EXPECT_EQ(ComposeSvText(partsFor(c.choices, tom), c.choices, tom, QString::fromLatin1(c.gender)),
              QString::fromLatin1(c.expected));
}

// GoogleTest accepts only letters, digits and underscores in test names, so every other character
// becomes '_'. For example, "categories 1, 4 and 5" becomes "categories_1__4_and_5". The cast to
// unsigned char keeps std::isalnum defined for non-ASCII bytes.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

// Both suites share the prefix BehaviourComposition and differ only by their fixture names.
INSTANTIATE_TEST_SUITE_P(BehaviourComposition, AvComposition, ::testing::ValuesIn(AvCases), caseName<AvCase>);
INSTANTIATE_TEST_SUITE_P(BehaviourComposition, SvComposition, ::testing::ValuesIn(SvCases), caseName<SvCase>);

TEST(BehaviourComposition, partForLine)
{
    const QString anna = QStringLiteral("Anna");
    const QString line = QStringLiteral("arbeitet sorgfältig");
    // Choices 1 and 9 alike put the name before the first category's line, while index 3 returns
    // the line unchanged. A choice of 0 gives an empty string for any category.
    EXPECT_EQ(partForLine(0, 1, line, anna), QStringLiteral("Anna arbeitet sorgfältig"));
    EXPECT_EQ(partForLine(0, 9, line, anna), QStringLiteral("Anna arbeitet sorgfältig"));
    EXPECT_EQ(partForLine(3, 4, line, anna), line);
    EXPECT_EQ(partForLine(0, 0, line, anna), QString());
    EXPECT_EQ(partForLine(3, 0, line, anna), QString());
}

TEST(BehaviourComposition, AnEmptyFirstCategoryLineStillGivesTheName)
{
    // The doubled blank is left for the placeholder clean-up to tidy.
    const QString anna = QStringLiteral("Anna");
    const std::array<int, 7> choices = {3, 2, 0, 0, 0, 0, 0};
    // The elements not listed are default-constructed, that is, empty. The empty first line still
    // gives "Anna " with its blank, and the " und" that follows makes the double blank.
    const std::array<QString, 7> parts = {partForLine(0, 3, QString(), anna), QStringLiteral("b")};
    EXPECT_EQ(parts[0], QStringLiteral("Anna "));
    EXPECT_EQ(ComposeAvText(parts, choices, anna, QStringLiteral("w")), QStringLiteral("Anna  und b."));
}

} // namespace
