// Any input line converts to a finite number. Radix constants are integers
// of 16 bits; decimal numbers agree with a correctly rounded reading of
// their digits (MPFR's, at 128 bits) to within the 18 digits that count, and
// saturate at 2^127 or 0 when their exponent leaves the extended range.
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/arithmetic/extended_mpfr.h"
#include "console/arithmetic/number_conversion.h"
#include "fuzz_check.h"

namespace {

using loadcoil::Working;
using loadcoil::operator""_w;
using loadcoil::fuzz::check;

constexpr std::size_t kLongestLine = 255;
constexpr Working kSaturated = 0x1p127_w;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// An MPFR number of 128 bits for the reference, cleared on leaving.
struct Reference {
  Reference() { mpfr_init2(value, 128); }
  ~Reference() { mpfr_clear(value); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  mpfr_t value;
};

// Checks `value` against the decimal number at the start of `line` as
// MPFR reads it; near the ends of the extended range only finiteness counts.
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
    check(isZero(value), "text without a non-zero digit reads as 0");
    check(signBit(value) == negative, "the zero keeps the sign typed before it");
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
    check(value == (negative ? -kSaturated : kSaturated), "a huge exponent saturates at 2^127");
    return;
  }
  if (exponent <= -5500) {
    check(isZero(value), "a tiny exponent reads as 0");
    return;
  }
  const std::string text = digits + "e" + std::to_string(exponent);
  Reference expected;
  mpfr_strtofr(expected.value, text.c_str(), nullptr, 10, MPFR_RNDN);
  // 10^4900 is about 2^16277; the extended range ends at 2^16384 and 2^-16445.
  const mpfr_exp_t binaryExponent = mpfr_get_exp(expected.value);
  if (binaryExponent < -16250 || binaryExponent > 16250) return;
  // M keeps 18 digits (relative error below 1e-17); scaling adds a few roundings.
  loadcoil::extended::Extended magnitude(abs(value));
  Reference relative;
  mpfr_sub(relative.value, magnitude.get(), expected.value, MPFR_RNDN);
  mpfr_div(relative.value, relative.value, expected.value, MPFR_RNDN);
  mpfr_abs(relative.value, relative.value, MPFR_RNDN);
  check(mpfr_cmp_d(relative.value, 2e-17) <= 0,
        "a decimal number reads within 18 digits of its value");
  check(signBit(value) == negative, "the sign of a decimal number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestLine) return 0;  // the line editor takes no more
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const Working value = loadcoil::convertNumber(line);
  check(isFinite(value), "every line reads as a finite number");

  const std::size_t start = line.find_first_not_of(" \t\n");
  const std::string_view number = start == std::string_view::npos ? "" : line.substr(start);
  if (!number.empty() && number[0] == '&') {
    check(value == roundDown(value) && value >= Working(-32768) && value <= Working(32767),
          "a radix constant is a signed 16-bit integer");
  } else {
    checkDecimal(number, value);
  }
  return 0;
}
