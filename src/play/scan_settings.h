#pragma once

#include "play/scan_pace.h"

#include <chrono>
#include <optional>

// How the scan for switch users goes, as the teacher chose it on the command line.
struct ScanSettings {
    enum class Switches {
        One,  // the highlight moves by itself at the pace; the switch presses
        Two,  // no timer: one switch (Space) moves the highlight on, the other (Enter) presses
    };
    Switches switches = Switches::One;
    // How long the highlight stays on each target, as the teacher gave it; the first target
    // after a start, a press or a wake stays twice as long. None given: ScanPace::kDefault, and
    // ScanPace::kSpokenDefault while a screen reader speaks each highlight.
    std::optional<std::chrono::milliseconds> pace;
    // A press of the same switch within this time of the one before counts as the same press (a
    // bouncing switch, a tremor's double tap). Zero: every press counts.
    std::chrono::milliseconds ignoreRepeat = ScanPace::kIgnoreRepeat;
    // How long a switch must be held for its press to count (an acceptance time); a shorter
    // contact does nothing. Zero: a press counts as the switch goes down.
    std::chrono::milliseconds hold{0};
    // Whole rounds without a press after which the scan rests, until a press wakes it.
    int roundsBeforeRest = 3;
};
