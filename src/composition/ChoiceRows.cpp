#include "ChoiceRows.h"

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

} // namespace zt
