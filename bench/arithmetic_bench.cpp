// The software working format beside the native long double of the machine
// (on x86-64 the x87 format itself): operations per second for + * / sqrt
// ln tan, a whole example session in-process, and the time from the start of
// a run to its first prompt.
// Run: build/bench/loadcoil_arithmetic_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calculator/calculator.h"
#include "console/arithmetic/functions.h"
#include "console/arithmetic/real.h"
#include "console/arithmetic/working_format.h"
#include "console/session/console.h"
#include "console/session/run.h"

namespace loadcoil {
namespace {

// Operands that change from one iteration to the next, so nothing folds.
constexpr int kOperands = 64;

struct SoftwareOperands {
  Working a[kOperands];
  Working b[kOperands];
  SoftwareOperands() {
    for (int i = 0; i < kOperands; ++i) {
      a[i] = Working(1.0 + i / 7.0);
      b[i] = Working(3.0 - i / 11.0);
    }
  }
};

struct NativeOperands {
  long double a[kOperands];
  long double b[kOperands];
  NativeOperands() {
    for (int i = 0; i < kOperands; ++i) {
      a[i] = 1.0L + i / 7.0L;
      b[i] = 3.0L - i / 11.0L;
    }
  }
};

template <typename Operation>
void software(benchmark::State& state, Operation operation) {
  const SoftwareOperands o;
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(o.a[i], o.b[i]));
    i = (i + 1) % kOperands;
  }
  state.SetItemsProcessed(state.iterations());
}

template <typename Operation>
void native(benchmark::State& state, Operation operation) {
  const NativeOperands o;
  int i = 0;
  for (auto _ : state) {
    long double a = o.a[i];
    long double b = o.b[i];
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(operation(a, b));
    i = (i + 1) % kOperands;
  }
  state.SetItemsProcessed(state.iterations());
}

void SoftwareAdd(benchmark::State& s) {
  software(s, [](Working a, Working b) { return a + b; });
}
void SoftwareMultiply(benchmark::State& s) {
  software(s, [](Working a, Working b) { return a * b; });
}
void SoftwareDivide(benchmark::State& s) {
  software(s, [](Working a, Working b) { return a / b; });
}
void SoftwareSqrt(benchmark::State& s) {
  software(s, [](Working a, Working) { return squareRoot(a); });
}
void SoftwareLn(benchmark::State& s) {
  software(s, [](Working a, Working) { return ln(Real(a)).value; });
}
void SoftwareTan(benchmark::State& s) {
  software(s, [](Working a, Working) { return tan(Real(a)).value; });
}
// A checked operation: the value with its failure judged.
void SoftwareCheckedMultiply(benchmark::State& s) {
  software(s, [](Working a, Working b) { return (Real(a) * Real(b)).value; });
}

void NativeAdd(benchmark::State& s) {
  native(s, [](long double a, long double b) { return a + b; });
}
void NativeMultiply(benchmark::State& s) {
  native(s, [](long double a, long double b) { return a * b; });
}
void NativeDivide(benchmark::State& s) {
  native(s, [](long double a, long double b) { return a / b; });
}
void NativeSqrt(benchmark::State& s) {
  native(s, [](long double a, long double) { return sqrtl(a); });
}
void NativeLn(benchmark::State& s) {
  native(s, [](long double a, long double) { return logl(a); });
}
void NativeTan(benchmark::State& s) {
  native(s, [](long double a, long double) { return tanl(a); });
}

BENCHMARK(SoftwareAdd);
BENCHMARK(NativeAdd);
BENCHMARK(SoftwareMultiply);
BENCHMARK(NativeMultiply);
BENCHMARK(SoftwareDivide);
BENCHMARK(NativeDivide);
BENCHMARK(SoftwareSqrt);
BENCHMARK(NativeSqrt);
BENCHMARK(SoftwareLn);
BENCHMARK(NativeLn);
BENCHMARK(SoftwareTan);
BENCHMARK(NativeTan);
BENCHMARK(SoftwareCheckedMultiply);

// A platform that types a script of keys and shows nothing; the run ends
// when the script is used up, or at the first key read when firstPromptOnly.
class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform(std::string_view keys, bool firstPromptOnly)
      : keys_(keys), firstPromptOnly_(firstPromptOnly) {}
  void update(const Screen&, const CursorView&) override {}
  void finish(const Screen&, const CursorView&) override {}
  std::optional<KeyEvent> pollKey() override { return readKey(); }
  KeyEvent readKey() override {
    if (firstPromptOnly_ || next_ == keys_.size()) throw RunEnded{};
    const auto c = static_cast<unsigned char>(keys_[next_++]);
    return KeyEvent{c, 0};
  }

 private:
  std::string_view keys_;
  bool firstPromptOnly_;
  std::size_t next_ = 0;
};

void run(std::string_view keys, bool firstPromptOnly) {
  ScriptedPlatform platform(keys, firstPromptOnly);
  Console console(platform);
  runSession(console, [](Console& c) {
    CalcValues values;
    runCalculator(c, values);
  });
}

// Example 1 with its sketch and the goodbye.
void ExampleSession(benchmark::State& state) {
  for (auto _ : state) run("10\r2\r3.6\r50\r10\r5\rbn", false);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExampleSession)->Unit(benchmark::kMicrosecond);

// Console set-up, clear screen and banner up to the first prompt's key read.
void StartToFirstPrompt(benchmark::State& state) {
  for (auto _ : state) run("", true);
}
BENCHMARK(StartToFirstPrompt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loadcoil

BENCHMARK_MAIN();
