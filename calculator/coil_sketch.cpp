#include "calculator/coil_sketch.h"

#include "calculator/counted_loop.h"
#include "calculator/texts.h"
#include "console/session/checked.h"
#include "console/arithmetic/functions.h"
#include "console/session/number_item.h"
#include "console/screen/output.h"

namespace loadcoil {

namespace {

const std::string kHorizontal(1, text::kHorizontal);
const std::string kVertical(1, text::kVertical);
const std::string kCorner(1, text::kCornerDownLeft);

// The numbers passed to the checked comparisons and counted loops are the
// positions of the steps: the counter the error stop prints when the run
// stops there.

// The middle row carries "Masse" on the left and the antenna label on the right.
bool isMiddleRow(Console& console, const CalcValues& v, Field row, Position position) {
  const Real middle = floor((Real(1) + v.coilDiameter) / 2);
  return checkedCompare(console, middle, row, position) == Comparison::equal;
}

void drawFeedRow(Console& console, const CalcValues& v) {
  printStringItem(console, " TX\xC4\xC4\xC4");
  countedLoop(console, v.tapTurns, 1068, 1113,
              [&](Field) { printStringItem(console, kHorizontal); });
  printStringItem(console, kCorner);
  endOfLine(console);
}

void drawCoilRow(Console& console, const CalcValues& v, Field row) {
  printStringItem(console, isMiddleRow(console, v, row, 1197) ? "  Masse" : "       ");
  countedLoop(console, v.turns, 1256, 1301, [&](Field) { printStringItem(console, kVertical); });
  if (isMiddleRow(console, v, row, 1334)) {
    printStringItem(console, "Ant.");
    printNumberItem7(console, v.antennaLength.widened());
    printStringItem(console, "m");
  }
  endOfLine(console);
}

void drawFooter(Console& console, const CalcValues& v) {
  printStringItem(console, "          Windungen = ");
  printNumberItem7(console, v.turns.widened());
  printStringItem(console, "     Speisepunkt = ");
  printNumberItem7(console, v.tapTurns.widened());
  endOfLine(console);
}

}  // namespace

void drawCoilSketch(Console& console, const CalcValues& v) {
  clearScreen(console);
  printStringItem(console, "      Einspeisepunkt");
  endOfLine(console);
  drawFeedRow(console, v);
  countedLoop(console, v.coilDiameter, 1163, 1405,
              [&](Field row) { drawCoilRow(console, v, row); });
  endOfLine(console);
  drawFooter(console, v);
}

}  // namespace loadcoil
