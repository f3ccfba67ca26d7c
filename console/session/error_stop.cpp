/*
 * Reports a failure as a message on the console and ends the run by exception, so no statement
 * after a call is reached.
 */
#include "console/session/error_stop.h"

#include <string>

#include "console/screen/output.h"
#include "console/session/run.h"

namespace loadcoil {

namespace {

// A sign character (blank or "-") and the decimal digits.
std::string signedDecimal(int n) {
  // The sign is written apart from the digits: 6 gives " 6".
  return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
}

}  // namespace

void errorStop(Console& console, std::uint16_t number, Position position) {
  // Must come before the reset below, which wipes the recorded number.
  if (console.failure.number != failure::kNone) number = console.failure.number;
  console.failure = FailureRecord{};
  console.state.textAttribute = kLightGreyOnBlack;
  endOfLine(console);
  characterOutput(console,
                  "Error" + signedDecimal(number) + " at pgm-ctr:" + signedDecimal(position));
  throw RunEnded{.byErrorStop = true};
}

}  // namespace loadcoil
