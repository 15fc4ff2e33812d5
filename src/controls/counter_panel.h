#pragma once

#include "layout/window_layout.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

// A counter: white, a one-pixel border, the count centred both ways as a plain decimal number.
// The count comes from what it counts each time it is painted.
class CounterPanel : public QWidget {
    Q_OBJECT
public:
    using Count = std::function<std::int32_t()>;

    CounterPanel(const Layout::Control& control, Count count, QWidget* parent);

    // The count has changed.
    void showChange() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Count count_;
};
