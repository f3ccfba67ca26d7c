#pragma once

#include <string_view>

namespace loadcoil {

// Whether a locale name asks for the UTF-8 character set: "de_DE.UTF-8",
// "en_US.utf8@euro", or a bare "UTF-8" as macOS sends it over SSH.
bool namesUtf8(std::string_view localeName);

// Sets the locale from the environment. When its character set is not UTF-8
// although the environment names UTF-8 (the named locale is not installed),
// or when `forceUtf8` asks for it, the character type comes from C.UTF-8.
// False when UTF-8 is forced but C.UTF-8 is missing too.
bool chooseLocale(bool forceUtf8);

}  // namespace loadcoil
