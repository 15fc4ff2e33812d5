/*
 * Runs the registered benchmarks, or, started with the child flag and a window's name, times that
 * window's first frame and exits.
 */
#include "first_frame_child.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char* argv[])
{
    // Headless unless told otherwise: the figures are for painting into memory.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked before the benchmark library reads the arguments, as it would report this flag as
    // unrecognized.
    if (argc == 3 && std::strcmp(argv[1], kFirstFrameChildFlag) == 0)
        return runFirstFrameChild(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
