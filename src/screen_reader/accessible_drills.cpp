#include "screen_reader/accessible_drills.h"

#include "main_window/main_window.h"

#include <QObject>

#include <algorithm>
#include <vector>

namespace {

// Qt hands out the accessible interfaces from one factory for the whole program, so the record
// of each window is found here, by its window.
std::vector<AccessibleDrill>& records()
{
    static std::vector<AccessibleDrill> records;
    return records;
}

}  // namespace

namespace AccessibleDrills {

void add(const AccessibleDrill& access)
{
    records().push_back(access);
    const QWidget* window = access.window;
    QObject::connect(access.window, &QObject::destroyed, [window] {
        std::erase_if(records(), [window](const AccessibleDrill& a) { return a.window == window; });
    });
}

const AccessibleDrill* of(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    const QWidget* window = widget->window();
    const auto found = std::ranges::find_if(
        records(), [window](const AccessibleDrill& a) { return a.window == window; });
    return found == records().end() ? nullptr : &*found;
}

}  // namespace AccessibleDrills
