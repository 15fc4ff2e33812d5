#include "app/drill_window.h"

#include "play/keyboard_play.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"
#include "screen_reader/screen_reader_mode.h"

std::unique_ptr<MainWindow> OpenDrillWindow(const StartOptions& options,
                                            const std::shared_ptr<AccessibleNotices>& notices,
                                            ScanTime time)
{
    InstallAccessibility();
    auto window = std::make_unique<MainWindow>();
    const ScreenReaderMode& screenReader = AttachScreenReaderLayer(*window, notices);
    // While an assistive technology is active, the whole drill is played by keyboard.
    auto* keyboard = new KeyboardPlay(*window);
    QObject::connect(&screenReader, &ScreenReaderMode::activeChanged, keyboard,
                     &KeyboardPlay::setOn);
    keyboard->setOn(screenReader.isActive());
    // Switch users' helpers move the ring by keyboard too, and the scan needs the cells to take
    // the focus.
    if (options.keyboard || options.scan)
        keyboard->keepOn();
    if (options.scan) {
        if (!time.timer || !time.clock)
            time = RealScanTime();
        auto* scanning = new SwitchScanning(*window, *options.scan, std::move(time));
        // With a screen reader, each press's result is spoken before the next highlight.
        QObject::connect(&screenReader, &ScreenReaderMode::activeChanged, scanning,
                         &SwitchScanning::setResultsSpoken);
        scanning->setResultsSpoken(screenReader.isActive());
    }
    return window;
}
