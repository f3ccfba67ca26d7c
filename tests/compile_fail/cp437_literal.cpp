// Screen texts that the code page 437 literal must refuse to compile; the
// build defines one of the macros below.
#include "console/screen/cp437.h"

namespace loadcoil {

#if defined(UNKNOWN_CHARACTER)
constexpr std::string_view kText = "5 €"_cp437;  // code page 437 has no euro sign
#elif defined(UNKNOWN_GLYPH)
constexpr char kGlyph = U'€'_cp437;
#elif defined(CODE_PAGE_BYTE)
constexpr std::string_view kText = "Antennenl\x84nge"_cp437;  // 0x84 alone is not UTF-8
#endif

}  // namespace loadcoil
