#pragma once
#include <QString>

class QHelpEvent;
class QWidget;

namespace zt {

// A tip is no place to read more: a longer text shows its beginning.
constexpr qsizetype LongestTip = 2000;

// What the pointer resting on a control shows: its own tip and, below it, the text the control
// cannot show whole.
QString tipWith(const QString& own, const QString& text);

// Shows the tip for the event as a paragraph, so that a long text wraps instead of running off the
// screen; an empty tip hides the one shown.
void showTip(const QHelpEvent* e, const QString& tip, QWidget* w);

} // namespace zt
