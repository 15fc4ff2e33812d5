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
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        window = std::make_unique<MainWindow>(drill);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename W = QWidget>
    W* Find(const char* name) const
    {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The window as the screen shows it, in device pixels.
    QImage Grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The device pixel under a point given in logical window coordinates.
    QPoint Device(QPointF logical) const
    {
        return {int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio))};
    }
    // The device pixels of a logical rectangle.
    QRect Device(const QRect& logical) const
    {
        return {Device(QPointF(logical.topLeft())),
                QSize(int(std::lround(logical.width() * ratio)),
                      int(std::lround(logical.height() * ratio)))};
    }
    // A widget's rectangle in logical window coordinates.
    QRect InWindow(const QWidget* w) const
    {
        return {w->mapTo(window.get(), QPoint(0, 0)), w->size()};
    }

    qreal ratio = 1;
    Drill drill;
    std::unique_ptr<MainWindow> window;
};
