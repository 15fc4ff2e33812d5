// Starts a windowed program as Windows starts one from a console: with no console of its own and,
// for the streams named, no handle at all, so that the program must find the console itself.
// Waits for it and ends with its exit status.
//
//   start_without_streams.exe out|err|both PROGRAM [ARGUMENT...]
#include "wine/run_to_its_end.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

int main()
{
    int argc = 0;
    wchar_t** const argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 3)
        return 2;
    const std::wstring streams = argv[1];
    if (streams != L"out" && streams != L"err" && streams != L"both")
        return 2;
    STARTUPINFOW startup{};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = streams == L"err" ? GetStdHandle(STD_OUTPUT_HANDLE) : nullptr;
    startup.hStdError = streams == L"out" ? GetStdHandle(STD_ERROR_HANDLE) : nullptr;
    // The program and its arguments, each quoted (none holds a quote).
    std::wstring command;
    for (int i = 2; i < argc; ++i)
        command += (i > 2 ? L" \"" : L"\"") + std::wstring(argv[i]) + L'"';
    LocalFree(argv);
    return runToItsEnd(command, startup, DETACHED_PROCESS, 3);
}
