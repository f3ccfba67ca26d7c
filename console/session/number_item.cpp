/*
 * Prints a number by turning it into text and passing that to the string item printer; the two
 * public entries differ only in the precision they ask for.
 */
#include "console/session/number_item.h"

#include "console/arithmetic/failure.h"
#include "console/arithmetic/number_text.h"
#include "console/screen/output.h"
#include "console/session/error_stop.h"

namespace loadcoil {

namespace {

void printNumberItem(Console& console, Working v, int precision) {
  const std::optional<std::string> text = numberText(v, precision);
  // errorStop does not return, so text holds a value below.
  if (!text) errorStop(console, failure::kOverflow, 0);
  printStringItem(console, *text);
}

}  // namespace

void printNumberItem7(Console& console, Working v) {
  printNumberItem(console, v, 7);
}
void printNumberItem15(Console& console, Working v) {
  printNumberItem(console, v, 15);
}

}  // namespace loadcoil
