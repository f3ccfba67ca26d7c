// Any input line converts to a finite number. Radix constants are integers
// of 16 bits; decimal numbers agree with a correctly rounded reading of
// their digits to within the 18 digits that count, and saturate at 2^127 or
// 0 when their exponent leaves the extended range.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/arithmetic/number_conversion.h"
#include "fuzz_check.h"

namespace {

using loadcoil::Working;
using loadcoil::fuzz::check;

constexpr std::size_t kLongestLine = 255;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks `value` against the decimal number at the start of `line` as
// strtold reads it; near the ends of the extended range only finiteness counts.
void checkDecimal(std::string_view line, Working value) {
  std::size_t i = 0;
  const bool negative = i < line.size() && line[i] == '-';
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  std::string digits;
  bool point = false;
  bool anyNonZero = false;
  for (; i < line.size(); ++i) {
    if (isDigit(line[i])) {
      digits += line[i];
      anyNonZero = anyNonZero || line[i] != '0';
    } else if (line[i] == '.' && !point) {
      digits += '.';
      point = true;
    } else {
      break;
    }
  }
  if (digits.find_first_of("0123456789") == std::string::npos || !anyNonZero) {
    check(value == 0, "text without a non-zero digit reads as 0");
    check(std::signbit(value) == negative, "the zero keeps the sign typed before it");
    return;
  }
  long exponent = 0;
  if (i < line.size() && std::string_view("EeDd").find(line[i]) != std::string_view::npos) {
    ++i;
    const bool negativeExponent = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    for (; i < line.size() && isDigit(line[i]); ++i) {
      exponent = std::min(exponent * 10 + (line[i] - '0'), 100000L);
    }
    if (negativeExponent) exponent = -exponent;
  }
  // At most 255 characters put the point within 255 places of the first
  // digit, so an exponent this large leaves the range for any mantissa.
  if (exponent >= 5500) {
    check(value == (negative ? -0x1p127L : 0x1p127L), "a huge exponent saturates at 2^127");
    return;
  }
  if (exponent <= -5500) {
    check(value == 0, "a tiny exponent reads as 0");
    return;
  }
  const std::string reference = digits + "e" + std::to_string(exponent);
  const Working expected = std::strtold(reference.c_str(), nullptr);
  if (!(expected >= 1e-4900L && expected <= 1e4900L)) return;
  // M keeps 18 digits (relative error below 1e-17); scaling adds a few roundings.
  const Working relative = std::fabs(std::fabs(value) - expected) / expected;
  check(relative <= 2e-17L, "a decimal number reads within 18 digits of its value");
  check(std::signbit(value) == negative, "the sign of a decimal number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestLine) return 0;  // the line editor takes no more
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  std::feclearexcept(FE_ALL_EXCEPT);
  const Working value = loadcoil::convertNumber(line);
  check(std::isfinite(value), "every line reads as a finite number");
  check(!std::fetestexcept(FE_INVALID), "no invalid operation while converting");

  const std::size_t start = line.find_first_not_of(" \t\n");
  const std::string_view number = start == std::string_view::npos ? "" : line.substr(start);
  if (!number.empty() && number[0] == '&') {
    check(value == std::floor(value) && value >= -32768 && value <= 32767,
          "a radix constant is a signed 16-bit integer");
  } else {
    checkDecimal(number, value);
  }
  return 0;
}
