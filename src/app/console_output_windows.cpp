#include "app/console_output.h"

#include <windows.h>

#include <cstdio>

namespace {

bool GoesSomewhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

// The program is a windowed one: Windows gives it no console, and its output goes nowhere unless
// it was redirected. Started from a console (cmd, PowerShell), it writes to that one.
void OpenConsoleOutput()
{
    const bool output = GoesSomewhere(STD_OUTPUT_HANDLE);
    const bool error = GoesSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C library's streams were set up without a console: opened on it now. Where one cannot
    // be, there is nowhere to say so.
    if (!output)
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (!error)
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}
