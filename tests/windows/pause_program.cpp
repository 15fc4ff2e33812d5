// A Windows program that does nothing for a while: for the tests of how a program's run under
// Wine ends. It says that it started, waits SECONDS (1 unless given), says that it is done and
// ends with status 0.
//
//   pause_program.exe [SECONDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
    std::puts("started");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    std::puts("done");
    std::fflush(stdout);
    return 0;
}
