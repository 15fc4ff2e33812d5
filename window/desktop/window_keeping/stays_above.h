#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <cstdint>

class QWidget;

// Keeps the window above the others and unrolled on an X11 window manager, whatever asks to change
// that: the window manager's own menu (KWin's "Keep Above Others", "Keep Below Others", "Shade")
// or another program (wmctrl -b remove,above / add,below / add,shaded). The window manager reports
// each change in the window's _NET_WM_STATE; once it has, the window asks for "above" again and
// for "below" and "shaded" to be taken off, as the fixed window undoes a maximise. Does nothing on
// other window systems.
class StaysAbove : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit StaysAbove(QWidget* window);
    ~StaysAbove() override;
    StaysAbove(const StaysAbove&) = delete;
    StaysAbove& operator=(const StaysAbove&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Check();

    QWidget* window_;
    QTimer settle_;
    std::uint32_t stateAtom_ = 0;
};
