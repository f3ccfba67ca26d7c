#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace loadcoil {

// The PC colour attribute: foreground in bits 0 to 2 (1 blue, 2 green, 4 red),
// bit 3 bright, background in bits 4 to 6, bit 7 blink. 7 is light grey on black.
inline constexpr std::uint8_t kLightGreyOnBlack = 0x07;

// One character cell: a code page 437 glyph and its colour attribute.
struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t attribute = kLightGreyOnBlack;
  bool operator==(const Cell&) const = default;
};

// The text screen's cells, our video memory. Lines and columns count from 1.
class Screen {
 public:
  // The PC text modes have 25 lines of 80 (or 40) columns.
  static constexpr int kHeight = 25;

  explicit Screen(int width = 80)
      : width_(width), cells_(static_cast<std::size_t>(width) * kHeight) {}

  int width() const { return width_; }
  int height() const { return kHeight; }

  Cell& at(int line, int column) { return cells_[(line - 1) * width_ + (column - 1)]; }
  const Cell& at(int line, int column) const { return cells_[(line - 1) * width_ + (column - 1)]; }

  bool operator==(const Screen&) const = default;

 private:
  int width_;
  std::vector<Cell> cells_;
};

}  // namespace loadcoil
