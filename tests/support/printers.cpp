/*
 * Prints key events and cursor views field by field for GoogleTest, which finds PrintTo by
 * argument-dependent lookup in the namespace of the types.
 */
#include "support/printers.h"

namespace loadcoil {

void PrintTo(const KeyEvent& key, std::ostream* out) {
  *out << "{character " << int{key.character} << ", scan code " << int{key.scanCode} << "}";
}

void PrintTo(const CursorView& cursor, std::ostream* out) {
  *out << "{line " << cursor.line << ", column " << cursor.column << ", "
       << (cursor.visible ? "shown" : "hidden") << ", shape 0x" << std::hex << cursor.shape
       << std::dec << "}";
}

}  // namespace loadcoil
