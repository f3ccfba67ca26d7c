#pragma once

#include <cstdint>
#include <vector>

namespace loadcoil {

// One character cell: a code page 437 glyph and its colour attribute.
struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t attribute = 7;
  bool operator==(const Cell&) const = default;
};

// The text screen's cells, our video memory. Lines and columns count from 1.
class Screen {
 public:
  static constexpr int kHeight = 25;

  explicit Screen(int width = 80) : width_(width), cells_(width * kHeight) {}

  int width() const { return width_; }
  int height() const { return kHeight; }

  Cell& at(int line, int column) { return cells_[(line - 1) * width_ + (column - 1)]; }
  const Cell& at(int line, int column) const {
    return cells_[(line - 1) * width_ + (column - 1)];
  }

  bool operator==(const Screen&) const = default;

 private:
  int width_;
  std::vector<Cell> cells_;
};

}  // namespace loadcoil
