#include "platform/pc_keys.h"

#include <string_view>

namespace loadcoil::pc {

std::uint8_t letterScanCode(std::uint8_t letter) {
  // The three letter rows of the PC keyboard and the scan code of each row's first key.
  struct Row {
    std::string_view letters;
    std::uint8_t first;
  };
  static constexpr Row kRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<std::uint8_t>(letter - 'A' + 'a');
  for (const Row& row : kRows) {
    const std::size_t at = row.letters.find(static_cast<char>(letter));
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first + at);
  }
  return 0;
}

}  // namespace loadcoil::pc
