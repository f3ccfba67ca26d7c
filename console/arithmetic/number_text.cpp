#include "console/arithmetic/number_text.h"

#include <cstdint>

#include "console/arithmetic/power_of_ten.h"

namespace loadcoil {

namespace {

// The digits are first taken to 18 places: s is a whole number in
// [10^17, 10^18), exact in the 64-bit significand (10^18 < 2^63).
constexpr Working kEighteenDigits = 1e18;
constexpr Working kSeventeenDigits = 1e17;

// |v| = 0.d1 d2 ... dn * 10^E, d1 and dn not zero.
struct Decimal {
  std::string digits;
  int exponent;
};

// An estimate of floor(log10 |v|) from the binary exponent e of |v| (1 <= f < 2):
// floor(e * 19728 / 65536), the true value or one less. 19728 / 65536 is
// log10 2 (0.30103) * 2^16, rounded down: 0.301025...
int decimalExponentEstimate(Working magnitude) {
  const std::int32_t e = binaryExponent(magnitude);
  const std::int32_t product = e * 19728;
  return product >= 0 ? product / 65536 : -((-product + 65535) / 65536);
}

Working scaledToWhole(Working magnitude, int k) {
  return roundToWhole(powerOfTenScaling(magnitude, static_cast<std::int16_t>(17 - k)));
}

// The first 18 significant digits of a normal magnitude.
Decimal eighteenDigits(Working magnitude) {
  int k = decimalExponentEstimate(magnitude);
  Working s = scaledToWhole(magnitude, k);
  // Only magnitudes far below any field value can be estimated one too high.
  if (s < kSeventeenDigits) s = scaledToWhole(magnitude, --k);
  if (s >= kEighteenDigits) {
    s = roundToWhole(s / 10);
    ++k;
  }
  // s / 10 of a 19-digit value just below 10^19 can round up to 10^18.
  if (s >= kEighteenDigits) {
    s = kSeventeenDigits;
    ++k;
  }
  return {std::to_string(toUnsigned(s)), k + 1};
}

// Keeps `precision` digits, rounding half up on the next digit alone, and
// drops trailing zeros.
Decimal rounded(Decimal all, int precision) {
  std::string digits = all.digits.substr(0, precision);
  int exponent = all.exponent;
  if (all.digits[precision] >= '5') {
    int i = precision - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits = std::string(precision, '0');
      digits[0] = '1';
      ++exponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

std::string scientific(const Decimal& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  const int power = d.exponent - 1;
  text += power >= 0 ? "E+" : "E-";
  return text + std::to_string(power >= 0 ? power : -power);
}

// Whole numbers of up to P digits in full, fractions of up to P places
// without a leading zero, everything else in scientific form.
std::string layout(const Decimal& d, int precision) {
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  if (e >= n) {
    if (e <= precision) return d.digits + std::string(e - n, '0');
    return scientific(d);
  }
  if (n - e > precision) return scientific(d);
  if (e >= 1) return d.digits.substr(0, e) + "." + d.digits.substr(e);
  return '.' + std::string(-e, '0') + d.digits;
}

}  // namespace

std::optional<std::string> numberText(Working v, int precision) {
  if (!isFinite(v)) return std::nullopt;
  const Working magnitude = abs(v);
  if (magnitude < Working::smallestNormal()) return " 0 ";
  const std::string sign = signBit(v) ? "-" : " ";
  return sign + layout(rounded(eighteenDigits(magnitude), precision), precision) + " ";
}

}  // namespace loadcoil
