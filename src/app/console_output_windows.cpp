#include "app/console_output.h"

#include <windows.h>

#include <string>

namespace {

bool goesSomewhere(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The program is a windowed one: Windows gives it no console, and a stream goes nowhere unless it
// was redirected. Started from a console (cmd, PowerShell), it writes such a stream to that one,
// attached to once for both.
HANDLE streamHandle(ConsoleStream stream)
{
    const HANDLE handle =
        GetStdHandle(stream == ConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (goesSomewhere(handle))
        return handle;
    static const HANDLE console = [] {
        // Already attached is as good: that console is the one.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return INVALID_HANDLE_VALUE;
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

}  // namespace

// A console shows the text as Unicode, whatever its code page; a file or a pipe gets UTF-8 with
// Windows' line ends. Where the text cannot be written there is nowhere to say so.
void writeToConsole(ConsoleStream stream, const QString& text)
{
    const HANDLE handle = streamHandle(stream);
    if (handle == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = text.toStdWString();
        static_cast<void>(WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                                        &written, nullptr));
        return;
    }
    QString lines = text;
    lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const QByteArray utf8 = lines.toUtf8();
    static_cast<void>(
        WriteFile(handle, utf8.constData(), static_cast<DWORD>(utf8.size()), &written, nullptr));
}
