#include "desktop/window_keeping/window_keeper.h"

#include "desktop/window_keeping/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Long enough for the events of one change to have come in, short enough to pass unseen.
constexpr int kSettleMs = 20;

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

WindowKeeper::WindowKeeper(QWidget* window, QPoint wanted)
    : QObject(window), window_(window), wanted_(wanted),
      layer_(WindowLayer::of(*window, [this] { settle_.start(); }))
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &WindowKeeper::check);
    window_->installEventFilter(this);
}

void WindowKeeper::open() { window_->move(framePlace(window_->size())); }

QPoint WindowKeeper::framePlace(QSize frameSize) const
{
    const QRect area = window_->screen()->availableGeometry();
    const ScreenPoint place = fitOnScreen({area.x(), area.y(), area.width(), area.height()},
                                          frameSize.width(), frameSize.height(),
                                          {wanted_.x(), wanted_.y()});
    return {place.left, place.top};
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == window_) {
        // The window system reports the exposure to the window's handle, which exists once
        // the window is shown.
        QWindow* handle = window_->windowHandle();
        if (type == QEvent::Show && handle != nullptr)
            handle->installEventFilter(this);
        // Shown: the window system's first report is looked at even if no move or resize
        // follows.
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
            type == QEvent::WindowStateChange)
            settle_.start();
    } else if (type == QEvent::Expose && !framed_) {
        // The first placement waits for the window to be exposed, and happens as soon as it is:
        // some window managers (mutter) expose it only after its first reports, and the next
        // report may be the pupil's own move, which that placement would undo.
        settle_.start();
    }
    return false;
}

void WindowKeeper::check()
{
    // The layer first: a shaded window is not exposed, and yet it is unrolled.
    keepLayer();
    keepPlace();
}

void WindowKeeper::keepLayer()
{
    if (const std::optional<LayerStates> states = layer_->read())
        layer_->ask(requestsToKeepAbove(*states));
}

void WindowKeeper::keepPlace()
{
    const QWindow* handle = window_->windowHandle();
    if (handle == nullptr || !handle->isExposed())
        return;  // looked at again once the window is exposed
    const Qt::WindowStates states = window_->windowState();
    if (states & kEnlarged) {
        window_->setWindowState(states & ~kEnlarged);
        restoring_ = true;
        return;
    }
    const QSize fixed = window_->minimumSize();
    const QRect frame = window_->frameGeometry();
    const bool frameless = frame == window_->geometry();
    // A window manager slow to take the window may expose it before the window knows its frame
    // (fluxbox under load): once the frame is known, the window is placed again with it, unless
    // it was moved meanwhile. (A window manager's frame stands where the window asked to be, or
    // the window itself does.)
    const bool frameCameLate = placedFrameless_ && !frameless && window_->size() == fixed &&
                               (frame.topLeft() == home_.topLeft() || window_->geometry() == home_);
    if (!framed_ || frameCameLate) {
        // The first report once the window shows, the frame included. Moving it also brings the
        // window system's idea of its position up to date: some window managers' first report
        // is off by the width of their border.
        framed_ = true;
        placedFrameless_ = frameless;
        const QPoint frameToClient = window_->geometry().topLeft() - frame.topLeft();
        home_ = QRect(framePlace(frame.size()) + frameToClient, fixed);
        window_->setGeometry(home_);
        return;
    }
    if (window_->size() != fixed || restoring_) {
        restoring_ = false;
        if (window_->geometry() != home_)
            window_->setGeometry(home_);
        return;
    }
    home_ = window_->geometry();
}
