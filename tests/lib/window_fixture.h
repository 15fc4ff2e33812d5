#pragma once

#include "card_lookup.h"
#include "layout/window_layout.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "exercise/card_set.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"
#include "shown_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

// The tests' one window fixture: a fresh drill and its window per test, opened as the program
// opens it and shown, driven through its QWindow so that mouse grabs, focus and double clicks are
// routed as they are for a pupil, and read from the game, from the pixels as a pupil sees them, or
// as an assistive technology does, through the accessible interfaces that Qt hands out.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { openWindow(); }

    // Where the screen-reader layer's notices go: to Qt, unless a test keeps them.
    virtual std::shared_ptr<AccessibleNotices> notices() const
    {
        return std::make_shared<QtAccessibleNotices>();
    }

    // The drill's time: the program's own, unless a test steps it by hand.
    virtual ScanTime time() { return {}; }

    // A fresh window in place of the one open.
    void openWindow(const StartOptions& options = {})
    {
        open_ = {};
        open_ = shownWindow(options, notices(), time());
        window_ = open_.window.get();
        ASSERT_NE(window_, nullptr);
        drill_ = open_.drill.get();
        handle_ = window_->windowHandle();
    }
    // The window goes (and everything of it), the drill stays.
    void closeWindow()
    {
        open_.window.reset();
        window_ = nullptr;
        handle_ = nullptr;
    }
    const MatchingGame& game() const { return drill_->game(); }
    // The tag of the task chosen last; 0 while none is.
    PairTag chosenTag() const
    {
        const BoardCell* task = game().chosenTask();
        return task != nullptr ? game().tagOf(*task) : 0;
    }
    // The colour the game gives the cell.
    ColourRole gameColourOf(const BoardCellWidget* cell) const
    {
        return game().colour(cell->cell());
    }

    template <typename W = QWidget>
    W* find(std::string_view name) const
    {
        auto* w = window_->findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    BoardCellWidget* widgetFor(const BoardCell& cell) const
    {
        return &window_->board()->widgetFor(cell);
    }
    BoardCellWidget* widgetFor(std::string_view name) const
    {
        const BoardCell* found = CardLookup::findByName(name);
        EXPECT_NE(found, nullptr) << name;
        return widgetFor(*found);
    }
    BoardCellWidget* task(PairTag tag) const { return widgetFor(*CardLookup::taskFor(tag)); }
    BoardCellWidget* answer(PairTag tag) const { return widgetFor(*CardLookup::answerFor(tag)); }

    // A point of a widget, in window coordinates.
    QPoint at(const QWidget* w, QPoint local) const { return w->mapTo(window_, local); }
    QPoint centre(const QWidget* w) const { return at(w, w->rect().center()); }
    // A point of the cell well away from its text.
    QPoint emptyPart(const BoardCellWidget* cell) const { return at(cell, QPoint(10, 85)); }
    QPoint textOf(const BoardCellWidget* cell) const { return centre(cell->label()); }

    // QTest's simulated clock moves past the double-click interval after every release, so two
    // clicks in a row are two clicks; a double click is QTest::mouseDClick.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(handle_, button, Qt::NoModifier, at);
    }
    // What the pupil does with the mouse: press and release over the middle of the widget.
    void click(const QWidget* w) const { click(centre(w)); }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(handle_, button, Qt::NoModifier, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseMove(handle_, at);
        QTest::mouseRelease(handle_, button, Qt::NoModifier, at);
    }

    // The counts as the game holds them, written as the counters show them; what the counters show
    // is read from their pixels and their accessible names.
    QString doneText() const { return QString::number(game().doneCount()); }
    QString errorText() const { return QString::number(game().errorCount()); }
    int helpWidth() const { return window_->helpPanel()->width(); }

    // The window as drawn, with the pointer parked over a blank cell so that no button shows
    // its hover look.
    QImage render() const
    {
        QTest::mouseMove(handle_, centre(find("GroupBox73")));
        return window_->grab().toImage();
    }

    // As an assistive technology reads the window.
    static QAccessibleInterface* accessibleOf(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
        return iface;
    }
    static std::string name(QObject* object)
    {
        return accessibleOf(object)->text(QAccessible::Name).toStdString();
    }
    static std::string description(QObject* object)
    {
        return accessibleOf(object)->text(QAccessible::Description).toStdString();
    }
    // What a screen reader or a switch device does to press a cell.
    static void pressByAction(QWidget* cell)
    {
        QAccessibleActionInterface* actions = accessibleOf(cell)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    static std::string startCaption(const BoardCell& cell) { return std::string(cell.caption); }
    std::string captionOf(const BoardCell& cell) const { return std::string(game().caption(cell)); }
    // Where a cell stands, as its description tells a screen reader: rows and columns from 1.
    static std::string place(const BoardCell& cell)
    {
        return "строка " + std::to_string(cell.row + 1) + ", столбец " +
               std::to_string(cell.column + 1);
    }

    OpenDrill open_;
    MainWindow* window_ = nullptr;
    Drill* drill_ = nullptr;
    QWindow* handle_ = nullptr;
};
