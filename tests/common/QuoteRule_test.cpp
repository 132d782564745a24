/*
 * Checks the rule that text boxes never keep a double quote. A typed quote key becomes an
 * apostrophe with a notice about keys, while quotes that arrive by paste or setText are replaced
 * by the Change guard with a different notice. GuardedWindow wires RefuseQuoteKey and
 * ReplaceQuotesOnChange into a single-line box and a multi-line box. Its date box shows a window's
 * own key filter running before the guard. withoutQuotes does the replacement with no message at
 * all.
 */
#include "common/QuoteGuards.h"
#include "platform/Form.h"
#include "TestProgram.h"
#include "User.h"
#include <ostream>

// gtest uses this overload to show QString values as quoted text in failure output.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace zt;

namespace {
// Separates the notice for a typed quote key from the notice for quotes that are already in the
// text.
const QString KeyNotice = QStringLiteral("Doppelte Anführungszeichen werden zur Programmsteuerung benötigt");
const QString ChangeNotice = QStringLiteral("Anführungszeichen, die Sie einfügen wollen");

// A work window with one box of each kind the windows use.
class GuardedWindow : public Form {
public:
    GuardedWindow() : Form(QStringLiteral("Guarded"))
    {
        resize(6000, 3000);
        Line.move(120, 120, 5000, 400);
        Lines.move(120, 700, 5000, 1200);
        Date.move(120, 2000, 2000, 400);
        for (TextBox* box : {&Line, &Lines}) {
            box->KeyPress = [](int& key) { RefuseQuoteKey(key); };
            // The lambda captures the box pointer, so the guard rewrites the very box that
            // changed.
            box->Change = [box] { ReplaceQuotesOnChange(*box); };
        }
        // A window's own key rule runs first; the guard sees only what it leaves.
        Date.KeyPress = [](int& key) {
            // Anything but digits and the dot is cleared to 0 here. A quote is therefore already 0
            // when RefuseQuoteKey sees it, and no notice follows.
            if (!QChar(key).isDigit() && key != '.')
                key = 0;
            RefuseQuoteKey(key);
        };
    }

    TextBox Line{*this};
    // The true argument is the one difference from Line, which is how both kinds of box get
    // tested.
    TextBox Lines{*this, true};
    TextBox Date{*this};
};

class QuoteRuleTest : public test::TestProgram {
protected:
    GuardedWindow window;
};

TEST_F(QuoteRuleTest, ATypedQuoteBecomesAnApostropheWithTheKeyNoticeOnly)
{
    for (TextBox* box : {&window.Line, &window.Lines}) {
        messages->clearShown();
        messages->expect(KeyNotice);
        // The key guard turns the quote into an apostrophe before it reaches the text, so the
        // Change guard finds nothing and exactly one notice is shown.
        User::typeText(*box, QStringLiteral("sagt \"ja"));
        EXPECT_EQ(box->text(), QStringLiteral("sagt 'ja"));
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->shown()[0].style, 48);
        EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Hinweis"));
    }
}

TEST_F(QuoteRuleTest, AKeyRefusedByTheWindowsOwnRuleNeverReachesTheGuard)
{
    // The date rule refuses the x and the quote, leaving 05.03 and showing no notice.
    User::typeText(window.Date, QStringLiteral("0x5.\"03"));
    EXPECT_EQ(window.Date.text(), QStringLiteral("05.03"));
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(QuoteRuleTest, TheChangeGuardReplacesEveryQuoteAndTellsOnce)
{
    struct Case {
        const char* what;
        std::function<void(TextBox&)> act;
        QString expected;
    };
    const Case cases[] = {
        {"pasted", [](TextBox& b) { User::paste(b, QStringLiteral("\"gut\" gemacht")); }, QStringLiteral("'gut' gemacht")},
        {"set by the program", [](TextBox& b) { b.setText(QStringLiteral("liest \"Tim\" vor\"")); },
         QStringLiteral("liest 'Tim' vor'")},
    };
    for (const Case& c : cases) {
        for (TextBox* box : {&window.Line, &window.Lines}) {
            SCOPED_TRACE(c.what);
            // The box is emptied first, so a paste starts from empty text instead of adding to the
            // previous round's result.
            box->setText(QString());
            messages->clearShown();
            messages->expect(ChangeNotice);
            c.act(*box);
            EXPECT_EQ(box->text(), c.expected);
            ASSERT_EQ(messages->shown().size(), 1u);
            EXPECT_EQ(messages->shown()[0].style, 48);
            EXPECT_EQ(messages->shown()[0].title, QStringLiteral("Hinweis"));
        }
    }
}

TEST_F(QuoteRuleTest, TextWithoutQuotesRaisesNoMessage)
{
    User::typeText(window.Line, QStringLiteral("Lea's Heft"));
    User::paste(window.Lines, QStringLiteral("Er sagt: 'Ja'"));
    window.Line.setText(QStringLiteral("neu"));
    EXPECT_EQ(window.Line.text(), QStringLiteral("neu"));
    EXPECT_EQ(window.Lines.text(), QStringLiteral("Er sagt: 'Ja'"));
    EXPECT_TRUE(messages->shown().empty());
}

TEST(withoutQuotes, ReplacesEveryQuoteSilently)
{
    // Quotes at both ends and between every pair of letters all become apostrophes, while text
    // without quotes comes back unchanged.
    EXPECT_EQ(withoutQuotes(QStringLiteral("\"a\"b\"c\"d\"e\"f\"g\"h\"i\"j\"k\"")),
              QStringLiteral("'a'b'c'd'e'f'g'h'i'j'k'"));
    EXPECT_EQ(withoutQuotes(QStringLiteral("ohne")), QStringLiteral("ohne"));
}

} // namespace
