// Runs a program under Wine with the environment variables whose names start with QT_, which Wine
// keeps from its Windows programs (it leaves the host's Qt settings to the host's own programs).
// wine-run hands each on as KVADRELI_WINE_QT_...; this sets it again under its own name and
// starts the program given on its command line, with the rest of that line, and waits for it.
//
//   qt_environment.exe PROGRAM [ARGUMENT...]      exits with PROGRAM's exit status
#include "wine/run_to_its_end.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kPrefix[] = L"KVADRELI_WINE_";
constexpr std::size_t kPrefixLength = (sizeof kPrefix / sizeof kPrefix[0]) - 1;

// The command line after this program's own name, as Windows splits the first word off: up to
// the closing quote where it starts with one, up to a space or tab otherwise.
const wchar_t* restOfCommandLine()
{
    const wchar_t* line = GetCommandLineW();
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

void restoreVariables()
{
    std::vector<std::pair<std::wstring, std::wstring>> handed;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        const std::size_t equals = text.find(L'=', 1);
        if (equals != std::wstring::npos && text.compare(0, kPrefixLength, kPrefix) == 0)
            handed.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : handed) {
        SetEnvironmentVariableW(name.substr(kPrefixLength).c_str(), value.c_str());
        SetEnvironmentVariableW(name.c_str(), nullptr);
    }
}

}  // namespace

int main()
{
    restoreVariables();
    std::wstring command(restOfCommandLine());
    if (command.empty())
        return 125;
    STARTUPINFOW startup{};
    return runToItsEnd(command, startup, 0, 127);
}
