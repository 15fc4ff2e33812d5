// Another program taking the drill's place on top away, as Windows lets any program do: finds
// the window by its title, asks Windows to put it among the windows that are not on top
// (SetWindowPos with HWND_NOTOPMOST), and reports whether it was taken away and whether the
// window put itself back on top, and when.
//
//   take_topmost_away.exe TITLE [SECONDS]      exit status 0 once it is back, 1 if not in time
#include <windows.h>

#include <cstdio>
#include <cstdlib>

static bool isTopmost(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: take_topmost_away.exe TITLE [SECONDS]\n");
        return 2;
    }
    const DWORD patience_ms = argc > 2 ? static_cast<DWORD>(_wtof(argv[2]) * 1000) : 10000;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        printf("no window with that title\n");
        return 1;
    }
    printf("on top before: %s\n", isTopmost(window) ? "yes" : "no");
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    printf("on top just after HWND_NOTOPMOST: %s\n", isTopmost(window) ? "yes" : "no");
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < patience_ms) {
        // Messages of this thread's own are none; the drill's come to the drill.
        if (isTopmost(window)) {
            printf("back on top after %lu ms\n", static_cast<unsigned long>(GetTickCount() - start));
            return 0;
        }
        Sleep(10);
    }
    printf("not back on top within %lu ms\n", static_cast<unsigned long>(patience_ms));
    return 1;
}
