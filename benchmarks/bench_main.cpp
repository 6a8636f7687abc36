#include "bench_startup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>

// The window benchmarks need the application object; the others do not mind it.
// Started with Startup_Child_Flag, the program is instead the child that one
// start-up benchmark measures: it must create its own application object.
int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], Startup_Child_Flag) == 0)
        return Run_Startup_Child(argc, argv);

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
