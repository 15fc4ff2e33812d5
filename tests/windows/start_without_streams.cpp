// Starts a windowed program as Windows starts one from a console: with no console of its own and,
// for the streams named, no handle at all, so that the program must find the console itself.
// Waits for it and ends with its exit status.
//
//   start_without_streams.exe out|err|both PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cwchar>
#include <string>

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 3)
        return 2;
    const std::wstring streams = argv[1];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = streams == L"err" ? GetStdHandle(STD_OUTPUT_HANDLE) : nullptr;
    startup.hStdError = streams == L"out" ? GetStdHandle(STD_ERROR_HANDLE) : nullptr;
    // The rest of this program's own command line, as it was given.
    std::wstring line;
    for (int i = 2; i < argc; ++i) {
        if (i > 2)
            line += L' ';
        line += L'"';
        line += argv[i];
        line += L'"';
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
