#include "app/drill_window.h"

#include "play/keyboard_play.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"

std::unique_ptr<MainWindow> OpenDrillWindow(const StartOptions& options, ScanTime time)
{
    InstallAccessibility();
    auto window = std::make_unique<MainWindow>();
    KeyboardPlay& keyboard = AttachScreenReaderLayer(*window);
    // Switch users' helpers move the ring by keyboard too, and the scan needs the cells to take
    // the focus.
    if (options.keyboard || options.scan)
        keyboard.keepOn();
    if (options.scan) {
        if (!time.timer || !time.clock)
            time = RealScanTime();
        new SwitchScanning(*window, *options.scan, std::move(time));
    }
    return window;
}
