#pragma once

#include <QString>

// The program's two streams of text: its standard output (the help, the version) and its
// standard error (what was wrong with its command line).
enum class ConsoleStream { Output, Error };

// Writes the text where the user who started the program reads it, in a form that shows every
// letter: to the terminal or console it was started from, or to the file or pipe the stream was
// sent to, each stream on its own.
void writeToConsole(ConsoleStream stream, const QString& text);
