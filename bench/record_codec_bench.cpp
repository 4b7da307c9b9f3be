/*
 * Times decoding one record of a short text and 200 small lines from bytes in memory. The bytes
 * come from encoding a sample once, so both directions go through the same Fields lists.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "store/records/indexed_array.h"
#include "store/records/record_codec.h"

namespace zephra::store {
namespace {

struct BenchLine {
  std::int16_t AB = 0;
  std::uint8_t HR = 0;
  std::int16_t H = 0;
};

template <class Io>
void Fields(Io& io, BenchLine& r) {
  io(r.AB, r.HR, r.H);
}

struct BenchRecord {
  FixedText<15> Name;
  Array1<BenchLine, 1, 200> Lines;
};

template <class Io>
void Fields(Io& io, BenchRecord& r) {
  io(r.Name, r.Lines);
}

void BM_DecodeRecord(benchmark::State& state) {
  BenchRecord record;
  record.Name.Set("Sample");
  const std::vector<std::uint8_t> bytes = EncodeRecord(record);
  for (auto _ : state) {
    // A fresh record for each decode, so its construction is part of the time measured.
    BenchRecord out;
    DecodeRecord(bytes.data(), bytes.size(), out);
    benchmark::DoNotOptimize(out);
  }
  // Counts encoded bytes, not the size of the struct in memory.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeRecord);

}  // namespace
}  // namespace zephra::store
