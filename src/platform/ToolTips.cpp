/*
 * Builds a tool tip from a control's own tip and its cut-short text, and shows it as escaped HTML
 * so that it wraps.
 */
#include "ToolTips.h"
#include <QHelpEvent>
#include <QToolTip>

namespace zt {

QString tipWith(const QString& own, const QString& text)
{
    // A longer text keeps LongestTip characters plus an ellipsis: 2500 characters become 2000 and
    // "…".
    const QString shown = text.size() > LongestTip ? text.left(LongestTip) + QChar(0x2026) : text;
    return own.isEmpty() ? shown : own + QStringLiteral("\n\n") + shown;
}

void showTip(const QHelpEvent* e, const QString& tip, QWidget* w)
{
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QString lines = tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QToolTip::showText(e->globalPos(), QStringLiteral("<p>%1</p>").arg(lines), w);
}

} // namespace zt
