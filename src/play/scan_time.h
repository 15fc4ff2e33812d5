#pragma once

#include "main_window/clock.h"
#include "play/step_timer.h"

#include <memory>

// The scan's time: the pace it moves at and the clock that tells how long ago the switch was
// pressed. The program's runs on Qt's event loop and the steady clock (realScanTime); tests step
// both by hand.
struct ScanTime {
    std::unique_ptr<StepTimer> timer;
    std::shared_ptr<const Clock> clock;
};

ScanTime realScanTime();
