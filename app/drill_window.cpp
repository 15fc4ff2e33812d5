#include "app/drill_window.h"

#include "screen_reader/accessible_interfaces.h"
#include "screen_reader/screen_reader_layer.h"

std::unique_ptr<MainWindow> OpenDrillWindow()
{
    InstallAccessibility();
    auto window = std::make_unique<MainWindow>();
    AttachScreenReaderLayer(*window);
    return window;
}
