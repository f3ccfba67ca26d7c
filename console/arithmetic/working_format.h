#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>

namespace loadcoil {

// A number in the IEEE 754 double-extended format of the x87, the format in
// which every formula is evaluated, held as the x87 stores it in memory: the
// 64-bit significand with its explicit integer bit, and a word holding the
// sign (bit 15) and the exponent biased by 16383 (0 for zeros and subnormals,
// 0x7fff for infinities and NaNs). The value is a plain pair of integers;
// its arithmetic runs in software (working_format.cpp) and gives the same
// bits on every machine.
struct Working {
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;

  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint16_t kExponentMask = 0x7fff;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  // +0.
  constexpr Working() = default;
  // These hold every int, double and 64-bit unsigned integer exactly.
  constexpr Working(int v);
  constexpr Working(double v);
  static constexpr Working fromUnsigned(std::uint64_t v);
  // The binary32 number with these bits, exactly.
  static constexpr Working fromFloatBits(std::uint32_t bits);

  static constexpr Working infinity() { return fromBits(kExponentMask, kIntegerBit); }
  // The NaN the x87 makes for an invalid operation ("real indefinite").
  static constexpr Working quietNaN() { return fromBits(0xffff, 0xc000000000000000); }
  // The largest finite value, (2 - 2^-63) * 2^16383, about 1.18973E+4932.
  static constexpr Working largest() { return fromBits(0x7ffe, ~std::uint64_t{0}); }
  // The smallest normal value, 2^-16382, about 3.36210E-4932.
  static constexpr Working smallestNormal() { return fromBits(1, kIntegerBit); }
  // The smallest subnormal value, 2^-16445.
  static constexpr Working smallestSubnormal() { return fromBits(0, 1); }

  static constexpr Working fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    Working w;
    w.signExponent = signExponent;
    w.significand = significand;
    return w;
  }
};

namespace working_detail {

// m * 2^e with the given sign, which must be exact in the format (the
// constructors and literals below never lose a bit; a constant that would
// fails to compile).
constexpr Working exactly(bool negative, std::uint64_t m, int e) {
  const std::uint16_t sign = negative ? Working::kSignBit : 0;
  if (m == 0) return Working::fromBits(sign, 0);
  const int shift = std::countl_zero(m);
  m <<= shift;
  int biased = e - shift + 63 + Working::kBias;  // the leading bit's exponent, biased
  if (biased >= Working::kExponentMask) throw "beyond the extended range";
  if (biased < 1) {
    const int right = 1 - biased;
    if (right > 63 || (m & ((std::uint64_t{1} << right) - 1)) != 0) {
      throw "not exact in the extended format";
    }
    m >>= right;
    biased = 0;
  }
  return Working::fromBits(static_cast<std::uint16_t>(sign | biased), m);
}

// A quiet NaN or an infinity carried over from a narrower format.
constexpr Working special(bool negative, bool nan) {
  const Working w = nan ? Working::quietNaN() : Working::infinity();
  return Working::fromBits(static_cast<std::uint16_t>((w.signExponent & Working::kExponentMask) |
                                                      (negative ? Working::kSignBit : 0)),
                           w.significand);
}

constexpr int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A hexadecimal floating literal (0x1.8p-3) or a decimal integer literal,
// exact in the working format.
consteval Working parseLiteral(const char* text) {
  std::uint64_t m = 0;
  int e = 0;
  // Appends a digit to m; false when m would pass 64 bits.
  const auto take = [&](int digit, int base) {
    if (m > (~std::uint64_t{0} - static_cast<std::uint64_t>(digit)) / static_cast<unsigned>(base)) {
      return false;
    }
    m = m * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    return true;
  };
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const char* p = text + 2;
    bool point = false;
    for (; *p != '\0' && *p != 'p' && *p != 'P'; ++p) {
      if (*p == '.') {
        point = true;
        continue;
      }
      if (hexDigit(*p) < 0) throw "not a hexadecimal digit";
      if (!take(hexDigit(*p), 16)) {
        // A zero that no longer fits scales instead; anything else is lost.
        if (hexDigit(*p) != 0) throw "more than 64 bits as written";
        e += 4;
      }
      if (point) e -= 4;  // a fraction digit is worth 2^-4 of the one before
    }
    if (*p == 'p' || *p == 'P') {
      ++p;
      const bool negative = *p == '-';
      if (*p == '-' || *p == '+') ++p;
      int exponent = 0;
      for (; *p != '\0'; ++p) exponent = exponent * 10 + (*p - '0');
      e += negative ? -exponent : exponent;
    }
    return exactly(false, m, e);
  }
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') throw "only whole decimal numbers; write fractions in hexadecimal";
    if (!take(*p - '0', 10)) throw "beyond 64 bits";
  }
  return exactly(false, m, 0);
}

}  // namespace working_detail

constexpr Working::Working(int v) {
  const bool negative = v < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
               : static_cast<std::uint64_t>(v);
  *this = working_detail::exactly(negative, magnitude, 0);
}

constexpr Working::Working(double v) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const bool negative = (bits >> 63) != 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (exponent == 0x7ff) {
    *this = working_detail::special(negative, fraction != 0);
  } else if (exponent == 0) {
    *this = working_detail::exactly(negative, fraction, -1074);  // subnormal: fraction * 2^-1074
  } else {
    *this = working_detail::exactly(negative, fraction | (std::uint64_t{1} << 52), exponent - 1075);
  }
}

constexpr Working Working::fromUnsigned(std::uint64_t v) {
  return working_detail::exactly(false, v, 0);
}

constexpr Working Working::fromFloatBits(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const int exponent = static_cast<int>((bits >> 23) & 0xff);
  const std::uint32_t fraction = bits & 0x7fffff;
  if (exponent == 0xff) return working_detail::special(negative, fraction != 0);
  if (exponent == 0) return working_detail::exactly(negative, fraction, -149);  // subnormal
  return working_detail::exactly(negative, fraction | 0x800000, exponent - 150);
}

// A constant of the working format written as a hexadecimal floating literal
// or a decimal integer: 0xc.90fdaa22168c235p-4_w. It must be exact; one that
// is not fails to compile.
template <char... kText>
consteval Working operator""_w() {
  constexpr char text[] = {kText..., '\0'};
  return working_detail::parseLiteral(text);
}

// Classification and sign, read from the bits.
constexpr int biasedExponent(Working x) {
  return x.signExponent & Working::kExponentMask;
}
constexpr bool isNan(Working x) {
  return biasedExponent(x) == Working::kExponentMask && (x.significand << 1) != 0;
}
constexpr bool isInfinite(Working x) {
  return biasedExponent(x) == Working::kExponentMask && (x.significand << 1) == 0;
}
constexpr bool isFinite(Working x) {
  return biasedExponent(x) != Working::kExponentMask;
}
constexpr bool isZero(Working x) {
  return isFinite(x) && x.significand == 0;
}
constexpr bool signBit(Working x) {
  return (x.signExponent & Working::kSignBit) != 0;
}

// Sign changes are exact and need no rounding.
constexpr Working operator-(Working x) {
  return Working::fromBits(static_cast<std::uint16_t>(x.signExponent ^ Working::kSignBit),
                           x.significand);
}
constexpr Working abs(Working x) {
  return Working::fromBits(static_cast<std::uint16_t>(x.signExponent & Working::kExponentMask),
                           x.significand);
}

// IEEE comparison: NaN is unordered with everything, -0 equals +0. The
// encoding orders magnitudes like (exponent, significand) pairs.
constexpr std::partial_ordering operator<=>(Working a, Working b) {
  if (isNan(a) || isNan(b)) return std::partial_ordering::unordered;
  if (isZero(a) && isZero(b)) return std::partial_ordering::equivalent;
  if (signBit(a) != signBit(b)) {
    return signBit(a) ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const std::strong_ordering magnitude = biasedExponent(a) != biasedExponent(b)
                                             ? biasedExponent(a) <=> biasedExponent(b)
                                             : a.significand <=> b.significand;
  if (magnitude == 0) return std::partial_ordering::equivalent;
  const bool aLarger = magnitude > 0;
  return aLarger != signBit(a) ? std::partial_ordering::greater : std::partial_ordering::less;
}
constexpr bool operator==(Working a, Working b) {
  return (a <=> b) == 0;
}

// The exponent e of |x| = f * 2^e, 1 <= f < 2, for a finite non-zero x.
int binaryExponent(Working x);

// The whole part of a finite x with 0 <= x < 2^64, as an integer.
std::uint64_t toUnsigned(Working x);

// Each of these rounds its exact result once to 64 significant bits, to
// nearest with ties to even, within the extended exponent range: results
// too small become subnormals or zero, results too large infinities, and
// invalid operations (0/0, inf - inf, sqrt of a negative) NaN. No flag is
// raised anywhere; callers judge the result.
Working operator+(Working a, Working b);
Working operator-(Working a, Working b);
Working operator*(Working a, Working b);
Working operator/(Working a, Working b);
Working squareRoot(Working x);

// Exact: the whole number nearest to x (ties to even), and the greatest
// whole number not above x. Both keep the sign of a zero result.
Working roundToWhole(Working x);
Working roundDown(Working x);

// |x| = n * y + r exactly, 0 <= r < y, for finite |x| and y > 0; n modulo 8.
struct Reduction {
  Working remainder;
  int quotientModulo8;
};
Reduction reduce(Working magnitude, Working y);

// Correctly rounded, as above: the natural logarithm, the tangent and the
// cotangent of radians, and 2 to the power x.
Working naturalLogarithm(Working x);
Working tangent(Working x);
Working cotangent(Working x);
Working twoToThe(Working x);

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24,
              "loadcoil needs float to be IEEE 754 binary32");

}  // namespace loadcoil
