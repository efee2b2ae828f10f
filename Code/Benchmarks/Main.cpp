#include "Benchmarks/Benchmarks.h"

BENCHMARK(TableStep);
BENCHMARK(MasterStage)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
// Last, because the game that it starts stays for the rest of the process.
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
