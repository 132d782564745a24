#pragma once
#include "ToolTips.h"
#include <QCheckBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>

namespace zt {

// A caption shows every character as it is: many come from the data files (a club "Kunst &
// Werken"), and no window marks a shortcut key with "&". Qt takes a doubled "&" for one drawn "&".
inline QString shownAsIs(const QString& caption) { return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")); }
inline QString asGiven(const QString& shown) { return QString(shown).replace(QLatin1String("&&"), QLatin1String("&")); }

// Where a button of each kind draws its caption.
template <class B>
struct CaptionPlace;
template <>
struct CaptionPlace<QPushButton> {
    static constexpr QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    static constexpr QStyle::ControlElement control = QStyle::CE_PushButton;
};
template <>
struct CaptionPlace<QRadioButton> {
    static constexpr QStyle::SubElement contents = QStyle::SE_RadioButtonContents;
    static constexpr QStyle::ControlElement control = QStyle::CE_RadioButton;
};
template <>
struct CaptionPlace<QCheckBox> {
    static constexpr QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    static constexpr QStyle::ControlElement control = QStyle::CE_CheckBox;
};

// A button whose caption, wider than the button, wraps at its blanks onto further lines. It shows
// as many whole lines as its height holds; a caption cut short ends in "…" and shows itself whole
// as the tool tip. Measuring costs what the button can show, however long the caption: only the
// beginning that its lines could hold is laid out, and only as many lines as are asked for.
template <class B>
class WrappingCaption : public B {
public:
    using B::B;

    QString caption() const { return caption_; }
    // Qt measures the button's own text on every click; it holds only the beginning that the
    // button could ever show, as much as a tip shows.
    void setCaption(const QString& caption)
    {
        caption_ = caption;
        this->setText(shownAsIs(caption.left(LongestTip)));
    }

    // Lines the caption takes at the button's width, counted up to `most`.
    int captionLines(int most) const { return static_cast<int>(wrapped(styleOption(), most).lines.size()); }

    // The height in pixels at which the button shows that many lines of its caption.
    int heightForLines(int lines) const
    {
        const int around = this->height() - captionRect(styleOption()).height();
        return linesHeight(lines) + around;
    }

    QString toolTipShown() const { return fits() ? this->toolTip() : tipWith(this->toolTip(), caption_); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option = styleOption();
        const QRect r = captionRect(option);
        Wrapped caption = wrapped(option, linesRoom());
        if (caption.overflows)
            for (QString& line : caption.lines)
                line = this->fontMetrics().elidedText(line, Qt::ElideRight, r.width());
        if (!caption.whole)
            caption.lines.last() = this->fontMetrics().elidedText(caption.lines.last() + QChar(0x2026), Qt::ElideRight, r.width());
        option.text = shownAsIs(caption.lines.join(QLatin1Char('\n')));
        painter.drawControl(CaptionPlace<B>::control, option);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return B::event(e);
        showTip(static_cast<QHelpEvent*>(e), toolTipShown(), this);
        return true;
    }

private:
    struct Wrapped {
        QStringList lines;
        bool whole = true; // the lines hold the whole caption
        bool overflows = false; // a word is wider than a line
    };

    QStyleOptionButton styleOption() const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        return option;
    }

    QRect captionRect(const QStyleOptionButton& option) const
    {
        QRect r = this->style()->subElementRect(CaptionPlace<B>::contents, &option, this);
        if (!option.icon.isNull())
            r.setWidth(r.width() - option.iconSize.width() - 4);
        return r;
    }

    // The height of so many lines as the style draws them, rounded as it rounds them.
    int linesHeight(int lines) const
    {
        const QString block = QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n'));
        return this->fontMetrics().boundingRect(QRect(0, 0, 1 << 16, 1 << 20), 0, block).height();
    }

    // Whole lines the button holds; one at the least. A button's caption may reach into the padding
    // around its place, as the style draws it centred there.
    int linesRoom() const
    {
        int lines = 1;
        while (linesHeight(lines + 1) <= this->height())
            ++lines;
        return lines;
    }

    Wrapped wrapped(const QStyleOptionButton& option, int most) const
    {
        const int width = std::max(1, captionRect(option).width());
        // No character is narrower than a pixel: the lines cannot show more of the caption.
        const qsizetype reach = std::min(static_cast<qsizetype>(most) * width, LongestTip);
        const bool beginningOnly = caption_.size() > reach;
        const QString caption = beginningOnly ? caption_.left(reach) : caption_;
        if (!beginningOnly && this->fontMetrics().horizontalAdvance(caption) <= width)
            return {{caption}, true, false};
        QTextLayout layout(caption, this->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        Wrapped result;
        qsizetype end = 0;
        layout.beginLayout();
        while (result.lines.size() < most) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            result.lines << caption.mid(line.textStart(), line.textLength()).trimmed();
            result.overflows = result.overflows || line.naturalTextWidth() > width;
            end = line.textStart() + line.textLength();
        }
        layout.endLayout();
        result.whole = !beginningOnly && end >= caption.size();
        return result;
    }

    bool fits() const
    {
        const Wrapped caption = wrapped(styleOption(), linesRoom());
        return caption.whole && !caption.overflows;
    }

    QString caption_;
};

} // namespace zt
