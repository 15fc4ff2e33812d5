#include "app/drill_window.h"

#include "play/keyboard_play.h"
#include "play/qt_step_timer.h"
#include "play/switch_scanning.h"
#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"
#include "screen_reader/screen_reader_mode.h"

std::unique_ptr<MainWindow> OpenDrillWindow(const StartOptions& options,
                                            const std::shared_ptr<AccessibleNotices>& notices)
{
    InstallAccessibility();
    auto window = std::make_unique<MainWindow>();
    ScreenReaderMode& screenReader = AttachScreenReaderLayer(*window, notices);
    // While an assistive technology is active, the whole drill is played by keyboard.
    auto* keyboard = new KeyboardPlay(*window);
    QObject::connect(&screenReader, &ScreenReaderMode::activeChanged, keyboard,
                     &KeyboardPlay::setOn);
    keyboard->setOn(screenReader.isActive());
    if (options.keyboard || options.scanning)
        keyboard->keepOn();
    if (options.scanning)
        new SwitchScanning(*window, std::make_unique<QtStepTimer>(), options.scanStep);
    return window;
}
