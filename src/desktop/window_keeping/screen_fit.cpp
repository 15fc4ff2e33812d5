#include "desktop/window_keeping/screen_fit.h"

#include <algorithm>

namespace {

// One axis: the wanted start, moved just far enough for [start, start + length) to lie inside
// [first, first + room); the start of the room if the length is more than the room.
int FitAlong(int first, int room, int length, int wanted)
{
    if (length >= room)
        return first;
    return std::clamp(wanted, first, first + room - length);
}

}  // namespace

ScreenPoint FitOnScreen(const Layout::Rect& available, int frameWidth, int frameHeight,
                        ScreenPoint wanted)
{
    return {FitAlong(available.left, available.width, frameWidth, wanted.left),
            FitAlong(available.top, available.height, frameHeight, wanted.top)};
}
