// Placeholder until implemented.
#include "console/output.h"

namespace loadcoil {
void characterOutput(Console& console, std::string_view) { console.show(); }
void endOfLine(Console& console) { console.show(); }
void printStringItem(Console& console, std::string_view) { console.show(); }
void clearScreen(Console& console) { console.show(); }
void completeDeferredScroll(Console&) {}
}  // namespace loadcoil
