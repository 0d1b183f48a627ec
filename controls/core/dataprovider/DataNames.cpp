#include "controls/core/dataprovider/DataNames.h"

#include "controls/core/system/CharacterTables.h"

namespace {

// The next character of UTF-8 text, folded to lower case when it is a
// Latin-1 letter. Latin-1 beyond ASCII is two bytes, lead 0xC2 or 0xC3; any
// other byte stands for itself (offset past 0xFF so that it matches only
// itself).
unsigned NextFolded(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return CharacterTables().lower[lead];
  if ((lead == 0xC2 || lead == 0xC3) && pos < text.size()) {
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) == 0x80) {
      ++pos;
      return CharacterTables().lower[((lead & 0x1F) << 6) | (next & 0x3F)];
    }
  }
  return 0x100 + lead;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (NextFolded(a, i) != NextFolded(b, j)) return false;
  return i == a.size() && j == b.size();
}

PathStep FirstPathElement(std::string_view path) {
  const auto separator = path.find_first_of("\\/");
  if (separator == std::string_view::npos) return {path, {}};
  return {path.substr(0, separator), path.substr(separator + 1)};
}
