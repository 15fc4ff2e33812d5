#pragma once

#include "card_lookup.h"
#include "controls/board_cell_widget.h"
#include "controls/board_frame.h"
#include "controls/score_column.h"
#include "controls/text_label.h"
#include "exercise/card_set.h"
#include "main_window.h"
#include "screen_reader/accessible_interfaces.h"
#include "shown_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// A fresh, shown main window per test, seen the way an assistive technology sees it: through
// the accessible interfaces that Qt hands out for its widgets.
class AccessibleWindowTest : public ::testing::Test {
protected:
    void SetUp() override { OpenWindow(); }

    // As the program opens it, shown and active.
    void OpenWindow()
    {
        window = ShownWindow();
        ASSERT_NE(window, nullptr);
        handle = window->windowHandle();
    }

    template <typename W = QWidget>
    W* Find(std::string_view name) const
    {
        auto* w = window->findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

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

    BoardCellWidget* Cell(const BoardCell& cell) const { return &window->board()->widgetFor(cell); }
    BoardCellWidget* Cell(std::string_view name) const
    {
        const BoardCell* cell = CardLookup::FindByName(name);
        EXPECT_NE(cell, nullptr) << name;
        return Cell(*cell);
    }
    BoardCellWidget* Task(PairTag tag) const { return Cell(*CardSet::TaskFor(tag)); }
    BoardCellWidget* Answer(PairTag tag) const { return Cell(*CardLookup::AnswerFor(tag)); }

    // What a screen reader or a switch device does to press a cell.
    static void PressByAction(QWidget* cell)
    {
        QAccessibleActionInterface* actions = Iface(cell)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // What the pupil does with the mouse: press and release over the middle of the widget.
    void Click(const QWidget* w) const
    {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                          w->mapTo(window.get(), w->rect().center()));
    }

    static std::string StartCaption(const BoardCell& cell)
    {
        return std::string(cell.caption);
    }
    // Where a cell stands, as its description tells a screen reader: rows and columns from 1.
    static std::string Place(const BoardCell& cell)
    {
        return "строка " + std::to_string(cell.row + 1) + ", столбец " +
               std::to_string(cell.column + 1);
    }

    std::unique_ptr<MainWindow> window;
    QWindow* handle = nullptr;
};
