// The window's layer in the browser: the window is the page's one window and fills it, so there
// is no other window to stand above and nothing the window could lose; nothing is read or asked.
#include "desktop/window_keeping/window_layer.h"

namespace {

class PageLayer : public WindowLayer {
public:
    std::optional<LayerStates> read() const override { return std::nullopt; }
    void ask(std::span<const LayerRequest> /*requests*/) override {}
};

}  // namespace

std::unique_ptr<WindowLayer> WindowLayer::of(QWidget& /*window*/, std::function<void()> /*changed*/)
{
    return std::make_unique<PageLayer>();
}
