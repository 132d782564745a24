#pragma once
#include "platform/ControlArray.h"
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace zt {

// The choices first to last in their container, in the size of the choice font.
template <class T>
void addChoices(ControlArray<T>& choices, ControlParent& parent, int first, int last, double fontSize)
{
    for (int i = first; i <= last; ++i)
        choices.add(i, parent).setFontSize(fontSize);
}

// Choices one below the other from `top`, each as high as its caption's lines need, up to
// `mostLines` of them, and never lower than `rowHeight`; the tool tip of a choice shows the lines
// left over. Gives where a further row would stand.
template <class T>
int placeRows(const ControlArray<T>& choices, int left, int top, int width, int rowHeight, int mostLines)
{
    choices.forEach([&](int, T& c) {
        // At its width first: the width decides how many lines its caption takes.
        c.move(left, top, width, rowHeight);
        c.setHeight(std::max(rowHeight, c.heightForLines(c.captionLines(mostLines))));
        top += c.height();
    });
    return top;
}

// Lays the choices out with as many lines per caption as let them end at `bottom` at the latest,
// up to a few lines each: `place` lays them all out with at most that many lines per caption and
// gives where they end. Captions cut short show their rest as the tool tip.
void placeWithin(int bottom, const std::function<int(int mostLines)>& place);

// The areas of a window whose choices wait to be laid out: their captions changed since they
// last were. Captions change in turns (every caption of the window, then a pupil's sentences), and
// a layout measures them all: it is worth doing once they are final and about to be seen.
class PendingPlacement {
public:
    explicit PendingPlacement(std::function<void(int area)> place) : place_(std::move(place)) {}
    void captionsChanged(int area) { pending_.insert(area); }
    // Lays the area out if it waits.
    void place(int area);
    void placeAll();

private:
    std::function<void(int area)> place_;
    std::set<int> pending_;
};

} // namespace zt
