#include "app/console_output.h"

#include <cstdio>

// A program started from a terminal writes to it already, in the locale's character set.
void writeToConsole(ConsoleStream stream, const QString& text)
{
    std::FILE* file = stream == ConsoleStream::Output ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), file);
    std::fflush(file);
}
