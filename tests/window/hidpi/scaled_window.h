#pragma once

#include "main_window/drill.h"
#include "main_window/main_window.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// A shown main window on a screen whose device-pixel ratio is Qt's scale factor, as ctest sets it
// for each run (1 when unset).
class ScaledWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        window_ = std::make_unique<MainWindow>(drill_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    template <typename W = QWidget>
    W* find(const char* name) const
    {
        auto* w = window_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The window as the screen shows it, in device pixels.
    QImage grab() const { return window_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The device pixel under a point given in logical window coordinates.
    QPoint device(QPointF logical) const
    {
        return {int(std::floor(logical.x() * ratio_)), int(std::floor(logical.y() * ratio_))};
    }
    // The device pixels of a logical rectangle.
    QRect device(const QRect& logical) const
    {
        return {device(QPointF(logical.topLeft())),
                QSize(int(std::lround(logical.width() * ratio_)),
                      int(std::lround(logical.height() * ratio_)))};
    }
    // A widget's rectangle in logical window coordinates.
    QRect inWindow(const QWidget* w) const
    {
        return {w->mapTo(window_.get(), QPoint(0, 0)), w->size()};
    }

    qreal ratio_ = 1;
    Drill drill_;
    std::unique_ptr<MainWindow> window_;
};
