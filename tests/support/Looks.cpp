/*
 * Judges from a control's pixels and geometry whether a test can see its text. lookOf grabs the
 * widget's image, takes the most common colour inside a border as background and counts the bands
 * of rows that hold ink. roomOf finds where each kind of widget draws its text. textFits and
 * insideItsFrames check that text against this room and against the chain of parent widgets.
 * showsWholeText, showsLinesAndTip and readable combine these into gtest assertion results whose
 * failure messages name what is cut, and noControlsOverlap compares sibling geometries down the
 * widget tree.
 */
#include "Looks.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QWidget>
#include <cstdlib>
#include <map>

namespace zt::test {

namespace {
// The frame and the shading next to it belong to the style, not to what the control shows.
constexpr int Border = 4;
// Antialiased edges of letters differ from the background by less.
constexpr int InkContrast = 40;

// Any one channel differing by more than InkContrast makes ink: against a background of
// 240,240,240, a pixel of 200,200,200 differs by 40 and is not ink, but 199 would be.
bool isInk(QColor pixel, QColor background)
{
    return std::abs(pixel.red() - background.red()) > InkContrast || std::abs(pixel.green() - background.green()) > InkContrast
           || std::abs(pixel.blue() - background.blue()) > InkContrast;
}
} // namespace

namespace {
QRgb mostCommon(const std::map<QRgb, int>& counts)
{
    // The map iterates in ascending key order and only a strictly greater count replaces the
    // choice, so a tie goes to the smaller QRgb.
    QRgb most = 0;
    int mostCount = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > mostCount) {
            most = rgb;
            mostCount = count;
        }
    }
    return most;
}
} // namespace

Look lookOf(const Control& control)
{
    QWidget* w = control.widget();
    // Showing the window and processing events lets the widget be laid out and painted before it
    // is grabbed.
    w->window()->show();
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    // A widget no more than 8 pixels wide or high leaves nothing inside, so inkLines stays 0 and
    // darkestInk stays 255.
    const QRect inside = image.rect().adjusted(Border, Border, -Border, -Border);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    Look look;
    look.background = QColor(mostCommon(counts));
    bool previousRowInk = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // Ink against the row's own background: a button's face may shade from top to bottom.
        std::map<QRgb, int> rowCounts;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++rowCounts[image.pixel(x, y)];
        const QColor rowBackground(mostCommon(rowCounts));
        bool rowInk = false;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (!isInk(pixel, rowBackground))
                continue;
            rowInk = true;
            look.darkestInk = std::min(look.darkestInk, pixel.lightness());
            if (x == inside.left() || x == inside.right())
                look.inkAtEdge = true;
        }
        // A band starts where an ink row follows a row without ink, so ink in rows 3 to 10 and 14
        // to 21 gives inkLines 2.
        if (rowInk && !previousRowInk)
            ++look.inkLines;
        previousRowInk = rowInk;
    }
    return look;
}

namespace {
// Where the control draws its caption or text, whether it wraps there, and what it draws.
struct TextRoom {
    QString text;
    QRect room;
    bool wraps = false;
};

TextRoom roomOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        // Radio buttons and check boxes keep their text beside the indicator, so each kind asks
        // the style for its own contents rectangle.
        const auto contents = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                              : qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_PushButtonContents;
        QRect room = b->style()->subElementRect(contents, &option, b);
        // An icon takes its width plus 4 pixels of spacing from the text's room.
        if (!option.icon.isNull())
            room.setWidth(room.width() - option.iconSize.width() - 4);
        return {b->text(), room, true};
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const int margin = l->margin();
        // A label's room is its contents rectangle less its margin on every side, and it wraps
        // only when word wrap is on.
        return {l->text(), l->contentsRect().adjusted(margin, margin, -margin, -margin), l->wordWrap()};
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame option;
        option.initFrom(e);
        // The style computes the contents rectangle from this frame width, so a frameless edit
        // gets the larger room.
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QMargins text = e->textMargins();
        // The line edit keeps two pixels free on either side of its text.
        const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e)
                               .adjusted(text.left() + 2, text.top(), -text.right() - 2, -text.bottom());
        return {e->text(), room, false};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title stands inside the frame's border, a little in from its left.
        const int inset = g->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
        return {g->title(), g->rect().adjusted(inset, 0, -inset, 0), false};
    }
    // Other widgets get empty text and an empty room, which textFits always passes.
    return {};
}

// A multi-line box shows its text whole when the lines up to the last one with text need no scrolling;
// empty lines after it show nothing.
::testing::AssertionResult showsWholeText(const QPlainTextEdit* plain)
{
    int lines = 0;
    int textLines = 0;
    for (QTextBlock b = plain->document()->begin(); b.isValid(); b = b.next()) {
        // Counts layout lines, wrapped ones included, and textLines keeps the count up to the last
        // non-empty block. Blocks "a", "", "b" wrapping to 2 lines and "" give textLines 4.
        lines += b.lineCount();
        if (!b.text().isEmpty())
            textLines = lines;
    }
    // The document margin is taken off at the top and at the bottom.
    const int room = plain->viewport()->height() - 2 * static_cast<int>(plain->document()->documentMargin());
    const int needed = textLines * QFontMetrics(plain->font()).lineSpacing();
    if (needed <= room)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << needed << " pixels high for " << room << ": " << plain->toPlainText().toStdString();
}
} // namespace

namespace {
::testing::AssertionResult cut(const QString& text, const QString& what)
{
    return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" " << what.toStdString();
}

// Each frame around the widget holds it whole, and the window holds the outermost frame.
::testing::AssertionResult insideItsFrames(const QWidget* w, const QString& text)
{
    // Walks from the widget up to, but not including, its window. Each geometry is in its parent's
    // coordinates, so it must lie inside the parent's rect, and the first parent that cuts it off
    // is named.
    for (const QWidget* c = w; !c->isWindow(); c = c->parentWidget())
        if (!c->parentWidget()->rect().contains(c->geometry()))
            return cut(text, QStringLiteral("is cut off by the %1 around it")
                                 .arg(QString::fromLatin1(c->parentWidget()->metaObject()->className())));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult textFits(const QWidget* w, const TextRoom& r)
{
    const QFontMetrics metrics(w->font());
    // Wrapping text is measured in a box of the room's width and 2^20 pixels high, so only its
    // height grows. One-line text needs its advance width and the font height.
    const QRect needed = r.wraps ? metrics.boundingRect(QRect(0, 0, r.room.width(), 1 << 20), Qt::TextWordWrap, r.text)
                                 : QRect(0, 0, metrics.horizontalAdvance(r.text), metrics.height());
    if (!r.text.isEmpty() && (needed.width() > r.room.width() || needed.height() > r.room.height()))
        return cut(r.text, QStringLiteral("needs %1 x %2 pixels, has %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(r.room.width())
                               .arg(r.room.height()));
    return ::testing::AssertionSuccess();
}

// The controls shown on the widget, without the widget itself.
std::vector<const QWidget*> controlsShownOn(const QWidget* area)
{
    std::vector<const QWidget*> shown;
    // Only direct children owned by a Control and visible relative to the area are listed; deeper
    // controls are reached when noControlsOverlap recurses.
    for (const QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (Control::owning(c) && c->isVisibleTo(area))
            shown.push_back(c);
    return shown;
}

QString describe(const QWidget* w)
{
    const TextRoom r = roomOf(w);
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + r.text.left(40) + QLatin1Char('"');
}
} // namespace

::testing::AssertionResult showsWholeText(const Control& control)
{
    const QWidget* w = control.widget();
    // A multi-line box is judged by its lines against the viewport height, not by roomOf, which
    // has no case for it.
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return showsWholeText(plain);
    const TextRoom r = roomOf(w);
    if (auto fits = textFits(w, r); !fits)
        return fits;
    return insideItsFrames(w, r.text);
}

::testing::AssertionResult showsLinesAndTip(const Control& control)
{
    const QWidget* w = control.widget();
    const TextRoom r = roomOf(w);
    // The frame check comes first, so a control cut off by its frame fails even when its tool tip
    // holds the whole caption.
    if (auto inside = insideItsFrames(w, r.text); !inside)
        return inside;
    // A caption that fits, or a control other than a button, gets the plain whole-text check.
    if (textFits(w, r) || !qobject_cast<const QAbstractButton*>(w))
        return showsWholeText(control);
    // A caption shows "&&" as a single "&", so the tool tip is searched for that shown form.
    const QString given = QString(r.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (!control.toolTipShown().contains(given))
        return cut(given,
                   QStringLiteral("is cut short, and its tool tip does not hold it: \"%1\"").arg(control.toolTipShown()));
    // Integer division counts whole lines: 50 pixels of room at a line spacing of 16 give 3, and
    // the ink bands found in the image must not exceed that.
    const int linesRoom = r.room.height() / QFontMetrics(w->font()).lineSpacing();
    const int linesShown = lookOf(control).inkLines;
    if (linesShown > linesRoom)
        return cut(given,
                   QStringLiteral("shows %1 lines, some of them cut, where %2 have room").arg(linesShown).arg(linesRoom));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult noControlsOverlap(const QWidget* area)
{
    const std::vector<const QWidget*> shown = controlsShownOn(area);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                return ::testing::AssertionFailure() << describe(shown[i]).toStdString() << " overlaps "
                                                     << describe(shown[j]).toStdString();
        if (auto inner = noControlsOverlap(shown[i]); !inner)
            return inner;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult readable(const QWidget* area)
{
    // findChildren without options returns every descendant, so nested controls get their text
    // checked here before overlaps are checked.
    for (const QWidget* shown : area->findChildren<QWidget*>()) {
        const Control* control = Control::owning(shown);
        if (!control || !shown->isVisibleTo(area))
            continue;
        if (auto lines = showsLinesAndTip(*control); !lines)
            return lines;
    }
    return noControlsOverlap(area);
}

QString formulationOf(int characters)
{
    const QString sentence = QStringLiteral("Anna bringt eigene Ideen ein und hört den anderen aufmerksam zu. ");
    // The sentence has 65 characters. For 120, two copies give 130, cut to 120; trimmed drops a
    // blank left at either end.
    return sentence.repeated(characters / sentence.size() + 1).left(characters).trimmed();
}

} // namespace zt::test
