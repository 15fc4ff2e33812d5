// The window's layer in the browser: the window is the page's one window and fills it, so there
// is no other window to stand above and nothing the window could lose; nothing is read or asked.
#include "desktop/window_keeping/window_layer.h"

#include <QWidget>

class WindowLayer::Native {};

WindowLayer::WindowLayer(QWidget& /*window*/, std::function<void()> /*changed*/) {}

WindowLayer::~WindowLayer() = default;

std::optional<LayerStates> WindowLayer::Read() const { return std::nullopt; }

void WindowLayer::Ask(std::span<const LayerRequest> /*requests*/) {}
