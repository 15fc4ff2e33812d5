// The window's layer on Windows: "above" is the window's topmost flag (WS_EX_TOPMOST), which
// Qt::WindowStaysOnTopHint sets as the window is created and SetWindowPos puts on and takes off,
// whoever calls it; every change of the window's place in the stacking order reaches the window
// as WM_WINDOWPOSCHANGED. Windows has no "below" and no "shaded" that a window could be put in.
#include "desktop/window_keeping/window_layer.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <utility>

namespace {

// The window's own Windows window, once it has one.
HWND nativeWindow(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr ? reinterpret_cast<HWND>(handle->winId())
                                                            : nullptr;
}

class WindowsLayer : public WindowLayer, public QAbstractNativeEventFilter {
public:
    WindowsLayer(QWidget& window, std::function<void()> changed)
        : window_(window), changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~WindowsLayer() override
    {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_WINDOWPOSCHANGED && msg->hwnd != nullptr &&
            msg->hwnd == nativeWindow(window_))
            changed_();
        return false;
    }

    std::optional<LayerStates> read() const override
    {
        const HWND window = nativeWindow(window_);
        if (window == nullptr || !window_.isVisible())
            return std::nullopt;
        const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        return LayerStates{topmost, false, false};
    }

    void ask(std::span<const LayerRequest> requests) override
    {
        const HWND window = nativeWindow(window_);
        if (window == nullptr)
            return;
        for (const LayerRequest& request : requests)
            if (request.state == LayerState::Above)
                SetWindowPos(window, request.on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }

private:
    QWidget& window_;
    std::function<void()> changed_;
};

}  // namespace

std::unique_ptr<WindowLayer> WindowLayer::of(QWidget& window, std::function<void()> changed)
{
    return std::make_unique<WindowsLayer>(window, std::move(changed));
}
