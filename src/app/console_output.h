#pragma once

// Makes the standard output and error reach the console that the program was started from,
// before it prints its help, its version or what was wrong with its command line. Output sent to
// a file or a pipe stays there.
void OpenConsoleOutput();
