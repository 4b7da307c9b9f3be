#include <benchmark/benchmark.h>

#include "shell/service_install.h"

// Benchmarks run with the store's load services filled, as the program does.
int main(int argc, char** argv) {
  zephra::shell::InstallServices();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
