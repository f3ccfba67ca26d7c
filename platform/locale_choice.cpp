/*
 * Sets the process locale from the environment, then moves the character type to C.UTF-8 when the
 * result is not UTF-8 though the environment's name or the caller asks for it. The name is looked
 * at only after the character set actually in force.
 */
#include "platform/locale_choice.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace loadcoil {
namespace {

// The locale name that settles the character type, by the usual precedence.
std::string_view characterTypeName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool charsetIsUtf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace

bool namesUtf8(std::string_view localeName) {
  // language_territory.charset@modifier; the charset alone is taken as such.
  std::string_view charset = localeName;
  if (const auto dot = charset.find('.'); dot != std::string_view::npos) {
    charset.remove_prefix(dot + 1);
  }
  // "en_US.utf8@euro" is "utf8@euro" here and becomes "utf8"; without "@" find() gives npos and
  // substr() keeps everything.
  charset = charset.substr(0, charset.find('@'));
  std::string letters;
  for (const char c : charset) {
    if (c != '-' && c != '_')
      letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters == "utf8";
}

bool chooseLocale(bool forceUtf8) {
  std::setlocale(LC_ALL, "");
  if (charsetIsUtf8()) return true;
  if (!forceUtf8 && !namesUtf8(characterTypeName())) return true;
  // A failed setlocale() changes nothing, so unless UTF-8 is forced the run goes on with the
  // locale already set.
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr || !forceUtf8;
}

}  // namespace loadcoil
