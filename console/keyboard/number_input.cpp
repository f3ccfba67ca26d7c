#include "console/keyboard/number_input.h"

#include "console/arithmetic/number_conversion.h"
#include "console/keyboard/line_editor.h"
#include "console/screen/output.h"

namespace loadcoil {

Working promptedNumberInput(TextScreen& out, Keyboard& keyboard, std::string_view prompt) {
  characterOutput(out, prompt);  // no line fit: a prompt never starts a new line
  characterOutput(out, "?");
  characterOutput(out, " ");
  const std::string line = editLine(out, keyboard);
  endOfLine(out);
  return convertNumber(line);
}

}  // namespace loadcoil
