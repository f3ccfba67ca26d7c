// Figures for the console and the calculator: number text, number conversion,
// character output, a whole session in-process, and the coil sketch.
#include <benchmark/benchmark.h>

#include <string>

#include "calculator/calculator.h"
#include "calculator/coil_sketch.h"
#include "console/arithmetic/number_conversion.h"
#include "console/arithmetic/number_text.h"
#include "console/screen/output.h"
#include "console/session/checked.h"
#include "console/session/console.h"
#include "scripted_platform.h"

namespace loadcoil::bench {
namespace {

void numberText7(benchmark::State& state) {
  const Working value = 24.45328094482421875;  // the inductance of the 10 m whip, a float
  for (auto _ : state) benchmark::DoNotOptimize(numberText(value, 7));
}
BENCHMARK(numberText7);

void numberText15(benchmark::State& state) {
  const Working value = 24.45328094482421875;  // the inductance of the 10 m whip, a float
  for (auto _ : state) benchmark::DoNotOptimize(numberText(value, 15));
}
BENCHMARK(numberText15);

void numberConversion(benchmark::State& state) {
  const std::string line = "1.23456789012345678E-7";
  for (auto _ : state) benchmark::DoNotOptimize(convertNumber(line));
}
BENCHMARK(numberConversion);

// 100-character items from column 10 wrap on every call and scroll the window.
void characterOutputWrappingAndScrolling(benchmark::State& state) {
  ScriptedPlatform platform("");
  Console console(platform);
  const std::string text(100, 'x');
  for (auto _ : state) characterOutput(console, text);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(characterOutputWrappingAndScrolling);

// A 10 m whip on 3.6 MHz with a 10 cm by 5 cm coil, its sketch, and goodbye.
void wholeSession(benchmark::State& state) {
  for (auto _ : state) {
    ScriptedPlatform platform("10\r2\r3.6\r50\r10\r5\rbn");
    Console console(platform);
    CalcValues values;
    runSession(console, [&](Console& c) { runCalculator(c, values); });
    benchmark::DoNotOptimize(console.screen);
  }
}
BENCHMARK(wholeSession);

void sketch(benchmark::State& state, float turns, float tapTurns, float coilDiameter) {
  ScriptedPlatform platform("");
  Console console(platform);
  CalcValues values;
  checkedStore(console, values.turns, Real(static_cast<double>(turns)), 0);
  checkedStore(console, values.tapTurns, Real(static_cast<double>(tapTurns)), 0);
  checkedStore(console, values.coilDiameter, Real(static_cast<double>(coilDiameter)), 0);
  checkedStore(console, values.antennaLength, Real(10), 0);
  for (auto _ : state) drawCoilSketch(console, values);
}
BENCHMARK_CAPTURE(sketch, small_35_turns_5_rows, 35, 11, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sketch, wide_150_turns_5_rows, 150, 40, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sketch, tall_35_turns_10000_rows, 35, 11, 10000)->Unit(benchmark::kMicrosecond);
// The 23 m antenna on 4.4 Hz: 1.652194E+7 turns, tap 7261, 8.8 cm.
BENCHMARK_CAPTURE(sketch, huge_16521940_turns_8_rows, 16521940, 7261, 8.8f)
    ->Unit(benchmark::kMillisecond);
// 0.002 MHz with a 1E12 cm by 1E4 cm coil: 1.000156E+7 turns in 10,000 rows.
BENCHMARK_CAPTURE(sketch, huge_10001560_turns_10000_rows, 10001560, 3000, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sketch, limit_16777215_turns_16777215_rows, 16777215, 16777215, 16777215)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loadcoil::bench

BENCHMARK_MAIN();
