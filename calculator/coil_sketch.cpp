#include "calculator/coil_sketch.h"

#include "calculator/counted_loop.h"
#include "calculator/texts.h"
#include "console/arithmetic/functions.h"
#include "console/screen/cp437.h"
#include "console/screen/output.h"
#include "console/screen/repeated_output.h"
#include "console/session/checked.h"
#include "console/session/number_item.h"

namespace loadcoil {

namespace {

const std::string kCorner(1, text::kCornerDownLeft);

// The numbers passed to the checked comparisons and counted loops are the
// positions of the steps: the counter the error stop prints when the run
// stops there.

// The middle row carries "Masse" on the left and the antenna label on the right.
bool isMiddleRow(Console& console, const CalcValues& v, Real row, Position position) {
  const Real middle = floor((Real(1) + v.coilDiameter) / 2);
  return checkedCompare(console, middle, row, position) == Comparison::equal;
}

// A counted loop whose body prints one character: step by step, or as one
// run of identical items whose cost the screen bounds.
void printCountedRun(Console& console, Field limit, Position startPosition, Position nextPosition,
                     char glyph, SketchDrawing drawing) {
  if (drawing == SketchDrawing::stepByStep) {
    const std::string item(1, glyph);
    countedLoop(console, limit, startPosition, nextPosition,
                [&](Field) { printStringItem(console, item); });
    return;
  }
  printRepeated(console, static_cast<std::uint8_t>(glyph),
                countedLoopPasses(console, limit, startPosition));
}

void drawFeedRow(Console& console, const CalcValues& v, SketchDrawing drawing) {
  printStringItem(console, " TX───"_cp437);
  printCountedRun(console, v.tapTurns, 1068, 1113, text::kHorizontal, drawing);
  printStringItem(console, kCorner);
  endOfLine(console);
}

void drawCoilRow(Console& console, const CalcValues& v, Real row, SketchDrawing drawing) {
  printStringItem(console, isMiddleRow(console, v, row, 1197) ? "  Masse"_cp437 : "       "_cp437);
  printCountedRun(console, v.turns, 1256, 1301, text::kVertical, drawing);
  if (isMiddleRow(console, v, row, 1334)) {
    printStringItem(console, "Ant."_cp437);
    printNumberItem7(console, v.antennaLength.widened());
    printStringItem(console, "m"_cp437);
  }
  endOfLine(console);
}

// What a row can change: the cells and the output position.
struct RowState {
  Screen screen;
  ConsoleState state;
  bool operator==(const RowState&) const = default;
};

// The rows at the screen's limit. A row without labels that leaves the cells
// and the output position as it found them will do so again, so from there
// on the rows up to the middle row, or after it up to the last, are skipped.
void drawCoilRowsAtScreenLimit(Console& console, const CalcValues& v) {
  const std::uint32_t rows = countedLoopPasses(console, v.coilDiameter, 1163);
  const Working middle = floor((Real(1) + v.coilDiameter) / 2).value;
  for (std::uint32_t row = 1; row <= rows; ++row) {
    const Real counter(Working::fromUnsigned(row));
    if (counter.value == middle) {
      drawCoilRow(console, v, counter, SketchDrawing::atScreenLimit);
      continue;
    }
    const RowState before{console.screen, console.state};
    drawCoilRow(console, v, counter, SketchDrawing::atScreenLimit);
    if (RowState{console.screen, console.state} == before) {
      const bool middleAhead = middle > counter.value && middle <= Working::fromUnsigned(rows);
      row = middleAhead ? static_cast<std::uint32_t>(toUnsigned(middle)) - 1 : rows;
    }
  }
}

void drawFooter(Console& console, const CalcValues& v) {
  printStringItem(console, "          Windungen = "_cp437);
  printNumberItem7(console, v.turns.widened());
  printStringItem(console, "     Speisepunkt = "_cp437);
  printNumberItem7(console, v.tapTurns.widened());
  endOfLine(console);
}

}  // namespace

void drawCoilSketch(Console& console, const CalcValues& v, SketchDrawing drawing) {
  clearScreen(console);
  printStringItem(console, "      Einspeisepunkt"_cp437);
  endOfLine(console);
  drawFeedRow(console, v, drawing);
  if (drawing == SketchDrawing::stepByStep) {
    countedLoop(console, v.coilDiameter, 1163, 1405,
                [&](Field row) { drawCoilRow(console, v, row, SketchDrawing::stepByStep); });
  } else {
    drawCoilRowsAtScreenLimit(console, v);
  }
  endOfLine(console);
  drawFooter(console, v);
}

}  // namespace loadcoil
