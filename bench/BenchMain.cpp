#include <benchmark/benchmark.h>

#include <QApplication>

// One application object for every benchmark, made before any runs: the drawing benchmarks
// need fonts and the grid benchmarks need widgets, and Qt allows only one kind per process.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
