// The software working format against the x87 hardware, bit for bit: the
// native long double of x86-64 is the double-extended format itself, so every
// operation on the same operands must give the same 80 bits, and the failure
// numbers judged from the hardware results must be those the software
// arithmetic carries. Operands are drawn from a seeded generator weighted to
// the hard places: ties, the subnormal range and its edges, the overflow
// edge, cancellation, signed zeros, infinities and NaNs.
//
// Usage: loadcoil_oracle [PAIRS [SEED]]   (default 10000000 pairs)

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "console/arithmetic/field.h"
#include "console/arithmetic/functions.h"
#include "console/arithmetic/real.h"
#include "console/arithmetic/working_format.h"

namespace loadcoil {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the oracle needs the x87 format");

long double native(Working w) {
  long double x = 0;
  std::memcpy(&x, &w.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &w.signExponent, 2);
  return x;
}

Working software(long double x) {
  Working w;
  std::memcpy(&w.significand, &x, 8);
  std::memcpy(&w.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return w;
}

// Equal bits, or both NaN (the x87 keeps NaN payloads that the software
// format replaces by its one quiet NaN).
bool same(Working w, long double x) {
  const Working n = software(x);
  if (std::isnan(x)) return isNan(w);
  return w.signExponent == n.signExponent && w.significand == n.significand;
}

// The failure number of a checked operation, judged from the hardware
// result as the checked arithmetic defines it.
std::uint16_t judged(long double result, long double a, long double b, std::uint16_t invalid) {
  if (std::isnan(a) || std::isnan(b)) return failure::kInvalid;
  if (std::isnan(result)) return invalid;
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) return failure::kOverflow;
  return failure::kNone;
}

std::uint16_t judgedQuotient(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return failure::kInvalid;
  if (b == 0 && a != 0 && std::isfinite(a)) return failure::kDivisionByZero;
  return judged(a / b, a, b, failure::kDivisionByZero);
}

// Operands weighted to the hard places.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t bits() { return random_(); }
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  // A significand with its integer bit, sometimes with few set bits so that
  // products and quotients land on ties.
  std::uint64_t significand() {
    std::uint64_t m = bits();
    switch (below(4)) {
      case 0:
        m &= ~std::uint64_t{0} << (32 + below(31));  // short: 1 to 32 bits
        break;
      case 1:
        m = below(2) ? ~std::uint64_t{0} : std::uint64_t{0};  // all ones or bare
        m ^= bits() & 0xf;
        break;
      default:
        break;
    }
    return m | Working::kIntegerBit;
  }

  Working value() {
    const std::uint16_t sign = below(2) ? Working::kSignBit : 0;
    switch (below(16)) {
      case 0:  // anything at all, including pseudo-denormals and NaN payloads
        return valid(Working::fromBits(static_cast<std::uint16_t>(bits()), bits()));
      case 1:  // subnormal
        return Working::fromBits(sign, significand() >> (1 + below(63)));
      case 2:  // at the edge of the subnormal range
        return Working::fromBits(static_cast<std::uint16_t>(sign | (1 + below(3))), significand());
      case 3:  // next to overflow
        return Working::fromBits(static_cast<std::uint16_t>(sign | (0x7ffe - below(3))),
                                 significand());
      case 4: {
        static constexpr Working kSpecial[] = {Working(0),
                                               Working::infinity(),
                                               Working::quietNaN(),
                                               Working(1),
                                               Working(2),
                                               Working::largest(),
                                               Working::smallestNormal(),
                                               Working::smallestSubnormal()};
        const Working w = kSpecial[below(8)];
        return Working::fromBits(static_cast<std::uint16_t>(w.signExponent | sign), w.significand);
      }
      case 5:  // a small whole number
        return Working(below(2) ? -below(1000) : below(1 << 20));
      case 6:  // a float widened, as fields enter formulas
        return Working::fromFloatBits(static_cast<std::uint32_t>(bits()));
      default: {  // a normal number of moderate size
        const int exponent = Working::kBias + below(200) - 100;
        return Working::fromBits(static_cast<std::uint16_t>(sign | exponent), significand());
      }
    }
  }

  // A value for the conversion to float: next to the float range's ends and
  // its subnormals, with short significands that fall on ties at 24 bits.
  Working nearFloat() {
    const std::uint16_t sign = below(2) ? Working::kSignBit : 0;
    const int exponents[] = {-152 + below(30), 124 + below(6), below(60) - 30};
    const int exponent = exponents[below(3)] + Working::kBias;
    return Working::fromBits(static_cast<std::uint16_t>(sign | exponent), significand());
  }

  // A second operand related to the first: the same value, its negation (the
  // sum cancels), a few units of the last place away, half an ulp below it
  // (the sum is a tie), or an exponent that takes the product or quotient to
  // the edges of the range.
  Working partner(Working a) {
    const int exponent = biasedExponent(a);
    const std::uint16_t sign = a.signExponent & Working::kSignBit;
    switch (below(8)) {
      case 0:
        return below(2) ? a : -a;
      case 1: {
        const std::uint64_t m = a.significand + static_cast<std::uint64_t>(below(9)) - 4;
        return valid(Working::fromBits(a.signExponent, m | (a.significand & Working::kIntegerBit)));
      }
      case 2:
        if (exponent > 64 && exponent < 0x7fff) {
          return Working::fromBits(
              static_cast<std::uint16_t>((below(2) ? sign : sign ^ Working::kSignBit) |
                                         (exponent - 64)),
              Working::kIntegerBit | (below(2) ? 0 : bits() & 1));
        }
        return value();
      case 3: {  // the product's exponent near the ends of the range
        const int target = below(2) ? 0x7ffe + below(5) - 2 : below(130) - 64;
        const int e = target - exponent + Working::kBias;
        if (e >= 1 && e < 0x7fff) {
          return Working::fromBits(static_cast<std::uint16_t>((bits() & Working::kSignBit) | e),
                                   significand());
        }
        return value();
      }
      case 4: {  // the quotient's exponent near the ends of the range
        const int target = below(2) ? 0x7ffe + below(5) - 2 : below(130) - 64;
        const int e = exponent - target + Working::kBias;
        if (e >= 1 && e < 0x7fff) {
          return Working::fromBits(static_cast<std::uint16_t>((bits() & Working::kSignBit) | e),
                                   significand());
        }
        return value();
      }
      default:
        return value();
    }
  }

 private:
  // Encodings the x87 calls unsupported (unnormals, pseudo-NaNs and
  // pseudo-infinities) are no values of the format; they become normal.
  static Working valid(Working w) {
    if (biasedExponent(w) != 0) w.significand |= Working::kIntegerBit;
    if (biasedExponent(w) == 0 && (w.significand & Working::kIntegerBit) != 0) {
      w.signExponent |= 1;  // a pseudo-denormal has the value of this normal number
    }
    return w;
  }

  std::mt19937_64 random_;
};

struct Tally {
  const char* name;
  std::uint64_t checked = 0;
  std::uint64_t wrong = 0;
};

enum Check {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kSqrt,
  kFloor,
  kRoundToWhole,
  kToFloat,
  kFromFloat,
  kFromDouble,
  kFromInteger,
  kCompare,
  kChecks
};

class Oracle {
 public:
  explicit Oracle(std::uint64_t seed) : operands_(seed) {
    const char* names[kChecks] = {
        "+",     "-",        "*",          "/",           "sqrt",         "floor",
        "round", "to float", "from float", "from double", "from integer", "compare"};
    for (int i = 0; i < kChecks; ++i) tallies_[i].name = names[i];
  }

  void pair() {
    const Working a = operands_.value();
    const Working b = operands_.below(2) ? operands_.partner(a) : operands_.value();
    const long double x = native(a);
    const long double y = native(b);

    binary(kAdd, a, b, Real(a) + Real(b), x + y, judged(x + y, x, y, failure::kInvalid));
    binary(kSubtract, a, b, Real(a) - Real(b), x - y, judged(x - y, x, y, failure::kInvalid));
    binary(kMultiply, a, b, Real(a) * Real(b), x * y, judged(x * y, x, y, failure::kInvalid));
    binary(kDivide, a, b, Real(a) / Real(b), x / y, judgedQuotient(x, y));

    const Real root = sqrt(Real(a), 1);
    const std::uint16_t rootFailure = std::isnan(x) || x < 0 ? failure::kInvalid : failure::kNone;
    expect(kSqrt, a, b,
           (rootFailure != failure::kNone || same(root.value, sqrtl(x))) &&
               root.failure == rootFailure && root.stopPosition == (x < 0 ? 1 : 0));
    const Real down = floor(Real(a));
    expect(kFloor, a, b, same(down.value, floorl(x)) && !down.failed());
    expect(kRoundToWhole, a, b, same(roundToWhole(a), nearbyintl(x)));

    const Working v = operands_.below(2) ? a : operands_.nearFloat();
    const FieldRounding rounded = roundedToField(v);
    const float f = static_cast<float>(native(v));
    std::uint32_t fBits = 0;
    std::memcpy(&fBits, &f, 4);
    expect(kToFloat, a, b,
           (std::isnan(f) || rounded.bits == fBits) &&
               rounded.overflow == (std::isinf(f) && isFinite(v)));

    const auto floatBits = static_cast<std::uint32_t>(operands_.bits());
    float g = 0;
    std::memcpy(&g, &floatBits, 4);
    expect(kFromFloat, a, b, same(Working::fromFloatBits(floatBits), static_cast<long double>(g)));

    const std::uint64_t doubleBits = operands_.bits();
    double d = 0;
    std::memcpy(&d, &doubleBits, 8);
    expect(kFromDouble, a, b, same(Working(d), static_cast<long double>(d)));

    const std::uint64_t u = operands_.bits() >> operands_.below(64);
    const auto i = static_cast<int>(static_cast<std::uint32_t>(operands_.bits()));
    expect(kFromInteger, a, b,
           same(Working::fromUnsigned(u), static_cast<long double>(u)) &&
               same(Working(i), static_cast<long double>(i)));

    expect(kCompare, a, b,
           (a < b) == (x < y) && (a == b) == (x == y) && (a > b) == (x > y) &&
               (a <= b) == (x <= y) && (a >= b) == (x >= y));
  }

  Tally tallies_[kChecks];

 private:
  void binary(Check check, Working a, Working b, Real got, long double expected,
              std::uint16_t expectedFailure) {
    const bool valueOk = expectedFailure != failure::kNone || same(got.value, expected);
    expect(check, a, b, valueOk && got.failure == expectedFailure);
  }

  void expect(Check check, Working a, Working b, bool ok) {
    Tally& t = tallies_[check];
    ++t.checked;
    if (ok) return;
    if (++t.wrong <= 5) {
      std::printf("MISMATCH %s: a = {%04x %016llx} b = {%04x %016llx}\n", t.name, a.signExponent,
                  static_cast<unsigned long long>(a.significand), b.signExponent,
                  static_cast<unsigned long long>(b.significand));
    }
  }

  Operands operands_;
};

}  // namespace
}  // namespace loadcoil

int main(int argc, char** argv) {
  using namespace loadcoil;
  const std::uint64_t pairs = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240611;
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::printf("x87 oracle: %llu operand pairs, seed %llu, %u workers\n",
              static_cast<unsigned long long>(pairs), static_cast<unsigned long long>(seed),
              workers);

  std::vector<Tally> total;
  std::mutex lock;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      // Worker w takes its own stream of the seed.
      Oracle oracle(seed * 1000003 + w);
      const std::uint64_t share = pairs / workers + (w < pairs % workers ? 1 : 0);
      for (std::uint64_t i = 0; i < share; ++i) oracle.pair();
      const std::lock_guard<std::mutex> guard(lock);
      if (total.empty())
        total.assign(std::begin(oracle.tallies_), std::end(oracle.tallies_));
      else {
        for (int c = 0; c < kChecks; ++c) {
          total[c].checked += oracle.tallies_[c].checked;
          total[c].wrong += oracle.tallies_[c].wrong;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();

  std::uint64_t passed = 0;
  std::uint64_t failed = 0;
  for (const Tally& t : total) {
    std::printf("  %-12s %10llu checked, %llu wrong\n", t.name,
                static_cast<unsigned long long>(t.checked),
                static_cast<unsigned long long>(t.wrong));
    passed += t.checked - t.wrong;
    failed += t.wrong;
  }
  std::printf("%llu passed, %llu failed\n", static_cast<unsigned long long>(passed),
              static_cast<unsigned long long>(failed));
  return failed == 0 ? 0 : 1;
}
