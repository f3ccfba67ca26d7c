#include <string>

#include "calculator/calculator.h"
#include "calculator/texts.h"
#include "console/screen/output.h"

namespace loadcoil {

using text::blanks;
using text::kHorizontal;
using text::kVertical;
using text::repeat;

void printBanner(Console& console) {
  const std::string rows[] = {
      blanks(10) + "\xC3" + repeat(3, '\xDB') + repeat(46, kHorizontal) + "o" +
          repeat(3, kHorizontal) + "\xB6",
      blanks(8) + "\xDA\xC4\xC1\xC4\xBF" + blanks(51) + "\xBA",
      blanks(7) + "\xDA\xD9" + blanks(3) + "\xC0\xBF" + blanks(50) + "\xBA",
      blanks(6) + "\xDA\xD9" + blanks(5) + "\xC0\xBF" +
          " Verk\x81rzte Antenne (< Lambda/4)-Spulenberechnung \xBA",
      blanks(6) + kVertical + blanks(7) + kVertical +
          " Berechnung nach cq ZUBL 1/95 - Artikel by XOMBE \xBA",
      blanks(6) + kVertical + blanks(7) + kVertical + blanks(49) + "\xBA",
      blanks(6) + kVertical + blanks(7) + kVertical + blanks(39) + "von VELKU \xBA",
      blanks(6) + "\xC0" + repeat(7, kHorizontal) + "\xC1" + repeat(49, kHorizontal) + "\xD0" +
          repeat(5, kHorizontal),
  };
  for (const std::string& row : rows) {
    printStringItem(console, row);
    endOfLine(console);
  }
}

}  // namespace loadcoil
