// One main for every benchmark file in bench/ (they only register benchmarks).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
