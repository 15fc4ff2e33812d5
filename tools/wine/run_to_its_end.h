#pragma once

// Starting a Windows program and waiting for it, for the small helpers that start the tested
// program under Wine (qt_environment.exe, start_without_streams.exe).
#include <windows.h>

#include <string>

// Starts the command line with the startup information and creation flags given, inheriting
// handles, waits for the program to end and returns its exit status; notStarted where it could
// not be started.
inline int runToItsEnd(std::wstring command, STARTUPINFOW& startup, DWORD flags, int notStarted)
{
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                       &startup, &process) == 0)
        return notStarted;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
