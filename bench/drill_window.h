#pragma once

#include "main_window/drill.h"
#include "main_window/main_window.h"

// The drill's window with its own lesson, built as one object, as the benchmarks build windows.
namespace BenchDrill {
struct Lesson {
    Drill drill;
};
}  // namespace BenchDrill

class DrillWindow : private BenchDrill::Lesson, public MainWindow {
public:
    DrillWindow() : MainWindow(drill) {}
    const MatchingGame& game() const { return drill.game(); }
};
