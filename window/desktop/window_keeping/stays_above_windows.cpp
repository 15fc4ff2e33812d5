#include "desktop/window_keeping/stays_above.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// As the fixed window: one change of the window's place in the stacking order comes with others
// (its position, its activation); the window is looked at once they have come in.
constexpr int kSettleMs = 20;

// The window's own Windows window, once it has one.
HWND NativeWindow(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->handle() != nullptr ? reinterpret_cast<HWND>(handle->winId())
                                                            : nullptr;
}

// What the window asks of Windows: whether it is on top of the windows that are not, and to be
// put there again. Qt::WindowStaysOnTopHint makes it so as the window is created.
bool IsTopmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void MakeTopmost(HWND window)
{
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

StaysAbove::StaysAbove(QWidget* window) : QObject(window), window_(window)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &StaysAbove::Check);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

StaysAbove::~StaysAbove()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool StaysAbove::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "windows_generic_MSG")
        return false;
    // Windows tells the window of every change of its place, its place in the stacking order
    // among them, whoever asked for it: SetWindowPos(HWND_NOTOPMOST) from another program too.
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_WINDOWPOSCHANGED && msg->hwnd != nullptr &&
        msg->hwnd == NativeWindow(window_))
        settle_.start();
    return false;
}

void StaysAbove::Check()
{
    const HWND window = NativeWindow(window_);
    if (window != nullptr && window_->isVisible() && !IsTopmost(window))
        MakeTopmost(window);
}
