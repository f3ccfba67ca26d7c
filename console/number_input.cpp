#include "console/number_input.h"

#include "console/line_editor.h"
#include "console/number_conversion.h"
#include "console/output.h"

namespace loadcoil {

Working promptedNumberInput(Console& console, std::string_view prompt) {
  characterOutput(console, prompt);  // no line fit: a prompt never starts a new line
  characterOutput(console, "?");
  characterOutput(console, " ");
  const std::string line = editLine(console);
  endOfLine(console);
  return convertNumber(line);
}

}  // namespace loadcoil
