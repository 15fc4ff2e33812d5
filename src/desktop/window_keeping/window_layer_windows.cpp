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
HWND NativeWindow(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->handle() != nullptr ? reinterpret_cast<HWND>(handle->winId())
                                                            : nullptr;
}

}  // namespace

class WindowLayer::Native : public QAbstractNativeEventFilter {
public:
    Native(QWidget& window, std::function<void()> changed)
        : window_(window), changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Native() override
    {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_WINDOWPOSCHANGED && msg->hwnd != nullptr &&
            msg->hwnd == NativeWindow(window_))
            changed_();
        return false;
    }

    std::optional<LayerStates> Read() const
    {
        const HWND window = NativeWindow(window_);
        if (window == nullptr || !window_.isVisible())
            return std::nullopt;
        const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        return LayerStates{topmost, false, false};
    }

    void Ask(std::span<const LayerRequest> requests)
    {
        const HWND window = NativeWindow(window_);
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

WindowLayer::WindowLayer(QWidget& window, std::function<void()> changed)
    : native_(std::make_unique<Native>(window, std::move(changed)))
{
}

WindowLayer::~WindowLayer() = default;

std::optional<LayerStates> WindowLayer::Read() const { return native_->Read(); }

void WindowLayer::Ask(std::span<const LayerRequest> requests) { native_->Ask(requests); }
