#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

// The window's layer as the window system holds it: above the other windows or not, below them or
// not, rolled up to its title bar (shaded) or not.
struct LayerStates {
    bool above = false;
    bool below = false;
    bool shaded = false;

    friend bool operator==(const LayerStates&, const LayerStates&) = default;
};

// One change of the layer that the window asks the window system for: a state put on or taken off.
enum class LayerState { Above, Below, Shaded };
struct LayerRequest {
    LayerState state;
    bool on;

    friend bool operator==(const LayerRequest&, const LayerRequest&) = default;
};

// What the window asks for to stand above the others again, unrolled: "below" and "shaded" taken
// off, "above" put on, in that order; nothing for what is so already.
std::vector<LayerRequest> requestsToKeepAbove(const LayerStates& current);

// What the window keeper asks of the window system for the window's layer, and hears from it:
// the states it holds now, a request to change them, and a report each time they changed (the
// window manager's menu, another program, or the window's own request). Each window system
// implements this in a file of its own (window_layer_x11.cpp: the window's _NET_WM_STATE, the
// EWMH requests to the window manager, and the property's change notices); where a window system
// keeps no layer that the window could lose, the states cannot be read and nothing is reported.
class WindowLayer {
public:
    // The window system's, for the window: hears of its layer from now on, `changed` running each
    // time the window system reports a change.
    static std::unique_ptr<WindowLayer> of(QWidget& window, std::function<void()> changed);

    virtual ~WindowLayer() = default;
    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    // The states the window system holds for the shown window; none while the window is hidden,
    // or where the window system has no word for them.
    virtual std::optional<LayerStates> read() const = 0;

    // Asks the window system for the changes, in their order.
    virtual void ask(std::span<const LayerRequest> requests) = 0;

protected:
    WindowLayer() = default;
};
