// Prints the task sets a dealer deals, for the tests that check them on the running program:
//
//   print_task_sets LEVEL VARIANT COUNT
//
// one set a line: the six tasks and their answers in the reading order of the task cells, then
// the answer cells' pairs, all separated by tabs.
#include "exercise/task_dealer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: print_task_sets LEVEL VARIANT COUNT\n", stderr);
        return 2;
    }
    TaskDealer dealer(static_cast<TaskLevel>(std::atoi(argv[1])),
                      static_cast<std::uint64_t>(std::atoll(argv[2])));
    for (int set = std::atoi(argv[3]); set > 0; --set) {
        const TaskSet tasks = dealer.next();
        std::string line;
        for (const TaskPair& pair : tasks.pairs)
            line += pair.task + '\t' + pair.answer + '\t';
        for (const int pair : tasks.answerOrder)
            line += std::to_string(pair) + '\t';
        line.back() = '\n';
        std::fputs(line.c_str(), stdout);
    }
    return 0;
}
