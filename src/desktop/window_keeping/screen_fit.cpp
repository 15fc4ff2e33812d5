#include "desktop/window_keeping/screen_fit.h"

#include <algorithm>

namespace {

// One axis: the wanted start, moved just far enough for [start, start + length) to lie inside
// [first, first + room); the start of the room if the length is more than the room.
int fitAlong(int first, int room, int length, int wanted)
{
    if (length >= room)
        return first;
    return std::clamp(wanted, first, first + room - length);
}

}  // namespace

ScreenPoint fitOnScreen(const Layout::Rect& available, int frameWidth, int frameHeight,
                        ScreenPoint wanted)
{
    return {fitAlong(available.left, available.width, frameWidth, wanted.left),
            fitAlong(available.top, available.height, frameHeight, wanted.top)};
}
