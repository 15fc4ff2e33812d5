#include "app/drill_window.h"

#include "play/qt_step_timer.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "play/keyboard_play.h"
#include "screen_reader/screen_reader_layer.h"

std::unique_ptr<MainWindow> OpenDrillWindow(const StartOptions& options)
{
    InstallAccessibility();
    auto window = std::make_unique<MainWindow>();
    KeyboardPlay& keyboard = AttachScreenReaderLayer(*window);
    if (options.keyboard || options.scanning)
        keyboard.keepOn();
    if (options.scanning)
        new SwitchScanning(*window, std::make_unique<QtStepTimer>(), options.scanStep);
    return window;
}
