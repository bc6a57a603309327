// Number to text and back, as the data-file writers and readers use them on
// every field of a large network.
#include <benchmark/benchmark.h>

#include "model/conversions/number_format.h"
#include "model/conversions/number_parse.h"
#include "model/conversions/text_pieces.h"

namespace zorvak {
namespace {

void BM_FormatFixedField(benchmark::State& state) {
  float value = 1.43f;
  for (auto _ : state) {
    std::string field = right_justify(format_number(value, "######0.000"), 10);
    benchmark::DoNotOptimize(field);
    value += 0.01f;
  }
}
BENCHMARK(BM_FormatFixedField);

void BM_FormatExponent(benchmark::State& state) {
  double value = 123.456;
  for (auto _ : state) {
    std::string field = format_number(value, "0.0000E+00");
    benchmark::DoNotOptimize(field);
    value *= 1.0001;
  }
}
BENCHMARK(BM_FormatExponent);

void BM_ParseStrictColumn(benchmark::State& state) {
  const std::string column = "     1.430";
  for (auto _ : state) benchmark::DoNotOptimize(parse_strict_float(column));
}
BENCHMARK(BM_ParseStrictColumn);

}  // namespace
}  // namespace zorvak
