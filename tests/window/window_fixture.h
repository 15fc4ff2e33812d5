#pragma once

#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "exercise/card_set.h"
#include "main_window.h"
#include "shown_window.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

// A fresh, shown main window per test, driven through its QWindow so that mouse grabs, focus and
// double clicks are routed as they are for a pupil.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = ShownWindow();
        ASSERT_NE(window, nullptr);
        handle = window->windowHandle();
    }

    template <typename W = QWidget>
    W* Find(const char* name) const
    {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    BoardCellWidget* Cell(const BoardCell& cell) const { return &window->board()->widgetFor(cell); }
    BoardCellWidget* Task(PairTag tag) const { return Cell(*CardSet::TaskFor(tag)); }
    BoardCellWidget* Answer(PairTag tag) const { return Cell(*CardLookup::AnswerFor(tag)); }

    // A point of a widget, in window coordinates.
    QPoint At(const QWidget* w, QPoint local) const { return w->mapTo(window.get(), local); }
    QPoint Centre(const QWidget* w) const { return At(w, w->rect().center()); }
    // A point of the cell well away from its text.
    QPoint EmptyPart(const BoardCellWidget* cell) const { return At(cell, QPoint(10, 85)); }
    QPoint TextOf(const BoardCellWidget* cell) const { return Centre(cell->label()); }

    // QTest's simulated clock moves past the double-click interval after every release, so two
    // clicks in a row are two clicks; a double click is QTest::mouseDClick.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(handle, button, Qt::NoModifier, at);
    }
    void Click(const QWidget* w) { Click(Centre(w)); }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(handle, button, Qt::NoModifier, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(handle, at);
        QTest::mouseRelease(handle, button, Qt::NoModifier, at);
    }

    QString DoneText() const { return Find<CounterPanel>("Panel1")->text(); }
    QString ErrorText() const { return Find<CounterPanel>("Panel2")->text(); }
    int HelpWidth() const { return window->helpPanel()->width(); }

    // The window as drawn, with the pointer parked over a blank cell so that no button shows
    // its hover look.
    QImage Render() const
    {
        QTest::mouseMove(handle, Centre(Find("GroupBox73")));
        return window->grab().toImage();
    }

    std::unique_ptr<MainWindow> window;
    QWindow* handle = nullptr;
};
