#include "ChoiceRows.h"
#include <utility>

namespace zt {

namespace {
// A longer caption wants reading whole in its tool tip rather than a row that pushes every other
// choice aside.
constexpr int MostCaptionLines = 5;
} // namespace

void placeWithin(int bottom, const std::function<int(int mostLines)>& place)
{
    for (int most = MostCaptionLines; most > 1; --most)
        if (place(most) <= bottom)
            return;
    place(1);
}

void PendingPlacement::place(int area)
{
    if (pending_.erase(area))
        place_(area);
}

void PendingPlacement::placeAll()
{
    for (int area : std::exchange(pending_, {}))
        place_(area);
}

} // namespace zt
