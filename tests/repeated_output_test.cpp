#include "console/screen/repeated_output.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen/output.h"

namespace loadcoil {
namespace {

// A display that only counts what it is shown.
class NullDisplay : public Display {
 public:
  explicit NullDisplay(int columns) : columns_(columns) {}
  int columns() const override { return columns_; }
  void update(const Screen&, const CursorView&) override {}
  void finish(const Screen&, const CursorView&) override {}

 private:
  int columns_;
};

// A window whose lines are told apart by their labels, with the output
// position put where the case starts; "deferred" fills the last line so that
// its scroll is pending.
struct Start {
  const char* name;
  int line;
  int column;
  bool deferred = false;
};

void prepare(TextScreen& out, const Start& start) {
  clearScreen(out);
  for (int line = 1; line < out.screen.height(); ++line) {
    out.state.outputLine = static_cast<std::uint8_t>(line);
    out.state.outputColumn = 1;
    characterOutput(out, "line " + std::to_string(line) + " ");
  }
  out.state.outputLine = static_cast<std::uint8_t>(start.line);
  out.state.outputColumn = static_cast<std::uint8_t>(start.column);
  if (start.deferred) {
    out.state.outputLine = static_cast<std::uint8_t>(out.screen.height() - 1);
    out.state.outputColumn = static_cast<std::uint8_t>(out.screen.width());
    characterOutput(out, "#");
    ASSERT_EQ(out.state.outputColumn, 0);
  }
}

void expectSameAsSingleItems(int width, const Start& start, std::uint64_t count) {
  NullDisplay display(width);
  TextScreen stepwise(display);
  TextScreen repeated(display);
  prepare(stepwise, start);
  prepare(repeated, start);

  for (std::uint64_t i = 0; i < count; ++i) printStringItem(stepwise, "\xB3");
  printRepeated(repeated, 0xB3, count);

  SCOPED_TRACE(std::string(start.name) + ", width " + std::to_string(width) + ", " +
               std::to_string(count) + " items");
  EXPECT_TRUE(repeated.screen == stepwise.screen);
  EXPECT_EQ(repeated.state.outputLine, stepwise.state.outputLine);
  EXPECT_EQ(repeated.state.outputColumn, stepwise.state.outputColumn);
  EXPECT_EQ(repeated.cursor(), stepwise.cursor());
}

TEST(RepeatedOutputTest, EndsExactlyAsSingleItemsWouldFromEveryKindOfStart) {
  const Start starts[] = {
      {"top left corner", 1, 1},          {"mid-line", 10, 37},
      {"last column of line 23", 23, 80}, {"start of the last line", 24, 1},
      {"end of the last line", 24, 79},   {"a deferred scroll pending", 24, 1, true},
  };
  // Around a line (80), the rest of the window (24 lines of 80 = 1920) and
  // beyond, where only the last screenful survives.
  const std::uint64_t counts[] = {0,    1,    2,    43,   44,   72,   73,   74,    79,    80,
                                  81,   159,  160,  161,  1839, 1840, 1841, 1919,  1920,  1921,
                                  1999, 2000, 2001, 3840, 3841, 3919, 5000, 77777, 100003};
  for (const Start& start : starts) {
    for (std::uint64_t count : counts) {
      expectSameAsSingleItems(80, start, count);
      if (start.column <= 40) expectSameAsSingleItems(40, start, count);
    }
  }
}

}  // namespace
}  // namespace loadcoil
