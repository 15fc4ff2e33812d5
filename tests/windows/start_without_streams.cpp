// Starts a windowed program as Windows starts one from a console: with no console of its own and,
// for the streams named, no handle at all, so that the program must find the console itself.
// Waits for it and ends with its exit status.
//
//   start_without_streams.exe out|err|both PROGRAM [ARGUMENT...]
#include <windows.h>

#include <string>

namespace {

// The command line past its first word, as Windows splits a word off: up to the closing quote
// where it starts with one, up to a space or tab otherwise; and the blanks after it.
const wchar_t* PastFirstWord(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"')
            ++line;
        if (*line == L'"')
            ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

}  // namespace

int main()
{
    const wchar_t* const streamsAt = PastFirstWord(GetCommandLineW());
    const wchar_t* const programAt = PastFirstWord(streamsAt);
    std::wstring streams(streamsAt, programAt);
    while (!streams.empty() && (streams.back() == L' ' || streams.back() == L'\t'))
        streams.pop_back();
    if (*programAt == L'\0' || (streams != L"out" && streams != L"err" && streams != L"both"))
        return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = streams == L"err" ? GetStdHandle(STD_OUTPUT_HANDLE) : nullptr;
    startup.hStdError = streams == L"out" ? GetStdHandle(STD_ERROR_HANDLE) : nullptr;
    std::wstring command = programAt;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 3;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
