#include "console/arithmetic/number_conversion.h"

#include <algorithm>
#include <cstdint>

#include "console/arithmetic/power_of_ten.h"

namespace loadcoil {
namespace {

// Reads a line from left to right; past its end every character reads as 0.
class Reader {
 public:
  explicit Reader(std::string_view line) : line_(line) {}
  unsigned char peek() const {
    return position_ < line_.size() ? static_cast<unsigned char>(line_[position_]) : 0;
  }
  void advance() { ++position_; }
  bool take(unsigned char c) {
    if (peek() != c) return false;
    advance();
    return true;
  }

 private:
  std::string_view line_;
  std::size_t position_ = 0;
};

bool isDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// The exponent after E saturates at four decimal digits.
constexpr int kMaxExponent = 9999;
// 18 decimal digits always fit a 64-bit integer (10^18 < 2^63).
constexpr int kMantissaDigits = 18;
// The largest extended value is about 1.19E+4932: a number of at least 10^4932
// is beyond the range, and one below 10^-4932 too small to matter.
constexpr int kRangeLimit = 4933;
// The saturation value: a number beyond the range reads as 2^127 =
// 1.7014118E+38 with its sign (a float can hold it).
constexpr Working kLargestValue = 0x1p127_w;

// The digits of a decimal mantissa: M holds the first 18 significant digits,
// and the value is M * 10^(P - min(n, 18)).
struct Mantissa {
  bool anyDigit = false;
  std::uint64_t m = 0;
  int significantDigits = 0;  // n
  int pointPosition = 0;      // P
};

Mantissa readMantissa(Reader& reader) {
  Mantissa mantissa;
  bool point = false;
  int significantBeforePoint = 0;
  int zerosAfterPoint = 0;  // between the point and the first significant digit
  for (;;) {
    const unsigned char c = reader.peek();
    if (isDigit(c)) {
      mantissa.anyDigit = true;
      if (mantissa.significantDigits == 0 && c == '0') {
        if (point) ++zerosAfterPoint;
      } else {
        if (mantissa.significantDigits < kMantissaDigits) mantissa.m = mantissa.m * 10 + (c - '0');
        ++mantissa.significantDigits;
        if (!point) ++significantBeforePoint;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    reader.advance();
  }
  mantissa.pointPosition =
      significantBeforePoint > 0 || !point ? significantBeforePoint : -zerosAfterPoint;
  return mantissa;
}

// The signed exponent after E, e, D or d; its magnitude saturates at 9999.
int readExponent(Reader& reader) {
  const unsigned char letter = reader.peek();
  if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return 0;
  reader.advance();
  const bool negative = reader.take('-');
  if (!negative) reader.take('+');
  int magnitude = 0;
  while (isDigit(reader.peek())) {
    magnitude = std::min(magnitude * 10 + (reader.peek() - '0'), kMaxExponent);
    reader.advance();
  }
  return negative ? -magnitude : magnitude;
}

Working magnitudeOf(const Mantissa& mantissa, int exponent) {
  if (mantissa.significantDigits == 0) return 0;
  const int k = mantissa.pointPosition + exponent;  // the value lies in [10^(k-1), 10^k)
  if (k >= kRangeLimit) return kLargestValue;
  if (k <= -kRangeLimit) return 0;
  const int s = k - std::min(mantissa.significantDigits, kMantissaDigits);
  const Working m = Working::fromUnsigned(mantissa.m);
  if (s == 0) return m;
  const Working p = powerOfTenScaling(1, static_cast<std::int16_t>(s > 0 ? s : -s));
  return s > 0 ? m * p : m / p;
}

Working decimalNumber(Reader& reader) {
  const bool negative = reader.take('-');
  if (!negative) reader.take('+');
  const Mantissa mantissa = readMantissa(reader);
  const int exponent = readExponent(reader);
  const Working magnitude = mantissa.anyDigit ? magnitudeOf(mantissa, exponent) : 0;
  return negative ? -magnitude : magnitude;
}

int digitValue(unsigned char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 99;
}

int radixOf(Reader& reader) {
  switch (reader.peek()) {
    case 'H':
    case 'h':
      reader.advance();
      return 16;
    case 'B':
    case 'b':
      reader.advance();
      return 2;
    case 'O':
    case 'o':
    case 'Q':
    case 'q':
      reader.advance();
      return 8;
    default:
      return 8;  // the character is not consumed
  }
}

// The constant after "&", read as a signed 16-bit number.
Working radixConstant(Reader& reader) {
  const int radix = radixOf(reader);
  constexpr std::uint32_t kTooLarge = 65536;  // 2^16: beyond an unsigned 16-bit number
  std::uint32_t value = 0;
  for (int digit = digitValue(reader.peek()); digit < radix; digit = digitValue(reader.peek())) {
    value = std::min<std::uint32_t>(value * radix + digit, kTooLarge);
    reader.advance();
  }
  if (value >= kTooLarge) return 0;
  // 32768 to 65535 read as two's complement 16-bit numbers, value - 2^16.
  return value >= 32768 ? static_cast<int>(value) - 65536 : static_cast<int>(value);
}

}  // namespace

Working convertNumber(std::string_view line) {
  Reader reader(line);
  while (reader.peek() == ' ' || reader.peek() == '\t' || reader.peek() == '\n') reader.advance();
  if (reader.take('&')) return radixConstant(reader);
  return decimalNumber(reader);
}

}  // namespace loadcoil
