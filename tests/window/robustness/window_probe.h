#pragma once

#include "controls/board_cell_widget.h"
#include "controls/counter_panel.h"
#include "controls/help_panel.h"
#include "controls/text_label.h"
#include "exercise/card_set.h"
#include "main_window/drill.h"
#include "main_window/main_window.h"

#include <QPointer>
#include <QPushButton>

#include <array>
#include <string>

// The parts of the main window that the robustness tests read and aim at, found by their object
// names as a pupil's tools would find them. QPointers, so that a part that goes away is noticed
// instead of being read after it is gone.
struct WindowProbe {
    WindowProbe(const Drill& drill, MainWindow& window);

    // Empty when every part was found; otherwise the names of those missing.
    std::string missing() const;

    BoardCellWidget* cell(const BoardCell& cell) const;
    // The task or answer cell, or its text, under a point of the window; nullptr for anything
    // else, the help panel lying over the board included.
    QWidget* clickControlAt(QPoint windowPos) const;
    // The cell whose control (the cell or its text) that is; nullptr for none.
    const BoardCell* cellOfControl(const QWidget* control) const;
    // A widget's rectangle in window coordinates.
    QRect inWindow(const QWidget* widget) const;

    // The game the window shows, which holds what is true of the board.
    const Drill* drill;
    QPointer<MainWindow> window;
    std::array<QPointer<BoardCellWidget>, CardSet::kCellCount> cells;  // card set order
    QPointer<CounterPanel> donePanel;   // Panel1
    QPointer<CounterPanel> errorPanel;  // Panel2
    QPointer<HelpPanel> helpPanel;      // GroupBox29
    QPointer<QPushButton> helpButton;   // BitBtn1 "?"
    QPointer<QPushButton> repeatButton; // BitBtn5 "Повторить"
    QPointer<QPushButton> exitButton;   // BitBtn6 "выход"
    QPointer<QPushButton> closeButton;  // BitBtn2 "закрыть"
};
