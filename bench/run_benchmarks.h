#pragma once

#include <benchmark/benchmark.h>
#include <QLocale>

// Runs the registered benchmarks with names and date formats as in the tests, so that
// figures compare between machines.
inline int runBenchmarks(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
