/// The benchmarks, which Main.cpp runs in order.
#pragma once

#include <benchmark/benchmark.h>

/// One step of a table that is as full as it can be, with a bean in flight.
void TableStep(benchmark::State& state);

/// The mixer's master stage on one frame of the voices' sum: range 0 stays under its ceiling, 1 goes over it.
void MasterStage(benchmark::State& state);

/// One whole frame of the real game at a busy table: its update and its drawing calls, without rasterising.
void TableFrame(benchmark::State& state);
