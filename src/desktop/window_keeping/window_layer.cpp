/*
 * Turns a window's current layer into the requests still needed: a shaded window already above
 * yields just Shaded off.
 */
#include "desktop/window_keeping/window_layer.h"

std::vector<LayerRequest> requestsToKeepAbove(const LayerStates& current)
{
    std::vector<LayerRequest> requests;
    if (current.below)
        requests.push_back({LayerState::Below, false});
    if (current.shaded)
        requests.push_back({LayerState::Shaded, false});
    if (!current.above)
        requests.push_back({LayerState::Above, true});
    return requests;
}
