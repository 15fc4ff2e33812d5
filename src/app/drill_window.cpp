#include "app/drill_window.h"

#include "controls/board_frame.h"
#include "exercise/task_dealer.h"
#include "controls/help_panel.h"
#include "controls/score_column.h"
#include "main_window/event_watchers.h"
#include "main_window/palette_follower.h"
#include "play/keyboard_play.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"
#include "screen_reader/screen_reader_mode.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

namespace {

// Where the exercises come from: the built-in one, or a dealer of fresh sets, seeded by the
// variant or, without one, by this run's moment and the machine's randomness.
MatchingGame::TaskDeal dealFor(const StartOptions& options)
{
    if (!options.newTasks)
        return {};
    std::uint64_t seed = 0;
    if (options.newTasks->variant) {
        seed = static_cast<std::uint64_t>(*options.newTasks->variant);
    } else {
        seed = static_cast<std::uint64_t>(
                   std::chrono::system_clock::now().time_since_epoch().count()) ^
               (static_cast<std::uint64_t>(std::random_device()()) << 32U);
    }
    auto dealer = std::make_shared<TaskDealer>(options.newTasks->level, seed);
    return [dealer] { return dealer->next(); };
}

}  // namespace

OpenDrill openDrillWindow(const StartOptions& options,
                          const std::shared_ptr<AccessibleNotices>& notices, ScanTime time)
{
    installAccessibility();
    if (!time.timer || !time.clock)
        time = realScanTime();
    OpenDrill open;
    open.drill = std::make_unique<Drill>(dealFor(options));
    open.window = std::make_unique<MainWindow>(*open.drill);
    const Drill& drill = *open.drill;
    MainWindow& window = *open.window;
    BoardFrame& board = *window.board();
    ScoreColumn& column = *window.scoreColumn();
    HelpPanel& panel = *window.helpPanel();

    // Everything below is the window's: it ends with it.
    auto* watchers = new EventWatchers(&window);
    watchers->add(*new PaletteFollower(window));
    // A pointer, not a reference: the mode belongs to the window, and GCC 14 takes a reference
    // bound to a call given a temporary (the clock's copy) for one that dangles.
    const ScreenReaderMode* screenReader =
        &attachScreenReaderLayer(drill, window, *watchers, time.clock, notices);
    // While an assistive technology is active, the whole drill is played by keyboard.
    auto* keyboard = new KeyboardPlay(drill, board, column, panel);
    QObject::connect(screenReader, &ScreenReaderMode::activeChanged, keyboard,
                     &KeyboardPlay::setOn);
    keyboard->setOn(screenReader->isActive());
    // Switch users' helpers move the ring by keyboard too, and the scan needs the cells to take
    // the focus.
    if (options.keyboard || options.scan)
        keyboard->keepOn();
    if (options.scan) {
        auto* scanning = new SwitchScanning(drill, window, board, column, panel, *options.scan,
                                            std::move(time));
        watchers->add(*scanning);
        // With a screen reader, each press's result is spoken before the next highlight.
        QObject::connect(screenReader, &ScreenReaderMode::activeChanged, scanning,
                         &SwitchScanning::setResultsSpoken);
        scanning->setResultsSpoken(screenReader->isActive());
    }
    return open;
}
