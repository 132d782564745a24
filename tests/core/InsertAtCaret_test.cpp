/*
 * Checks insertAtCaret, which splits a text at the caret, drops the blanks where the two halves
 * meet and puts the insertion between them. A blank always goes before the insertion, even when
 * the left half is empty. A blank goes after it when the right half has text. The cases run in one
 * loop, and each is traced by its expected text.
 */
#include "common/ClipboardInsertion.h"
#include <gtest/gtest.h>
#include <ostream>

// Lets failed expectations print a QString as quoted UTF-8 text instead of raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {

TEST(insertAtCaret, InsertsBetweenTrimmedHalves)
{
    // The caret counts characters of the UTF-16 text, so in "Schüler" caret 7 is the end of the
    // word.
    struct Case {
        const char* text;
        int caret;
        const char* insertion;
        GenderEnding ending;
        const char* expected;
    };
    // In these cases Glued sets only the exact insertion "<in>" straight onto the word. "<in> ",
    // "in" and "<IN>" each get a blank as with Spaced.
    constexpr auto Glued = GenderEnding::Glued;
    constexpr auto Spaced = GenderEnding::Spaced;
    const Case cases[] = {
        {"Anna lacht", 10, "<Vorname>", Spaced, "Anna lacht <Vorname>"},
        {"Anna lacht", 10, "<Vorname>", Glued, "Anna lacht <Vorname>"},
        // Behind the word: the blanks before the right half go, those inside the left half stay.
        {"Anna   lacht  gern", 12, "<X>", Spaced, "Anna   lacht <X> gern"},
        // Caret 10 is inside "lacht": the word is split.
        {"Anna   lacht  gern", 10, "<X>", Spaced, "Anna   lac <X> ht  gern"},
        {"Anna lacht ", 11, "gern", Spaced, "Anna lacht gern"},
        {"  Anna", 0, "Heute", Spaced, " Heute Anna"},
        {"", 0, "Anna", Spaced, " Anna"},
        {"Schüler", 7, "<in>", Glued, "Schüler<in>"},
        {"Schüler", 7, "<in>", Spaced, "Schüler <in>"},
        {"Die Schüler sind", 11, "<in>", Glued, "Die Schüler<in> sind"},
        {"Schüler", 7, "<in> ", Glued, "Schüler <in> "},
        {"Schüler", 7, "in", Glued, "Schüler in"},
        {"Schüler", 7, "<IN>", Glued, "Schüler <IN>"},
    };
    for (const Case& c : cases) {
        // The expected text names the failing case in the output.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(insertAtCaret(QString::fromUtf8(c.text), c.caret, QString::fromUtf8(c.insertion), c.ending),
                  QString::fromUtf8(c.expected));
    }
}

} // namespace
