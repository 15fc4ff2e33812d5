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
    void SetUp() override { OpenWindow(); }

    // Where the screen-reader layer's notices go: to Qt, unless a test keeps them.
    virtual std::shared_ptr<AccessibleNotices> Notices() const
    {
        return std::make_shared<QtAccessibleNotices>();
    }

    // The drill's time: the program's own, unless a test steps it by hand.
    virtual ScanTime Time() { return {}; }

    // A fresh window in place of the one open.
    void OpenWindow(const StartOptions& options = {})
    {
        open = {};
        open = ShownWindow(options, Notices(), Time());
        window = open.window.get();
        ASSERT_NE(window, nullptr);
        drill = open.drill.get();
        handle = window->windowHandle();
    }
    // The window goes (and everything of it), the drill stays.
    void CloseWindow()
    {
        open.window.reset();
        window = nullptr;
        handle = nullptr;
    }
    const MatchingGame& Game() const { return drill->game(); }
    // The tag of the task chosen last; 0 while none is.
    PairTag ChosenTag() const
    {
        const BoardCell* task = Game().chosenTask();
        return task != nullptr ? Game().tagOf(*task) : 0;
    }
    // The colour the game gives the cell.
    ColourRole GameColourOf(const BoardCellWidget* cell) const
    {
        return Game().colour(cell->cell());
    }

    template <typename W = QWidget>
    W* Find(std::string_view name) const
    {
        auto* w = window->findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    BoardCellWidget* Cell(const BoardCell& cell) const { return &window->board()->widgetFor(cell); }
    BoardCellWidget* Cell(std::string_view name) const
    {
        const BoardCell* cell = CardLookup::FindByName(name);
        EXPECT_NE(cell, nullptr) << name;
        return Cell(*cell);
    }
    BoardCellWidget* Task(PairTag tag) const { return Cell(*CardLookup::TaskFor(tag)); }
    BoardCellWidget* Answer(PairTag tag) const { return Cell(*CardLookup::AnswerFor(tag)); }

    // A point of a widget, in window coordinates.
    QPoint At(const QWidget* w, QPoint local) const { return w->mapTo(window, local); }
    QPoint Centre(const QWidget* w) const { return At(w, w->rect().center()); }
    // A point of the cell well away from its text.
    QPoint EmptyPart(const BoardCellWidget* cell) const { return At(cell, QPoint(10, 85)); }
    QPoint TextOf(const BoardCellWidget* cell) const { return Centre(cell->label()); }

    // QTest's simulated clock moves past the double-click interval after every release, so two
    // clicks in a row are two clicks; a double click is QTest::mouseDClick.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(handle, button, Qt::NoModifier, at);
    }
    // What the pupil does with the mouse: press and release over the middle of the widget.
    void Click(const QWidget* w) const { Click(Centre(w)); }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(handle, button, Qt::NoModifier, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseMove(handle, at);
        QTest::mouseRelease(handle, button, Qt::NoModifier, at);
    }

    // The counts as the game holds them, written as the counters show them; what the counters show
    // is read from their pixels and their accessible names.
    QString DoneText() const { return QString::number(Game().doneCount()); }
    QString ErrorText() const { return QString::number(Game().errorCount()); }
    int HelpWidth() const { return window->helpPanel()->width(); }

    // The window as drawn, with the pointer parked over a blank cell so that no button shows
    // its hover look.
    QImage Render() const
    {
        QTest::mouseMove(handle, Centre(Find("GroupBox73")));
        return window->grab().toImage();
    }

    // As an assistive technology reads the window.
    static QAccessibleInterface* Iface(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
        return iface;
    }
    static std::string Name(QObject* object)
    {
        return Iface(object)->text(QAccessible::Name).toStdString();
    }
    static std::string Description(QObject* object)
    {
        return Iface(object)->text(QAccessible::Description).toStdString();
    }
    // What a screen reader or a switch device does to press a cell.
    static void PressByAction(QWidget* cell)
    {
        QAccessibleActionInterface* actions = Iface(cell)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    static std::string StartCaption(const BoardCell& cell) { return std::string(cell.caption); }
    std::string CaptionOf(const BoardCell& cell) const { return std::string(Game().caption(cell)); }
    // Where a cell stands, as its description tells a screen reader: rows and columns from 1.
    static std::string Place(const BoardCell& cell)
    {
        return "строка " + std::to_string(cell.row + 1) + ", столбец " +
               std::to_string(cell.column + 1);
    }

    OpenDrill open;
    MainWindow* window = nullptr;
    Drill* drill = nullptr;
    QWindow* handle = nullptr;
};
