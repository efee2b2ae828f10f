#include "Benchmarks/Benchmarks.h"

BENCHMARK(TableStep);
// Last, because the game that it starts stays for the rest of the process.
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
